/*
 * Starts a program in an adjusted copy of the test process's environment, blocks until it ends or
 * its time is up, and gathers exit code and both output streams into one result that can describe
 * itself.
 */
#include "support/program_run.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace tvltest {

program_run runProgram(const QString &program, const QStringList &arguments, const QString &workDir,
                       const QString &dataHome, const QString &runtimeDir, const QString &libraryDir,
                       int timeOutMs)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Display settings inherited from the test process would otherwise decide which Qt platform
    // the program picks.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataHome + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), dataHome + QStringLiteral("/cache"));
    // Replaces an inherited library path instead of extending it.
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryDir);
    // As a user session has it; without one, Qt warns about it first.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(program, arguments);
    program_run result;
    result.finished = process.waitForFinished(timeOutMs);
    if (!result.finished) {
        process.kill();
        // kill() does not wait for the end; this second wait lets the process go away and its last
        // output arrive before the reads below.
        process.waitForFinished();
    } else if (process.exitStatus() == QProcess::NormalExit) {
        // After a crash exitCode() is not valid, so status then keeps its -1.
        result.status = process.exitCode();
    }
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

QString program_run::report() const
{
    const QString end = finished ? QStringLiteral("status %1").arg(status)
                                 : QStringLiteral("no end within %1 s, killed").arg(programHangGuardMs / 1000);
    return end + QStringLiteral("\n--- standard output:\n") + output + QStringLiteral("\n--- standard error:\n")
           + errors;
}

} // namespace tvltest
