// The C++ services export of a large project file against plain QFile
// writes of the same bytes to the same relative paths: medians of five
// runs, each export into an empty folder, then five re-exports that find
// every file unchanged against rewriting the same files.
//
// Untimed set-up: 1000 entities, half of them namespaced, each with a key
// and ten properties of mixed types, a many-to-one "next" to the next
// entity and the one-to-many "previous" there as its inverse.

#include "bench_prompter.h"
#include "bench_cpp_project.h"
#include "bench_generated_project.h"
#include "bench_median.h"
#include "bench_services_project.h"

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

const int servicesBenchRuns = 5;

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
    std::vector<double> exports;
    std::vector<double> writes;
    QString last;
    QList<std::pair<QString, QByteArray>> files;
    for (int run = 0; run < servicesBenchRuns; ++run) {
        last = root.filePath(QStringLiteral("services_%1").arg(run));
        root.mkpath(last);
        services.setCppExportPath(last);
        if (const QSqlError stored = services.saveSettings(); stored.isValid()) {
            std::printf("settings not stored: %s\n", qPrintable(stored.text()));
            return 1;
        }
        const double ours = benchTime([&] {
            const kz_bool result = services.exportProject(*project);
            if (!result)
                std::printf("export failed: %s\n", qPrintable(result.getDescription()));
        });
        exports.push_back(ours);
        files = benchCppFiles(last);
        const QString plain = root.filePath(QStringLiteral("plain_%1").arg(run));
        writes.push_back(benchTime([&] { benchCppPlainWrites(files, plain); }));
    }
    std::vector<double> reExports;
    std::vector<double> rewrites;
    for (int run = 0; run < servicesBenchRuns; ++run) {
        // The same export as above, whose result was checked.
        reExports.push_back(benchTime([&] { (void)services.exportProject(*project); }));
        rewrites.push_back(benchTime([&] { benchCppPlainWrites(files, last); }));
    }
    std::printf("C++ services export, %d entities, %lld files\n", benchServicesEntities, qlonglong(files.size()));
    std::printf("%-50s | %10s %10s | %s\n", "case", "export", "QFile", "ratio");
    benchCppRatioRow(QStringLiteral("export into an empty folder (median of 5)"), benchMedian(exports), benchMedian(writes), 3.0);
    benchCppRatioRow(QStringLiteral("unchanged re-export (median of 5)"), benchMedian(reExports), benchMedian(rewrites), 2.0);
    project->terminate();
    return 0;
}
