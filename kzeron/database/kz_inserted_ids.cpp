#include "kzeron/database/kz_inserted_ids.h"

#include <QMutex>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <unordered_map>

namespace kz::dao {

namespace {

QString insertedKey(const QSqlDatabase &database, const QString &table)
{
    return database.connectionName() + QLatin1Char('\n') + database.databaseName() + QLatin1Char('\n') + table;
}

// A map's values keep their places as it grows: a writer holds its table's.
struct inserted_ids
{
    QMutex mutex;
    std::unordered_map<QString, KzInsertedIds::Slot> last;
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

KzInsertedIds::Slot *KzInsertedIds::slotOf(const QSqlDatabase &database, const QString &table)
{
    inserted_ids &ids = insertedIds();
    const QMutexLocker lock(&ids.mutex);
    return &ids.last[insertedKey(database, table)];
}

void KzInsertedIds::note(Slot *slot, qlonglong id)
{
    inserted_ids &ids = insertedIds();
    const QMutexLocker lock(&ids.mutex);
    *slot = Slot{id, true};
}

qlonglong KzInsertedIds::expectedNext(const QSqlDatabase &database, const QString &table)
{
    inserted_ids &ids = insertedIds();
    const QString key = insertedKey(database, table);
    {
        const QMutexLocker lock(&ids.mutex);
        const auto noted = ids.last.find(key);
        if (noted != ids.last.end() && noted->second.noted)
            return noted->second.id + 1;
    }
    // Read once per table and file; the inserts keep it up to date after.
    const qlonglong last = sequenceOf(database, table);
    if (last < 0)
        return 0;
    const QMutexLocker lock(&ids.mutex);
    ids.last[key] = Slot{last, true};
    return last + 1;
}

} // namespace kz::dao
