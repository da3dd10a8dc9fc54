#include "kzeron/database/kz_sqlite_busy_wait.h"

#include "kzeron/database/kz_sqlite_handle.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

namespace kz {

namespace {

// Qt's SQLite driver waits this long unless its options say otherwise.
constexpr qint64 default_busy_timeout_ms = 5000;
constexpr unsigned long first_retry_us = 20;
constexpr unsigned long longest_retry_us = 1000;
// Each delay is used this many times before it doubles.
constexpr int retries_per_delay = 10;

qint64 busyTimeoutOf(const QSqlDatabase &database)
{
    const QString key = QStringLiteral("QSQLITE_BUSY_TIMEOUT");
    qint64 timeout = default_busy_timeout_ms;
    for (const QString &option : database.connectOptions().split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString trimmed = option.trimmed();
        if (!trimmed.startsWith(key) || !trimmed.mid(key.size()).trimmed().startsWith(QLatin1Char('=')))
            continue;
        bool number = false;
        const qint64 value = trimmed.section(QLatin1Char('='), 1).trimmed().toLongLong(&number);
        if (number)
            timeout = std::max<qint64>(value, 0);
    }
    return timeout;
}

// SQLite calls it with the number of calls made before for the same lock;
// non-zero asks it to try again.
int retrySoon(void *timeoutMs, int calls)
{
    thread_local QElapsedTimer waited;
    if (calls == 0)
        waited.start();
    const auto timeout = static_cast<qint64>(reinterpret_cast<std::intptr_t>(timeoutMs));
    if (waited.elapsed() >= timeout)
        return 0;
    const int doublings = std::min(calls / retries_per_delay, 16);
    QThread::usleep(std::min(first_retry_us << doublings, longest_retry_us));
    return 1;
}

} // namespace

void waitBrieflyWhenBusy(const QSqlDatabase &database)
{
    if (sqlite3 *handle = sqliteHandleOf(database)) {
        const auto timeout = static_cast<std::intptr_t>(busyTimeoutOf(database));
        sqlite3_busy_handler(handle, retrySoon, reinterpret_cast<void *>(timeout));
    }
}

} // namespace kz
