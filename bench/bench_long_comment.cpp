/*
 * Compares how long the window takes to load a project with a 256 KB comment and one with a 1 MB
 * comment. Both files are made first, each through the project context, which is emptied again
 * before the window loads them; the medians of the loads then give the ratio.
 */
#include "bench_long_comment.h"

#include "bench_median.h"
#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/project.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/database/kz_sql_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCommentRuns = 3;
constexpr double kCommentGoal = 5.0;

// A new project file `name`.tvl holding one comment of `length` letters
// without a space; the window loads it afterwards.
QString makeCommentProject(const QString &folder, const QString &name, int length)
{
    auto created = std::make_shared<model::project>();
    created->setLocation(folder);
    created->setName(name);
    context::ctx_project::setProject(created);
    const QString file = created->getKey();
    QString text;
    text.reserve(length);
    // The letters run from a to z and start over, index 26 giving 'a' again.
    for (int i = 0; i < length; ++i)
        text += QChar(QLatin1Char('a' + i % 26));
    model::comment comment;
    comment.setTitle(QStringLiteral("long line"));
    comment.setText(text);
    const QSqlError error = kz::dao::insert(comment);
    // The current project is emptied whether or not the insert worked, since the window is to load
    // the file itself.
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    if (error.isValid()) {
        std::fprintf(stderr, "diagram_load_bench: the comment project: %s\n", qPrintable(error.text()));
        std::exit(1);
    }
    return file;
}

double medianLoad(view::main_wnd &window, const QString &file)
{
    std::vector<double> loads;
    // Run 0 warms up and is not counted, so 3 counted runs take four loads.
    for (int run = 0; run <= kCommentRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        window.doLoadProject(file);
        const double elapsed = timer.nsecsElapsed() / 1e6;
        // Pending events are handled after the time is taken, so they neither count nor pile up
        // into the next load.
        QApplication::processEvents();
        if (run > 0)
            loads.push_back(elapsed);
    }
    return benchMedian(loads);
}

} // namespace

void printLongCommentLoad(view::main_wnd &window, const QString &folder)
{
    const QString quarter = makeCommentProject(folder, QStringLiteral("comment_256k"), 256 * 1024);
    const QString whole = makeCommentProject(folder, QStringLiteral("comment_1m"), 1024 * 1024);
    const double small = medianLoad(window, quarter);
    const double large = medianLoad(window, whole);
    // Four times the text at linear cost gives about 4; 450 ms against 100 ms gives 4.5 and prints
    // "ok".
    const double ratio = large / small;
    std::printf("%-52s | %10.1fms %10.1fms | %6.3f (goal %.2f) %s\n", "load of a 1 MB comment line vs 256 KB",
                large, small, ratio, kCommentGoal, ratio <= kCommentGoal ? "ok" : "over");
}
