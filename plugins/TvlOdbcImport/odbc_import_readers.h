#pragma once

// The schema read of each ODBC database type: 0 generic, 1 PostgreSQL,
// 2 MySQL, 5 SQLite (the native readers' statements through the driver),
// any other value generic. The Oracle (3) and SQL Server (4) catalogue
// readers are not there yet: their types fail with a message.

#include "database_import.h"

namespace plugin {

schema_read odbcSchemaRead(int databaseType);

} // namespace plugin
