#pragma once

#include "kzeron/kz_sql_query.h"
#include "kzeron/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace kz::dao {

// Runs a user query on its own, its values bound, on the given connection or
// (null) the default one. The rows it returns are kept in the query
// (getSqlResultRowCount, getSqlResultAt). On a read-only database only a
// SELECT statement runs. Returns an invalid error on success.
KZERON_EXPORT QSqlError call_query(KzSqlQuery &query, QSqlDatabase *database = nullptr);

} // namespace kz::dao
