/*
 * Asks the file system about a path through stat, access and a trial open, and turns a refusal
 * into a message for the user. The answers hold for the moment of asking only.
 */
#include "core/context/project_file_access.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace context {

QString notRegularFileText(const QString &path)
{
    return QCoreApplication::translate("context", "'%1' is not a regular file").arg(path);
}

QString notRegularFileProblem(const QString &path)
{
    struct stat status{};
    // A path that stat cannot look up, such as a missing file, is no problem here;
    // unreadableFileProblem reports it when its open fails.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode))
        return QString();
    return notRegularFileText(path);
}

QString unreadableFileProblem(const QString &path)
{
    // Opening a FIFO waits for a writer, and a device yields no file.
    if (const QString special = notRegularFileProblem(path); !special.isEmpty())
        return special;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return QString();
    // errno is read only after access has failed, when it is set; other failures take the text of
    // QFile.
    const bool denied = ::access(QFile::encodeName(path).constData(), R_OK) != 0 && (errno == EACCES || errno == EPERM);
    const QString reason = denied ? QCoreApplication::translate("context", "permission denied") : file.errorString();
    return QCoreApplication::translate("context", "'%1' cannot be read: %2").arg(path, reason);
}

bool canWriteProjectFile(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK | X_OK) == 0;
}

} // namespace context
