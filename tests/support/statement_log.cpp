/*
 * Hooks into SQLite's statement trace on the default connection: the constructor registers the
 * object as the callback's context, traced() appends to its list, and the destructor unhooks it
 * before the list goes away.
 */
#include "support/statement_log.h"

#include "kzeron/database/kz_sql_database.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace tvltest {

StatementLog::StatementLog()
{
    const QVariant handle = kz::KzSqlDatabase::getDatabase().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        qWarning("the default connection has no SQLite handle");
        return;
    }
    // The variant holds the pointer itself, so constData() is the address of a sqlite3*; the type
    // check above makes this cast valid.
    m_connection = *static_cast<sqlite3 *const *>(handle.constData());
    sqlite3_trace_v2(static_cast<sqlite3 *>(m_connection), SQLITE_TRACE_STMT, &traced, this);
}

StatementLog::~StatementLog()
{
    if (m_connection)
        sqlite3_trace_v2(static_cast<sqlite3 *>(m_connection), 0, nullptr, nullptr);
}

// Case matters: "SELECT" does not count a run of "select 1".
int StatementLog::count(const QString &prefix) const
{
    int runs = 0;
    for (const QString &statement : m_statements)
        runs += statement.startsWith(prefix) ? 1 : 0;
    return runs;
}

int StatementLog::traced(unsigned type, void *log, void *statement, void *)
{
    if (type == SQLITE_TRACE_STMT)
        static_cast<StatementLog *>(log)->m_statements.append(
            QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt *>(statement))));
    return 0;
}

} // namespace tvltest
