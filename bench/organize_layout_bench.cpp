// Times the window's "organize diagram layout" command on projects of 300
// and 1000 entities against the layout library alone, and prints the
// medians and their ratios:
// - doOrganizeLayout (grid, layout, boxes written back, obstacles, rows
//   saved, frames, the undo step with its two project copies pushed) on a
//   fresh copy of the project file each run, with old-style connectors (no
//   router) and with the router;
// - the library alone (makeFeasible and run) on the input the scene makes;
// - the box saves of one run and the two project copies of one step, timed
//   apart, as shares of the command without router.
// Sizes (entity counts) may be given as arguments, 300 and 1000 by default.
// Goal without router: command / library at most 8 at 300 entities and 5 at
// 1000.
//
// The project files, made through the model in a temporary folder: entities
// of 5 properties in namespaces of 25, about 1.5 relationships per entity,
// one comment per ten entities.

#include "bench_gui_application.h"
#include "bench_median.h"
#include "bench_project_window.h"
#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/entity_fixtures.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/model/support/persistable.h"
#include "core/undo_redo/undo_project.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/scene_layout_input.h"
#include "core/view/main_wnd/main_wnd.h"
#include "kzeron/database/kz_session.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kLayoutRuns = 3;
constexpr int kProperties = 5;
constexpr int kNamespaceSize = 25;

[[noreturn]] void layoutBenchFail(const QString &what)
{
    std::fprintf(stderr, "organize_layout_bench: %s\n", qPrintable(what));
    std::exit(1);
}

double layoutBenchMs(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// The entities, their relationships (next, and every second one a far
// one) and one comment per ten entities, in one transaction.
void makeLayoutBenchProject(const model::project_ptr &project, int count)
{
    kz::KzSession session;
    std::vector<model::entity_ptr> entities;
    for (int i = 0; i < count; ++i) {
        const model::entity_ptr made = entity_test::makeEntity(
            0, QStringLiteral("ns%1").arg(i / kNamespaceSize), QStringLiteral("Entity%1").arg(i));
        made->setProject(project);
        entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
        for (int p = 1; p <= kProperties; ++p)
            entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("property_%1").arg(p), 0, p));
        session += made->kzSave(model::list_of_property_ptr(), nullptr);
        entities.push_back(made);
    }
    model::persistable::setDisableCreateInverseRelation(true);
    for (int i = 0; i < count; ++i) {
        const model::entity_ptr owner = entities.at(std::size_t(i));
        entity_test::addProperty(owner, entity_test::relationProperty(
                                            QStringLiteral("next"), entities.at(std::size_t((i + 1) % count)), 0,
                                            kProperties + 1));
        if (i % 2 == 0)
            entity_test::addProperty(owner, entity_test::relationProperty(
                                                QStringLiteral("far"), entities.at(std::size_t((i + 37) % count)),
                                                0, kProperties + 2));
        session += owner->kzSave(model::list_of_property_ptr(), nullptr);
    }
    model::persistable::setDisableCreateInverseRelation(false);
    for (int i = 0; i < count / 10; ++i) {
        model::comment note;
        note.setTitle(QStringLiteral("Note%1").arg(i));
        note.setText(QStringLiteral("A comment of the benchmark"));
        session += kz::dao::insert(note);
    }
    if (!session.close())
        layoutBenchFail(QStringLiteral("making the project: ") + session.firstError().text());
}

// A fresh copy of the master file, named like it, in a folder of its own.
QString copyLayoutBenchFile(const QString &master, const QString &folder)
{
    QDir().mkpath(folder);
    const QString copy = folder + QStringLiteral("/") + QFileInfo(master).fileName();
    QFile::remove(copy);
    if (!QFile::copy(master, copy))
        layoutBenchFail(QStringLiteral("cannot copy ") + master);
    return copy;
}

struct layout_bench_row
{
    int entities = 0;
    double plain = 0.0;
    double library = 0.0;
    double saves = 0.0;
    double copies = 0.0;
    int boxes = 0;
};

// doOrganizeLayout on fresh copies; the step must reach the undo stack.
double timeLayoutCommand(view::main_wnd &window, const QString &master, const QString &runs, bool oldStyle)
{
    (void)context::ctx_global::getGlobalParams()->setOldStyleToDrawRelationship(oldStyle);
    std::vector<double> times;
    for (int run = 0; run < kLayoutRuns; ++run) {
        window.doLoadProject(copyLayoutBenchFile(master, runs + QStringLiteral("/%1_%2").arg(oldStyle).arg(run)));
        const int steps = window.getUndoStack()->count();
        QElapsedTimer timer;
        timer.start();
        window.doOrganizeLayout();
        times.push_back(layoutBenchMs(timer));
        if (window.getUndoStack()->count() != steps + 1)
            layoutBenchFail(QStringLiteral("no undo step pushed"));
        QApplication::processEvents();
    }
    (void)context::ctx_global::getGlobalParams()->setOldStyleToDrawRelationship(false);
    return benchMedian(times);
}

