#pragma once

// The schema read of each ODBC database type: 0 generic, 1 PostgreSQL,
// 2 MySQL, 5 SQLite (the native readers' statements through the driver),
// 3 Oracle and 4 SQL Server (their catalogue readers), any other value
// generic.

#include "database_import.h"

namespace plugin {

schema_read odbcSchemaRead(int databaseType);

} // namespace plugin
