#include "core/tools/private_temp_dir.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace tools {
namespace private_temp_dir {

namespace {

// Every prefix that the program gives its private folders.
const QStringList &folderPrefixes()
{
    static const QStringList prefixes = {QStringLiteral("tvl_import"), QStringLiteral("tvl_undo_redo"),
                                         QStringLiteral("tvl_tag")};
    return prefixes;
}

// A process that runs, or one that this user may not signal, is alive.
bool isRunning(qint64 pid)
{
    if (pid <= 0)
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

} // namespace

QString folderTemplate(const QString &prefix)
{
    return QDir::temp().filePath(prefix + QLatin1Char('_') + QString::number(QCoreApplication::applicationPid())
                                 + QStringLiteral("_XXXXXX"));
}

int removeLeftByEndedRuns()
{
    static const QRegularExpression folderName(
        QStringLiteral("^(%1)_(\\d+)_[A-Za-z0-9]{6}$").arg(folderPrefixes().join(QLatin1Char('|'))));
    const QDir temporary = QDir::temp();
    int removed = 0;
    const QStringList entries = temporary.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = folderName.match(entry);
        if (!match.hasMatch() || isRunning(match.captured(2).toLongLong()))
            continue;
        QDir folder(temporary.filePath(entry));
        // A link is never followed: only a real folder of this user goes.
        const QFileInfo info(folder.path());
        if (info.isSymLink() || info.ownerId() != ::getuid())
            continue;
        if (folder.removeRecursively())
            ++removed;
    }
    return removed;
}

} // namespace private_temp_dir
} // namespace tools
