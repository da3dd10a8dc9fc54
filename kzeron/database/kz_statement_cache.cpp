#include "kzeron/database/kz_statement_cache.h"

#include <QHash>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>
#include <QVariant>

namespace kz::dao::detail {
namespace {

// More texts than the program's statements mean texts that differ by more
// than their values: the kept statements are then dropped, not piled up.
constexpr int kMaxStatementsPerConnection = 512;
// Statements of one text kept at most: one per level of operations nested
// in others of the same text (an insert whose trigger inserts a row of the
// same table).
constexpr int kMaxStatementsPerText = 4;

// A pointer held by a driver handle (connection or statement), 0 when the
// handle holds none.
quintptr handlePointer(const QVariant &handle)
{
    if (!handle.isValid() || !(handle.metaType().flags() & QMetaType::IsPointer))
        return 0;
    return *static_cast<const quintptr *>(handle.constData());
}

// What a kept statement was prepared on: the driver object, its native
// connection and the database it points at.
struct StatementOwner
{
    QPointer<QSqlDriver> driver;
    quintptr connection = 0;
    QString databaseName;
    QString hostName;
    int port = -1;

    static StatementOwner of(const QSqlDatabase &database)
    {
        StatementOwner owner;
        owner.driver = database.driver();
        owner.connection = owner.driver ? handlePointer(owner.driver->handle()) : 0;
        owner.databaseName = database.databaseName();
        owner.hostName = database.hostName();
        owner.port = database.port();
        return owner;
    }

    // Whether the open connection is still the one the statements were
    // prepared on; asked at every take and return, so nothing is copied.
    bool matches(const QSqlDatabase &database) const
    {
        const QSqlDriver *current = database.driver();
        return driver && driver.data() == current && connection == handlePointer(current->handle())
               && port == database.port() && databaseName == database.databaseName()
               && hostName == database.hostName();
    }
};

struct ConnectionStatements
{
    StatementOwner owner;
    QHash<QString, QList<QSqlQuery>> statements;
    int count = 0;

    void clear()
    {
        statements.clear();
        count = 0;
    }
};

QHash<QString, ConnectionStatements> &threadStatements()
{
    thread_local QHash<QString, ConnectionStatements> kept;
    return kept;
}

// SQLite finalizes the statements of a connection when it closes: a kept
// statement whose native statement is gone cannot run again.
bool lostNativeStatement(const QSqlQuery &statement)
{
    const QSqlResult *result = statement.result();
    if (!result)
        return true;
    const QVariant handle = result->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0
           && handlePointer(handle) == 0;
}

// The statements of an open connection, emptied when they were made on
// another connection or database under the same name.
ConnectionStatements *statementsOf(const QSqlDatabase &database)
{
    if (!database.isValid() || !database.isOpen())
        return nullptr;
    ConnectionStatements &entry = threadStatements()[database.connectionName()];
    if (!entry.owner.matches(database)) {
        entry.clear();
        entry.owner = StatementOwner::of(database);
    }
    return entry.owner.driver ? &entry : nullptr;
}

} // namespace

bool KzStatementCache::take(const QSqlDatabase &database, const QString &sql, QSqlQuery &statement)
{
    ConnectionStatements *entry = statementsOf(database);
    if (!entry)
        return false;
    auto kept = entry->statements.find(sql);
    if (kept == entry->statements.end())
        return false;
    if (kept.value().isEmpty())
        return false;
    // An emptied list stays for the statement's return.
    QSqlQuery found = kept.value().takeLast();
    --entry->count;
    if (lostNativeStatement(found))
        return false;
    statement = std::move(found);
    return true;
}

void KzStatementCache::giveBack(const QSqlDatabase &database, const QString &sql, QSqlQuery &statement)
{
    if (statement.lastError().isValid() || statement.lastQuery() != sql)
        return;
    ConnectionStatements *entry = statementsOf(database);
    if (!entry)
        return;
    auto kept = entry->statements.find(sql);
    if (kept != entry->statements.end() && kept.value().count() >= kMaxStatementsPerText)
        return;
    // Emptied lists stay too: as many texts as statements are kept at most.
    if (entry->count >= kMaxStatementsPerConnection
        || (kept == entry->statements.end() && entry->statements.size() >= kMaxStatementsPerConnection)) {
        entry->clear();
        kept = entry->statements.end();
    }
    if (kept == entry->statements.end())
        kept = entry->statements.insert(sql, QList<QSqlQuery>());
    // Its next user binds every placeholder of the same text anew.
    statement.finish();
    kept.value().append(statement);
    ++entry->count;
}

void KzStatementCache::forget(const QString &connectionName)
{
    threadStatements().remove(connectionName);
}

int KzStatementCache::count(const QString &connectionName)
{
    const auto entry = threadStatements().constFind(connectionName);
    return entry == threadStatements().constEnd() ? 0 : entry->count;
}

} // namespace kz::dao::detail
