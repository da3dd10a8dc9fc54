/*
 * Takes a project through three stages: export by the copied program, CMake configure, CMake
 * build. Each stage runs only when the one before it succeeded, and the output of all of them
 * gathers in one log. When a stage fails, the helpers here pick the telling lines out of the
 * program's output or the log. The sources and the build tree lie side by side in the caller's
 * folder.
 */
#include "generated_cpp_build.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tvltest {
namespace {

// Runs cmake to its end; its status, what it printed appended to `log`.
bool runCMake(const cpp_build_tools &tools, const QStringList &arguments, QString &log)
{
    QProcess process;
    // With both channels merged, error lines keep their place among the ordinary output in the
    // log.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tools.cmake, arguments);
    if (!process.waitForStarted()) {
        log += tools.cmake + QStringLiteral(": cannot start\n");
        return false;
    }
    // -1 waits without a time limit, since a large build may outlast the default of 30 seconds.
    process.waitForFinished(-1);
    log += QString::fromLocal8Bit(process.readAll());
    // A crashed process has no meaningful exit code, so a normal exit is required as well.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool tellsAFailure(const QString &line)
{
    return line.contains(QLatin1String("error:")) || line.contains(QLatin1String("Error:"))
           || line.startsWith(QLatin1String("CMake Error")) || line.contains(QLatin1String("undefined reference"));
}

QStringList failureLines(const QString &log)
{
    QStringList failures;
    const QStringList lines = log.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (tellsAFailure(line))
            failures << line.trimmed();
    }
    if (failures.isEmpty() && !lines.isEmpty())
        failures << lines.last().trimmed();
    return failures;
}

// The program's own lines ("[Tavrelo] ...") tell what it does; the first
// other line tells why it stopped.
QString firstErrorOfRun(const program_run &run)
{
    // The error stream comes first, so a foreign line there wins over one in the ordinary output.
    const QStringList lines = (run.errors + QLatin1Char('\n') + run.output).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1String("[Tavrelo]")))
            return line.trimmed();
    }
    // Empty for a run that ended by itself and printed nothing but its own lines.
    return run.finished ? QString() : QStringLiteral("no end, killed");
}

} // namespace

bool shipSdkWith(const batch_program &program, const QString &sdkFolder)
{
    // The SDK goes beside bin, not into it: "<work>/bin/../kzeron_sdk" is cleaned to
    // "<work>/kzeron_sdk".
    const QString beside = QDir::cleanPath(program.folder(QStringLiteral("bin")) + QStringLiteral("/../kzeron_sdk"));
    // An SDK already in place counts as success, so several exports can share one installed
    // program.
    return QFileInfo::exists(beside) || QFile::link(sdkFolder, beside);
}

cpp_build_result exportAndBuildCpp(const batch_program &program, const QString &project, const QString &folder,
                                   const cpp_build_tools &tools)
{
    cpp_build_result result;
    const QString source = QDir(folder).filePath(QStringLiteral("source"));
    const QString build = QDir(folder).filePath(QStringLiteral("build"));
    if (!QDir().mkpath(source)) {
        result.firstError = QStringLiteral("cannot make ") + source;
        return result;
    }
    const program_run exported =
        program.run({QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlCppExport"),
                     QStringLiteral("--TvlCppExport_path=") + source, QStringLiteral("--TvlCppExport_template_type=1")},
                    folder);
    result.log = exported.output + exported.errors;
    // Both are needed: a killed run has not finished, whatever its status says.
    result.exported = exported.finished && exported.status == 0;
    if (!result.exported) {
        result.firstError = QStringLiteral("export (status %1): ").arg(exported.status) + firstErrorOfRun(exported);
        return result;
    }
    // Setting the debug flags to -O0 replaces CMake's default -g. With a batch size of 8, a target
    // of 20 sources compiles as three unity files of 8, 8 and 4.
    QStringList configure{QStringLiteral("-S"), source, QStringLiteral("-B"), build,
                          QStringLiteral("-G"), tools.generator,
                          QStringLiteral("-DCMAKE_CXX_COMPILER=") + tools.compiler,
                          QStringLiteral("-DCMAKE_BUILD_TYPE=Debug"),
                          QStringLiteral("-DCMAKE_CXX_FLAGS_DEBUG=-O0"),
                          QStringLiteral("-DCMAKE_CXX_FLAGS=-D_KZ_NO_PRECOMPILED_HEADER"),
                          QStringLiteral("-DCMAKE_UNITY_BUILD=ON"),
                          QStringLiteral("-DCMAKE_UNITY_BUILD_BATCH_SIZE=8"),
                          QStringLiteral("-DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON")};
    if (!tools.launcher.isEmpty())
        configure << QStringLiteral("-DCMAKE_CXX_COMPILER_LAUNCHER=") + tools.launcher;
    // The && keeps the build from starting on a tree that failed to configure; both calls append
    // to the same log.
    result.built = runCMake(tools, configure, result.log)
                   && runCMake(tools,
                               {QStringLiteral("--build"), build, QStringLiteral("--parallel"),
                                QString::number(tools.jobs)},
                               result.log);
    if (!result.built) {
        result.errors = failureLines(result.log);
        result.firstError = result.errors.value(0);
    }
    return result;
}

} // namespace tvltest
