/*
 * Picks the reader class for a database type number and returns its read as a function, without
 * running it. The numbers are a contract with the callers, while the order of the cases has no
 * effect.
 */
#include "odbc_import_readers.h"

#include "odbc_import_catalogue.h"
#include "odbc_import_generic.h"
#include "odbc_import_mysql.h"
#include "postgresql_import_process.h"
#include "sqlite_import_process.h"

namespace plugin {

schema_read odbcSchemaRead(int databaseType)
{
    switch (databaseType) {
    case 1: return readSchemaWith<postgresql_import_process>;
    case 2: return readSchemaWith<odbc_import_mysql>;
    case 5: return readSchemaWith<sqlite_import_process>;
    case 3: return readSchemaWith<odbc_import_oracle>;
    case 4: return readSchemaWith<odbc_import_mssqlserver>;
    default: return readSchemaWith<odbc_import_generic>;
    }
}

} // namespace plugin
