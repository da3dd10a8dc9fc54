#pragma once

// A copy of the real program beside a plugins folder holding the given
// built plug-ins, run without a window, with a data folder of its own and no
// display, the way a user's batch job runs it.

#include "support/program_run.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tvltest {

class batch_program
{
public:
    // False when the copy cannot be made.
    bool install(const QString &program, const QString &libraryDir, const QStringList &plugins);
    // Runs the copy with the arguments in the directory; a run that has not
    // ended after the hang guard is killed.
    program_run run(const QStringList &arguments, const QString &workingDir) const;
    // A folder of the work folder, made on the first call.
    QString folder(const QString &name) const;
    // A writable copy of the project file, "shop.tvl" in a new folder of its
    // own; empty when it cannot be made.
    QString copyProject(const QString &file);

private:
    QTemporaryDir m_work;
    QTemporaryDir m_runtime;
    QString m_program;
    QString m_libraryDir;
    int m_copies = 0;
};

} // namespace tvltest
