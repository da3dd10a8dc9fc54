#include "kzeron/database/kz_sqlite_temp_store.h"

#include <QSqlDriver>
#include <QSqlQuery>

namespace kz {
namespace {

// The connection's temp_store setting (0 default, 1 file, 2 memory), empty
// when it cannot be read.
QString readTempStore(const QSqlDatabase &database)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA temp_store")) || !query.next())
        return QString();
    return query.value(0).toString();
}

bool writeTempStore(const QSqlDatabase &database, const QString &value)
{
    QSqlQuery query(database);
    return query.exec(QStringLiteral("PRAGMA temp_store = ") + value);
}

} // namespace

KzSqliteTempStoreInMemory::KzSqliteTempStoreInMemory(const QSqlDatabase &database) : m_database(database)
{
    if (!m_database.isOpen() || !m_database.driver()
        || m_database.driver()->dbmsType() != QSqlDriver::SQLite)
        return;
    const QString previous = readTempStore(m_database);
    // The setting is a number the connection gave; nothing else goes into the statement.
    bool number = false;
    previous.toInt(&number);
    if (number && previous != QLatin1String("2") && writeTempStore(m_database, QStringLiteral("2")))
        m_previous = previous;
}

KzSqliteTempStoreInMemory::~KzSqliteTempStoreInMemory()
{
    if (!m_previous.isEmpty() && m_database.isOpen())
        writeTempStore(m_database, m_previous);
}

} // namespace kz
