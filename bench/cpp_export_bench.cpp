// The C++ export of a large project file against plain QFile writes of the
// same files and bytes: medians of five runs, each into an empty folder,
// and the time of a second export that finds every file unchanged.
//
// Untimed set-up: 1000 entities in two-level namespaces, each with a key and
// ten properties of mixed types, a many-to-one "next" to the next entity and
// the one-to-many "previous" there as its inverse; 20 enumerations.

#include "bench_prompter.h"
#include "bench_cpp_project.h"
#include "bench_generated_project.h"
#include "bench_median.h"

#include "cpp_builder.h"
#include "cpp_export.h"

#include "core/context/ctx_global.h"
#include "core/model/global_params.h"
#include "core/model/project.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const int benchEntities = 1000;
const int benchEnumerations = 20;
const int benchRuns = 5;

double benchCppElapsed(QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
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
    if (!benchCppMakeProject(work.path(), benchEntities, benchEnumerations, false))
        return 1;
    const model::project_ptr project = benchLoadProject(work.path());
    const QString kzeron = QDir(work.path()).filePath(QStringLiteral("kz"));
    QDir().mkpath(kzeron);
    context::ctx_global::getGlobalParams()->setKzeronPath(kzeron);

    plugin::cpp_export cpp;
    cpp.setCppTemplate(plugin::cpp_template::jz_persistable);
    cpp.setGenerateCustomFiles(true);
    std::vector<double> exports;
    std::vector<double> writes;
    double second = 0.0;
    for (int run = 0; run < benchRuns; ++run) {
        const QString target = QDir(work.path()).filePath(QStringLiteral("export_%1").arg(run));
        QDir().mkpath(target);
        cpp.setCppExportPath(target);
        plugin::cpp_builder builder(&cpp);
        QElapsedTimer timer;
        timer.start();
        const kz_bool result = builder.build(*project);
        exports.push_back(benchCppElapsed(timer));
        if (!result) {
            std::printf("export failed: %s\n", qPrintable(result.getDescription()));
            return 1;
        }
        if (run == 0) {
            timer.restart();
            builder.build(*project);
            second = benchCppElapsed(timer);
        }

        const QList<std::pair<QString, QByteArray>> files = benchCppFiles(target);
        const QDir plain(QDir(work.path()).filePath(QStringLiteral("plain_%1").arg(run)));
        timer.restart();
        if (!benchCppPlainWrites(files, plain.path()))
            return 1;
        writes.push_back(benchCppElapsed(timer));
    }
    const double exportMedian = benchMedian(exports);
    const double writeMedian = benchMedian(writes);
    std::printf("%-36s %10s\n", "C++ export, 1000 entities", "ms");
    std::printf("%-36s %10.1f\n", "export (median of 5)", exportMedian);
    std::printf("%-36s %10.1f\n", "QFile writes (median of 5)", writeMedian);
    std::printf("%-36s %10.2f\n", "ratio export / QFile (goal <= 5)", exportMedian / writeMedian);
    std::printf("%-36s %10.1f\n", "second export (nothing rewritten)", second);
    project->terminate();
    return 0;
}
