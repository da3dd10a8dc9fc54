/*
 * Gives each calling thread a connection, named after the thread and configured from one
 * process-wide setting. Setters that affect the connection raise a generation number, and
 * openConnection() compares it with the generation noted for the thread's connection: if they
 * differ, the connection is removed and built anew. A setting change thus reaches other threads
 * without touching their connections from outside. The connection table and its mutex are shared
 * by all threads.
 */
#include "kzeron/database/kz_sql_database.h"

#include "kzeron/database/kz_own_commits.h"
#include "kzeron/database/kz_sqlite_busy_wait.h"
#include "kzeron/database/kz_statement_cache.h"

#include <QHash>
#include <QMutex>
#include <QThread>

namespace kz {
namespace {

const char *const sqliteDriver = "QSQLITE";
const char *const sqliteReadOnlyOption = "QSQLITE_OPEN_READONLY";
// MariaDB and MySQL report the rows an update changed, not those it found:
// an update that leaves its row as it was would count as finding no row.
const char *const mysqlFoundRowsOption = "CLIENT_FOUND_ROWS";

// The connections made from the setting, with the setting generation each one
// was configured with.
struct ConnectionTable
{
    // Guards the hash below; openConnection() holds it through the opening too, so threads open
    // their connections one after another.
    QMutex mutex;
    QHash<QString, quint64> generations;
};

ConnectionTable &connections()
{
    static ConnectionTable table;
    return table;
}

// Adds an option to a semicolon-separated list unless it is there already: "A=1" and "B" give
// "A=1;B". Entries are compared whole, so an option whose name merely contains this one does not
// count as present.
QString withOption(const QString &options, const char *option)
{
    if (options.split(QLatin1Char(';')).contains(QLatin1String(option)))
        return options;
    return options.isEmpty() ? QString::fromLatin1(option) : options + QLatin1Char(';') + QLatin1String(option);
}

bool isMysql(const QString &driverName)
{
    return driverName == QLatin1String("QMYSQL") || driverName == QLatin1String("QMARIADB");
}

bool isSqlite(const QString &driverName)
{
    return driverName == QLatin1String(sqliteDriver);
}

} // namespace

KzSqlDatabase::KzSqlDatabase() : KzSingleton<KzSqlDatabase>(QStringLiteral("kz::KzSqlDatabase")) {}

KzSqlDatabase::~KzSqlDatabase() = default;

void KzSqlDatabase::setDriverName(const QString &name, bool, QSqlDatabase *database)
{
    m_driverName = name;
    settingChanged(database);
}

void KzSqlDatabase::setConnectOptions(const QString &options, bool, QSqlDatabase *database)
{
    m_connectOptions = options;
    settingChanged(database);
}

void KzSqlDatabase::setDatabaseName(const QString &name, bool, QSqlDatabase *database)
{
    m_databaseName = name;
    settingChanged(database);
}

void KzSqlDatabase::setUserName(const QString &name, bool, QSqlDatabase *database)
{
    m_userName = name;
    settingChanged(database);
}

void KzSqlDatabase::setPassword(const QString &password, bool, QSqlDatabase *database)
{
    m_password = password;
    settingChanged(database);
}

void KzSqlDatabase::setHostName(const QString &name, bool, QSqlDatabase *database)
{
    m_hostName = name;
    settingChanged(database);
}

void KzSqlDatabase::setPort(int port, bool, QSqlDatabase *database)
{
    m_port = port;
    settingChanged(database);
}

// Tracing does not change how a connection is configured, so the generation stays as it is and
// open connections are kept. The same holds for the next setter.
void KzSqlDatabase::setTraceSqlQuery(bool trace, bool, QSqlDatabase *)
{
    m_traceSqlQuery = trace;
}

void KzSqlDatabase::setForceParentIdToAllChildren(bool force, bool, QSqlDatabase *)
{
    m_forceParentIdToAllChildren = force;
}

void KzSqlDatabase::setReadOnly(bool readOnly, bool, QSqlDatabase *database)
{
    m_readOnly = readOnly;
    settingChanged(database);
}

// Makes the existing connections outdated; they are renewed when next requested. Setting host and
// port raises the generation by two but costs a thread one renewal. A database passed in is
// reconfigured right away, but left closed for its owner to open.
void KzSqlDatabase::settingChanged(QSqlDatabase *database)
{
    ++m_generation;
    if (database) {
        dao::detail::KzStatementCache::forget(database->connectionName());
        // Qt applies connect options only when a connection opens, so it has to be closed before
        // they are set.
        database->close();
        applyTo(*database);
    }
}

void KzSqlDatabase::applyTo(QSqlDatabase &database) const
{
    QString options = m_connectOptions;
    if (m_readOnly && isSqlite(m_driverName))
        options = withOption(options, sqliteReadOnlyOption);
    if (isMysql(m_driverName))
        options = withOption(options, mysqlFoundRowsOption);
    database.setConnectOptions(options);
    database.setDatabaseName(m_databaseName);
    database.setHostName(m_hostName);
    database.setPort(m_port);
    // Clears the credentials instead of skipping them, since the connection may still carry those
    // of an earlier server setting.
    if (isSqlite(m_driverName)) {
        database.setUserName(QString());
        database.setPassword(QString());
    } else {
        database.setUserName(m_userName);
        database.setPassword(m_password);
    }
}

// Qt allows a connection to be used only in the thread that created it, hence the thread id in the
// name.
QString KzSqlDatabase::connectionName() const
{
    return QStringLiteral("kz_connection_")
           + QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

QSqlDatabase KzSqlDatabase::openConnection(QSqlError &error)
{
    const QString name = connectionName();
    ConnectionTable &table = connections();
    QMutexLocker locker(&table.mutex);

    const auto known = table.generations.constFind(name);
    // A connection made under generation 4 is outdated once the setting is at 5. The check with Qt
    // covers a connection that was removed elsewhere while its entry stayed in the table.
    const bool current = known != table.generations.constEnd() && known.value() == m_generation
                         && QSqlDatabase::contains(name);
    if (!current) {
        dao::detail::KzStatementCache::forget(name);
        if (QSqlDatabase::contains(name)) {
            // The temporary handle is gone at the end of this statement, before the removal: Qt
            // warns when a connection is removed while handles to it exist.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
        QSqlDatabase database = QSqlDatabase::addDatabase(m_driverName, name);
        applyTo(database);
        table.generations.insert(name, m_generation);
    }

    // With false, Qt does not open the connection by itself, so a failed open is noticed and
    // reported below.
    QSqlDatabase database = QSqlDatabase::database(name, false);
    if (!database.isValid()) {
        error = QSqlError(QStringLiteral("Unable to use the database driver"),
                          QStringLiteral("driver '%1' is not available").arg(m_driverName),
                          QSqlError::ConnectionError);
        return database;
    }
    if (!database.isOpen()) {
        if (database.open()) {
            // The commit hook belongs to the SQLite handle, and opening creates a new one, so it
            // is set after each successful open.
            KzOwnCommits::count(database);
            waitBrieflyWhenBusy(database);
        } else {
            error = database.lastError();
        }
    }
    return database;
}

QSqlDatabase KzSqlDatabase::getDatabase()
{
    QSqlError ignored;
    return getDatabase(ignored);
}

QSqlDatabase KzSqlDatabase::getDatabase(QSqlError &error)
{
    // Cleared first because openConnection() writes to it only on failure; an error left from an
    // earlier call would look like a new one.
    error = QSqlError();
    return getSingleton()->openConnection(error);
}

void KzSqlDatabase::clearAllDatabases()
{
    // Connections of other threads can only be closed by their own thread:
    // they are renewed at their next use instead.
    KzSqlDatabase *setting = getSingleton();
    ++setting->m_generation;
    const QString own = setting->connectionName();
    ConnectionTable &table = connections();
    QMutexLocker locker(&table.mutex);
    dao::detail::KzStatementCache::forget(own);
    if (QSqlDatabase::contains(own)) {
        QSqlDatabase::database(own, false).close();
        QSqlDatabase::removeDatabase(own);
    }
    // Without an entry, the thread's next request builds the connection from scratch.
    table.generations.remove(own);
}

void KzSqlDatabase::closeAllDatabases()
{
    KzSqlDatabase *setting = getSingleton();
    // The thread's own connection stays registered with Qt, but its noted generation is now old,
    // so the next request replaces it.
    ++setting->m_generation;
    const QString own = setting->connectionName();
    dao::detail::KzStatementCache::forget(own);
    if (QSqlDatabase::contains(own))
        QSqlDatabase::database(own, false).close();
}

} // namespace kz
