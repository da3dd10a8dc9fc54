#include "kzeron/dao/kz_dao_call_query.h"

#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlRecord>

#include <atomic>

namespace kz::dao {
namespace {

std::atomic<KzQueryExecutor *> g_queryExecutor{nullptr};

// A statement that only reads: nothing but a SELECT can run on a read-only database.
bool isSelectStatement(const QString &sql)
{
    static const QRegularExpression select(QStringLiteral("^\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(sql).hasMatch();
}

// Keeps every row of the helper's result in the query; a read error is
// recorded in the helper and keeps no row.
void keepResultRows(KzSqlQuery &query, detail::JzDao_Helper &helper)
{
    const QSqlQuery &statement = helper.query();
    const QSqlRecord record = statement.record();
    QList<QString> columns;
    for (int column = 0; column < record.count(); ++column)
        columns.append(record.fieldName(column));
    QList<QList<QVariant>> rows;
    while (helper.nextRecord()) {
        QList<QVariant> row;
        row.reserve(record.count());
        for (int column = 0; column < record.count(); ++column)
            row.append(statement.value(column));
        rows.append(row);
    }
    if (!helper.isValid())
        rows.clear();
    query.setSqlResult(rows, columns);
}

// Runs the statement on the database: prepared (and then kept for the next
// run of the same text) or, without values to bind, as it stands.
[[nodiscard]] QSqlError runOnDatabase(KzSqlQuery &query, QSqlDatabase *database, bool prepare)
{
    detail::JzDao_Helper helper(nullptr, &query);
    helper.init(database, prepare ? QStringLiteral("call query")
                                  : QStringLiteral("call query without prepare"));
    if (!helper.isValid())
        return helper.error();
    const KzSqlNameScope names(helper.database().driver());
    QString sql = query.query();
    if (query.isEmpty())
        return helper.errEmpty();
    if (helper.isReadOnly() && !isSelectStatement(sql))
        return helper.errReadOnly();
    if (prepare) {
        if (!helper.prepare(sql))
            return helper.errFailed(true);
        helper.resolveQuery();
    } else if (query.hasBoundValues()) {
        return helper.errUnboundValues();
    }
    // Every row is kept anyway: PostgreSQL's driver then takes the result
    // whole, not one result object per row.
    QSqlQuery &statement = helper.query();
    if (prepare && statement.isForwardOnly() && statement.driver()->dbmsType() == QSqlDriver::PostgreSQL)
        statement.setForwardOnly(false);
    if (!(prepare ? helper.exec(true) : helper.execDirect(sql)))
        return helper.errFailed(false);
    helper.timerStart(detail::JzDao_Helper::timer_read);
    keepResultRows(query, helper);
    helper.timerElapsed(detail::JzDao_Helper::timer_read);
    return helper.error();
}

[[nodiscard]] QSqlError runQuery(KzSqlQuery &query, QSqlDatabase *database, bool prepare)
{
    if (KzQueryExecutor *executor = g_queryExecutor.load())
        return executor->execute(query, database, prepare);
    return runOnDatabase(query, database, prepare);
}

} // namespace

[[nodiscard]] QSqlError call_query(KzSqlQuery &query, QSqlDatabase *database)
{
    return runQuery(query, database, true);
}

[[nodiscard]] QSqlError call_query_without_prepare(KzSqlQuery &query, QSqlDatabase *database)
{
    return runQuery(query, database, false);
}

KzQueryExecutor::~KzQueryExecutor() = default;

KzScopedQueryExecutor::KzScopedQueryExecutor(KzQueryExecutor *executor)
    : m_previous(g_queryExecutor.exchange(executor))
{
}

KzScopedQueryExecutor::~KzScopedQueryExecutor()
{
    g_queryExecutor.store(m_previous);
}

} // namespace kz::dao
