#pragma once

#include "kzeron/database/kz_sql_query.h"
#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace kz::dao {

// Runs a user query on its own, its values bound, on the given connection or
// (null) the default one. The rows it returns are kept in the query
// (getSqlResultRowCount, getSqlResultAt). On a read-only database only a
// SELECT statement runs. Returns an invalid error on success.
[[nodiscard]] KZERON_EXPORT QSqlError call_query(KzSqlQuery &query, QSqlDatabase *database = nullptr);

// The same without preparing the statement, for statements that some servers
// refuse to prepare. Values cannot be bound without a prepared statement: a
// query that carries any is refused and nothing runs.
[[nodiscard]] KZERON_EXPORT QSqlError call_query_without_prepare(KzSqlQuery &query, QSqlDatabase *database = nullptr);

// What runs the statements of both calls above: the database, unless an
// executor of canned rows stands in its place (tests of the callers).
class KZERON_EXPORT KzQueryExecutor
{
public:
    virtual ~KzQueryExecutor();
    // Runs the query's text (prepared or not) and keeps its rows in the
    // query; an invalid error on success.
    [[nodiscard]] virtual QSqlError execute(KzSqlQuery &query, QSqlDatabase *database, bool prepare) = 0;
};

// Puts an executor in place of the database, process-wide, for the life of
// the scope; the one in place before comes back at its end.
class KZERON_EXPORT KzScopedQueryExecutor
{
public:
    explicit KzScopedQueryExecutor(KzQueryExecutor *executor);
    ~KzScopedQueryExecutor();

    KzScopedQueryExecutor(const KzScopedQueryExecutor &) = delete;
    KzScopedQueryExecutor &operator=(const KzScopedQueryExecutor &) = delete;

private:
    KzQueryExecutor *m_previous;
};

} // namespace kz::dao
