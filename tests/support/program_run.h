#pragma once

// Runs a copy of the program as a user would start it without a display: its
// own data, configuration and cache folders, the core library's folder as
// library path, and a runtime folder of its own.

#include <QString>
#include <QStringList>

namespace tvltest {

struct program_run
{
    bool finished = false; // false: killed after the time-out
    int status = -1;       // the exit code; -1 after a crash
    QString output;        // standard output
    QString errors;        // standard error
};

program_run runProgram(const QString &program, const QStringList &arguments, const QString &workDir,
                       const QString &dataHome, const QString &runtimeDir, const QString &libraryDir,
                       int timeOutMs);

} // namespace tvltest
