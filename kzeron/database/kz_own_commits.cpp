/*
 * Counts commits through SQLite's commit hook in a per-thread counter; settle() compares it with
 * the part already reported to decide whether the follower is due. The counters need no lock,
 * being one per thread, while the follower is shared by the process and guarded by a mutex.
 */
#include "kzeron/database/kz_own_commits.h"

#include "kzeron/database/kz_sqlite_handle.h"

#include <QMutex>
#include <QMutexLocker>

#include <sqlite3.h>

namespace kz {

namespace {

// The commits of the calling thread's counted connections, and how many of
// them the follower was told of.
thread_local quint64 t_commits = 0;
thread_local quint64 t_settledCommits = 0;

int countCommit(void *)
{
    ++t_commits;
    return 0; // the commit goes on
}

QMutex &followerMutex()
{
    static QMutex mutex;
    return mutex;
}

KzOwnCommits::follower &currentFollower()
{
    static KzOwnCommits::follower follow;
    return follow;
}

} // namespace

void KzOwnCommits::setFollower(follower follow)
{
    const QMutexLocker locker(&followerMutex());
    currentFollower() = std::move(follow);
}

void KzOwnCommits::count(const QSqlDatabase &database)
{
    if (sqlite3 *handle = sqliteHandleOf(database))
        sqlite3_commit_hook(handle, countCommit, nullptr);
}

void KzOwnCommits::settle(const QSqlDatabase &database)
{
    if (t_commits == t_settledCommits)
        return;
    sqlite3 *handle = sqliteHandleOf(database);
    // Autocommit is 0 inside a transaction. The two counts stay unequal then, so a later settle()
    // still reports the commits.
    if (!handle || sqlite3_get_autocommit(handle) == 0)
        return;
    // Set before the follower runs, so that a settle() reached from inside it does not report the
    // same commits again.
    t_settledCommits = t_commits;
    // Copied under the lock and called outside it: a follower may call setFollower() without a
    // deadlock.
    follower follow;
    {
        const QMutexLocker locker(&followerMutex());
        follow = currentFollower();
    }
    if (follow)
        follow(database);
}

bool KzOwnCommits::readChangeCounter(const QSqlDatabase &database, quint32 &counter)
{
    sqlite3 *handle = sqliteHandleOf(database);
    if (!handle)
        return false;
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return false;
    unsigned char bytes[4] = {};
    if (file->pMethods->xRead(file, bytes, sizeof bytes, 24) != SQLITE_OK)
        return false;
    // The counter is stored big-endian: bytes 0, 0, 1, 2 give 258.
    counter = (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
    return true;
}

} // namespace kz
