// The C++ model/view export of the services benchmark's project against
// plain QFile writes of the same bytes to the same relative paths: medians
// of five runs for template kind 0 and kind 2, each export into an empty
// folder, then five re-exports that find every file unchanged against
// rewriting the same files.
//
// Untimed set-up: the services benchmark's 1000-entity project, its
// services tree exported first (kind 2 builds on it).

#include "bench_prompter.h"
#include "bench_cpp_project.h"
#include "bench_generated_project.h"
#include "bench_median.h"
#include "bench_services_project.h"

#include "cpp_model_view_export.h"
#include "cpp_services_export.h"

#include "core/context/ctx_global.h"
#include "core/model/project/project.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const int benchModelViewRuns = 5;

// One kind: exports into empty folders and re-exports into the last one,
// each against plain writes; false when an export fails.
bool benchModelViewKind(const QDir &root, model::project &project, plugin::cpp_model_view_export &modelView, int kind)
{
    modelView.setCppTemplate(static_cast<plugin::cpp_model_view_template::enum_template>(kind));
    std::vector<double> exports;
    std::vector<double> writes;
    bool exported = true;
    QString last;
    QList<std::pair<QString, QByteArray>> files;
    for (int run = 0; run < benchModelViewRuns && exported; ++run) {
        last = root.filePath(QStringLiteral("model_view_%1_%2").arg(kind).arg(run));
        root.mkpath(last);
        modelView.setCppExportPath(last);
        if (const QSqlError stored = modelView.saveSettings(); stored.isValid()) {
            std::printf("settings not stored: %s\n", qPrintable(stored.text()));
            return false;
        }
        exports.push_back(benchTime([&] {
            const kz_bool result = modelView.exportProject(project);
            if (!result)
                std::printf("export failed: %s\n", qPrintable(result.getDescription()));
            exported = result;
        }));
        files = benchCppFiles(last);
        const QDir plain(root.filePath(QStringLiteral("plain_%1_%2").arg(kind).arg(run)));
        writes.push_back(benchTime([&] { benchCppPlainWrites(files, plain.path()); }));
    }
    if (!exported)
        return false;
    std::vector<double> reExports;
    std::vector<double> rewrites;
    for (int run = 0; run < benchModelViewRuns; ++run) {
        // The same export as above, whose result was checked.
        reExports.push_back(benchTime([&] { (void)modelView.exportProject(project); }));
        rewrites.push_back(benchTime([&] { benchCppPlainWrites(files, last); }));
    }
    std::printf("C++ model/view export, kind %d, %d entities, %lld files\n", kind, benchServicesEntities,
                qlonglong(files.size()));
    benchCppRatioRow(QStringLiteral("kind %1 export into an empty folder (median of 5)").arg(kind),
                      benchMedian(exports), benchMedian(writes), 3.0);
    benchCppRatioRow(QStringLiteral("kind %1 unchanged re-export (median of 5)").arg(kind), benchMedian(reExports),
                      benchMedian(rewrites), 2.0);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bench_prompter unattended;
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir work;
    context::ctx_global::loadContext();
    const model::project_ptr project = benchServicesProject(work.path());
    if (!project)
        return 1;
    const QDir root(work.path());

    plugin::cpp_services_export services;
    services.setGenerateServerApp(false);
    root.mkpath(QStringLiteral("services"));
    services.setCppExportPath(root.filePath(QStringLiteral("services")));
    if (const QSqlError stored = services.saveSettings(); stored.isValid()) {
        std::printf("settings not stored: %s\n", qPrintable(stored.text()));
        return 1;
    }
    const kz_bool servicesTree = services.exportProject(*project);
    if (!servicesTree) {
        std::printf("services export failed: %s\n", qPrintable(servicesTree.getDescription()));
        return 1;
    }

    plugin::cpp_model_view_export modelView;
    std::printf("%-50s | %10s %10s | %s\n", "case", "export", "QFile", "ratio");
    const bool done = benchModelViewKind(root, *project, modelView, 0) && benchModelViewKind(root, *project, modelView, 2);
    project->terminate();
    return done ? 0 : 1;
}