// The library alone on the scene's own input.
double timeLayoutLibrary(view::scene &diagram)
{
    std::vector<double> times;
    for (int run = 0; run < kLayoutRuns; ++run) {
        view::scene_layout_input input = diagram.prepareLayout();
        cola::ConstrainedFDLayout layout(input.rectangles, input.edges, 10.0, true);
        layout.setClusterHierarchy(input.rootCluster.get());
        input.handOver();
        topology::ColaTopologyAddon addon;
        layout.setTopology(&addon);
        QElapsedTimer timer;
        timer.start();
        layout.makeFeasible();
        layout.run(true, true);
        times.push_back(layoutBenchMs(timer));
        layout.freeAssociatedObjects();
    }
    return benchMedian(times);
}

// One run's box saves: every box's row in one transaction.
double timeLayoutBoxSaves(view::scene &diagram, int &boxes)
{
    QList<view::base_item *> all;
    for (const auto &each : diagram.getListOfCommentItems())
        all.append(each.second);
    for (const auto &each : diagram.getListOfEntityItems())
        all.append(each.second);
    boxes = all.count();
    std::vector<double> times;
    for (int run = 0; run < kLayoutRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        if (view::base_item::saveStateList(all, QString()).isValid())
            layoutBenchFail(QStringLiteral("box saves failed"));
        times.push_back(layoutBenchMs(timer));
    }
    return benchMedian(times);
}

// One step's two copies of the project file.
double timeLayoutProjectCopies()
{
    std::vector<double> times;
    for (int run = 0; run < kLayoutRuns; ++run) {
        undo_redo::undo_project step;
        QElapsedTimer timer;
        timer.start();
        const bool before = step.backupUndoProject(context::ctx_project::getProject()).getValue();
        const bool after = step.backupRedoProject(context::ctx_project::getProject()).getValue();
        times.push_back(layoutBenchMs(timer));
        if (!before || !after)
            layoutBenchFail(QStringLiteral("project copies failed"));
    }
    return benchMedian(times);
}

void printLayoutBenchRow(const layout_bench_row &row)
{
    const double goal = row.entities >= 1000 ? 5.0 : 8.0;
    const double ratio = row.plain / row.library;
    std::printf("%8d %6d | %10.1fms %10.1fms | %6.1f%% %6.1f%% | %6.2f (goal %.0f) %s\n", row.entities,
                row.boxes, row.plain, row.library, 100.0 * row.saves / row.plain, 100.0 * row.copies / row.plain,
                ratio, goal, ratio <= goal ? "ok" : "over");
    std::fflush(stdout);
}

// One size: the rows without router as soon as they are known, then the
// command with the router, which takes far longer.
void benchLayoutSize(const QString &root, int entities)
{
    const QString folder = root + QStringLiteral("/size_%1").arg(entities);
    QDir().mkpath(folder + QStringLiteral("/master"));
    QString master;
    auto window = openBenchProjectWindow(folder + QStringLiteral("/master"), master);
    if (!context::ctx_project::getProject())
        layoutBenchFail(QStringLiteral("no project"));
    QElapsedTimer making;
    making.start();
    makeLayoutBenchProject(context::ctx_project::getProject(), entities);
    std::fprintf(stderr, "%d entities: project file made in %.1f s\n", entities, layoutBenchMs(making) / 1000.0);

    layout_bench_row row;
    row.entities = entities;
    row.plain = timeLayoutCommand(*window, master, folder, true);
    view::scene &diagram = *view::main_wnd_internals::of(*window)->m_pScene;
    row.library = timeLayoutLibrary(diagram);
    row.saves = timeLayoutBoxSaves(diagram, row.boxes);
    row.copies = timeLayoutProjectCopies();
    printLayoutBenchRow(row);
    const double routed = timeLayoutCommand(*window, master, folder, false);
    std::printf("%8d %6d | with the router: %10.1fms, %.2f x the library\n", row.entities, row.boxes, routed,
                routed / row.library);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const bench_gui_application application(argc, argv, QStringLiteral("organize_layout_bench"));

    QTemporaryDir dir;
    context::ctx_global::loadContext();
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    std::printf("%8s %6s | %12s %12s | %7s %7s | %s\n", "entities", "boxes", "no router", "library", "saves",
                "copies", "no router / library");
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        if (const int entities = QString::fromLocal8Bit(argv[i]).toInt(); entities > 0)
            sizes.append(entities);
    if (sizes.isEmpty())
        sizes = {300, 1000};
    for (const int entities : std::as_const(sizes))
        benchLayoutSize(dir.path(), entities);
    return 0;
}
