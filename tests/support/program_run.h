#pragma once

// Runs a copy of the program as a user would start it without a display: its
// own data, configuration and cache folders, the core library's folder as
// library path, and a runtime folder of its own.

#include <QString>
#include <QStringList>

namespace tvltest {

// How long a test waits for a run of the program before it takes it for a
// hang: far beyond any run's time on a busy machine.
const int programHangGuardMs = 180000;

struct program_run
{
    bool finished = false; // false: killed after the time-out
    int status = -1;       // the exit code; -1 after a crash or a kill
    QString output;        // standard output, also of a killed run
    QString errors;        // standard error, also of a killed run

    // What a failed check shows: how the run ended and all it printed.
    QString report() const;
};

program_run runProgram(const QString &program, const QStringList &arguments, const QString &workDir,
                       const QString &dataHome, const QString &runtimeDir, const QString &libraryDir,
                       int timeOutMs);

} // namespace tvltest
