#include "kzeron/database/kz_inserted_ids.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace kz::dao {

namespace {

QString insertedKey(const QSqlDatabase &database, const QString &table)
{
    return database.connectionName() + QLatin1Char('\n') + database.databaseName() + QLatin1Char('\n') + table;
}

struct inserted_ids
{
    QMutex mutex;
    QHash<QString, qlonglong> last;
};

inserted_ids &insertedIds()
{
    static inserted_ids ids;
    return ids;
}

// The last id SQLite gave a row of an auto-increment table of that file;
// 0 when it gave none yet, -1 when the file does not tell.
qlonglong sequenceOf(const QSqlDatabase &database, const QString &table)
{
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = :name")))
        return -1;
    query.bindValue(QStringLiteral(":name"), table);
    if (!query.exec())
        return -1;
    if (query.next())
        return query.value(0).toLongLong();
    return query.lastError().isValid() ? -1 : 0;
}

} // namespace

void KzInsertedIds::note(const QSqlDatabase &database, const QString &table, qlonglong id)
{
    inserted_ids &ids = insertedIds();
    const QMutexLocker lock(&ids.mutex);
    ids.last.insert(insertedKey(database, table), id);
}

qlonglong KzInsertedIds::expectedNext(const QSqlDatabase &database, const QString &table)
{
    inserted_ids &ids = insertedIds();
    const QString key = insertedKey(database, table);
    {
        const QMutexLocker lock(&ids.mutex);
        const auto noted = ids.last.constFind(key);
        if (noted != ids.last.constEnd())
            return noted.value() + 1;
    }
    // Read once per table and file; the inserts keep it up to date after.
    const qlonglong last = sequenceOf(database, table);
    if (last < 0)
        return 0;
    const QMutexLocker lock(&ids.mutex);
    ids.last.insert(key, last);
    return last + 1;
}

} // namespace kz::dao
