/*
 * Combines stat, for size and identity, with an SQLite connection, for the change counter, into
 * one mark, and holds a single noted mark for the process behind a mutex. Once the commit follower
 * is installed it refreshes that note, so comparing lastOwn with of shows whether the file was
 * written from elsewhere.
 */
#include "core/undo_redo/project_file_mark.h"

#include "kzeron/database/kz_own_commits.h"
#include "kzeron/database/kz_sql_database.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>

#include <sys/stat.h>

namespace undo_redo {

namespace {

// One slot only: noting a second path replaces the first, and lastOwn then answers invalid for the
// first.
struct own_mark
{
    QMutex mutex;
    QString path;
    project_file_mark mark;
};

own_mark &ownMark()
{
    static own_mark noted;
    return noted;
}

} // namespace

project_file_mark project_file_mark::through(const QSqlDatabase &database, const QString &projectPath)
{
    project_file_mark mark;
    struct stat status = {};
    quint32 counter = 0;
    // No field is set until both reads succeed, so a failure returns the default mark, whose size
    // of -1 makes it invalid.
    if (::stat(QFile::encodeName(projectPath).constData(), &status) != 0
        || !kz::KzOwnCommits::readChangeCounter(database, counter))
        return mark;
    mark.changeCounter = counter;
    mark.size = static_cast<qint64>(status.st_size);
    mark.device = static_cast<quint64>(status.st_dev);
    mark.inode = static_cast<quint64>(status.st_ino);
    return mark;
}

project_file_mark project_file_mark::of(const QString &projectPath)
{
    QSqlError error;
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase(error);
    // A counter read from another database would be paired with this file's size and inode.
    if (error.isValid() || database.databaseName() != projectPath)
        return project_file_mark();
    return through(database, projectPath);
}

project_file_mark project_file_mark::lastOwn(const QString &projectPath)
{
    own_mark &noted = ownMark();
    const QMutexLocker locker(&noted.mutex);
    return noted.path == projectPath ? noted.mark : project_file_mark();
}

void project_file_mark::noteOwn(const QString &projectPath, const project_file_mark &mark)
{
    own_mark &noted = ownMark();
    const QMutexLocker locker(&noted.mutex);
    noted.path = projectPath;
    noted.mark = mark;
}

void project_file_mark::followOwnWrites()
{
    static const bool following = [] {
        kz::KzOwnCommits::setFollower([](const QSqlDatabase &database) {
            const QString path = database.databaseName();
            // Refreshes an existing note only, so a commit to some other file cannot take over the
            // slot.
            if (lastOwn(path).isValid())
                noteOwn(path, through(database, path));
        });
        return true;
    }();
    Q_UNUSED(following);
}

} // namespace undo_redo
