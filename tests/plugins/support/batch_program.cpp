/*
 * Builds a small installation of the program in a temporary folder and runs it from there.
 * install() has to succeed before run(), which uses the program path and library folder it stored.
 * Both temporary folders are removed with the object, so paths handed out by folder() and
 * copyProject() must not outlive it.
 */
#include "batch_program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tvltest {

bool batch_program::install(const QString &program, const QString &libraryDir, const QStringList &plugins)
{
    if (!QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QDir work(m_work.path());
    if (!work.mkpath(QStringLiteral("bin/plugins")))
        return false;
    m_program = work.filePath(QStringLiteral("bin/Tavrelo"));
    m_libraryDir = libraryDir;
    // QFile::copy does not overwrite, so a second install() on the same object returns false here.
    if (!QFile::copy(program, m_program) || !QFile::setPermissions(m_program, QFile::permissions(program)))
        return false;
    for (const QString &plugin : plugins) {
        if (!QFile::copy(plugin, work.filePath(QStringLiteral("bin/plugins/")) + QFileInfo(plugin).fileName()))
            return false;
    }
    return true;
}

program_run batch_program::run(const QStringList &arguments, const QString &workingDir) const
{
    return runProgram(m_program, arguments, workingDir, folder(QStringLiteral("data")), m_runtime.path(), m_libraryDir,
                      programHangGuardMs);
}

QString batch_program::folder(const QString &name) const
{
    const QString path = QDir(m_work.path()).filePath(name);
    QDir().mkpath(path);
    return path;
}

QString batch_program::copyProject(const QString &file)
{
    // The counter goes up before use: the first copy is run1/shop.tvl, the second run2/shop.tvl.
    const QString copy =
        QDir(folder(QStringLiteral("run") + QString::number(++m_copies))).filePath(QStringLiteral("shop.tvl"));
    // A copied file takes over its source's permissions, so a read-only project must be made
    // writable here.
    if (!QFile::copy(file, copy) || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner))
        return QString();
    return copy;
}

} // namespace tvltest
