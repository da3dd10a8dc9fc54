#pragma once

#include <QSqlDatabase>

struct sqlite3;

namespace kz {

// The SQLite handle of an open Qt SQLite connection; null for a closed
// connection or another driver.
sqlite3 *sqliteHandleOf(const QSqlDatabase &database);

} // namespace kz
