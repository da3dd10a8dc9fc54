#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>

struct sqlite3;

namespace kz {

// The SQLite handle of an open connection of Qt's SQLite driver; null for a
// closed connection or another driver.
KZERON_EXPORT sqlite3 *sqliteHandleOf(const QSqlDatabase &database);

// Whether SQLite runs no transaction on the open connection: each statement
// then commits on its own. False for a closed connection or another driver.
KZERON_EXPORT bool isSqliteAutocommit(const QSqlDatabase &database);

} // namespace kz
