// The C++ model/view export of a large project file against plain QFile
// writes of the same files and bytes: medians of five runs for template
// kind 0 and kind 2, each into an empty folder, and the time of a second
// export that finds every file unchanged.
//
// Untimed set-up: 1000 entities in ten namespaces, each with a key and ten
// properties; the entity and services folders set as those exports' (the
// two plug-ins cannot share one program, so only the services export's
// settings rows are stored: kind 2 reads nothing else of it).

#include "bench_cpp_project.h"
#include "bench_generated_project.h"
#include "bench_median.h"

#include "cpp_model_view_builder.h"
#include "cpp_model_view_export.h"

#include "core/context/ctx_global.h"
#include "core/model/global_params.h"
#include "core/model/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int benchModelViewEntities = 1000;
const int benchModelViewRuns = 5;

// The same bytes to the same relative paths below `dir`; false on failure.
bool benchModelViewPlainWrites(const QList<std::pair<QString, QByteArray>> &files, const QDir &dir)
{
    for (const auto &[name, bytes] : files) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

double benchModelViewElapsed(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// One kind: medians of the exports and of the plain writes, and the second
// export of the first run; false when an export fails.
bool benchModelViewKind(const QString &work, model::project &project, plugin::cpp_model_view_export &modelView,
                        int kind)
{
    modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    std::vector<double> exports;
    std::vector<double> writes;
    double second = 0.0;
    for (int run = 0; run < benchModelViewRuns; ++run) {
        const QString target = QDir(work).filePath(QStringLiteral("model_view_%1_%2").arg(kind).arg(run));
        QDir().mkpath(target);
        modelView.setCppExportPath(target);
        plugin::cpp_model_view_builder builder(&modelView);
        QElapsedTimer timer;
        timer.start();
        const kz_bool result = builder.build(project);
        exports.push_back(benchModelViewElapsed(timer));
        if (!result) {
            std::printf("export failed: %s\n", qPrintable(result.getDescription()));
            return false;
        }
        if (run == 0) {
            timer.restart();
            builder.build(project);
            second = benchModelViewElapsed(timer);
        }
        const QList<std::pair<QString, QByteArray>> files = benchCppFiles(target);
        const QDir plain(QDir(work).filePath(QStringLiteral("plain_%1_%2").arg(kind).arg(run)));
        timer.restart();
        if (!benchModelViewPlainWrites(files, plain))
            return false;
        writes.push_back(benchModelViewElapsed(timer));
    }
    const double exportMedian = benchMedian(exports);
    const double writeMedian = benchMedian(writes);
    std::printf("%-40s %10s\n", qPrintable(QStringLiteral("model/view export, kind %1").arg(kind)), "ms");
    std::printf("%-40s %10.1f\n", "export (median of 5)", exportMedian);
    std::printf("%-40s %10.1f\n", "QFile writes (median of 5)", writeMedian);
    std::printf("%-40s %10.2f\n", "ratio export / QFile (goal <= 3)", exportMedian / writeMedian);
    std::printf("%-40s %10.1f\n", "second export (nothing rewritten)", second);
    std::printf("%-40s %10.2f\n", "ratio second / QFile (goal <= 2)", second / writeMedian);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir work;
    context::ctx_global::loadContext();
    if (!benchMakeProject(work.path(), benchModelViewEntities, 10))
        return 1;
    const model::project_ptr project = benchLoadProject(work.path());
    const QDir root(work.path());
    for (const char *folder : {"kz", "entities", "services"})
        root.mkpath(QLatin1String(folder));
    context::ctx_global::getGlobalParams()->setKzeronPath(root.filePath(QStringLiteral("kz")));
    plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_export),
                                {{QStringLiteral("CPP_EXPORT_PATH"), root.filePath(QStringLiteral("entities"))}});

    plugin::settings_rows::save(QString::fromLatin1(plugin::guid::cpp_services_export),
                                {{QStringLiteral("CPP_SERVICES_EXPORT_PATH"), root.filePath(QStringLiteral("services"))},
                                 {QStringLiteral("CPP_SERVICES_NAMESPACE"), QStringLiteral("services")}});

    plugin::cpp_model_view_export modelView;
    const bool done = benchModelViewKind(work.path(), *project, modelView, 0)
                      && benchModelViewKind(work.path(), *project, modelView, 2);
    project->terminate();
    return done ? 0 : 1;
}
