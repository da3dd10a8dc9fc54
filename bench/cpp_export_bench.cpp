// The C++ export of a large project file against plain QFile writes of the
// same files and bytes: medians of five runs, each into an empty folder,
// and the time of a second export that finds every file unchanged; then the
// first export's project configured and built once, its time printed.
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
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

const int benchEntities = 1000;
const int benchEnumerations = 20;
const int benchRuns = 5;

double benchCppElapsed(QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

double benchChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs CMake with the arguments; false (and its output) when it fails.
bool benchCMake(const QStringList &arguments)
{
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.start(QStringLiteral(TVL_CMAKE_COMMAND), arguments);
    if (cmake.waitForFinished(-1) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0)
        return true;
    std::printf("%s\n", cmake.readAll().right(3000).constData());
    return false;
}

// Configures and builds the exported project, eight sources per compiler
// run (25 took over 3 GB each, and three at once met the shared machine's
// memory limit); prints both times.
bool benchBuildGenerated(const QString &project, const QString &build)
{
    const double cpuBefore = benchChildrenCpuSeconds();
    QElapsedTimer timer;
    timer.start();
    if (!benchCMake({QStringLiteral("-S"), project, QStringLiteral("-B"), build, QStringLiteral("-G"),
                     QStringLiteral(TVL_CMAKE_GENERATOR), QStringLiteral("-DCMAKE_CXX_COMPILER=" TVL_CXX_COMPILER),
                     QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"), QStringLiteral("-DCMAKE_CXX_FLAGS_DEBUG=-O0"),
                     QStringLiteral("-DCMAKE_UNITY_BUILD=ON"), QStringLiteral("-DCMAKE_UNITY_BUILD_BATCH_SIZE=8")})
        || !benchCMake({QStringLiteral("--build"), build, QStringLiteral("--parallel"), QStringLiteral("3")}))
        return false;
    std::printf("%-36s %10.1f\n", "generated project build, wall (s)", benchCppElapsed(timer) / 1000.0);
    std::printf("%-36s %10.1f\n", "generated project build, CPU (s)", benchChildrenCpuSeconds() - cpuBefore);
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
    if (!benchCppMakeProject(work.path(), benchEntities, benchEnumerations, false))
        return 1;
    const model::project_ptr project = benchLoadProject(work.path());
    if (const QSqlError stored = context::ctx_global::getGlobalParams()->setKzeronPath(QStringLiteral(TVL_KZERON_SDK_DIR));
        stored.isValid()) {
        std::printf("settings not stored: %s\n", qPrintable(stored.text()));
        return 1;
    }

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
            (void)builder.build(*project); // the same export, checked just above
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
    std::fflush(stdout);
    project->terminate();
    const QDir first(QDir(work.path()).filePath(QStringLiteral("export_0")));
    return benchBuildGenerated(first.path(), first.filePath(QStringLiteral("build"))) ? 0 : 1;
}
