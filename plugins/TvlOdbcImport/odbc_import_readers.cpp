#include "odbc_import_readers.h"

#include "mysql_import_process.h"
#include "odbc_import_generic.h"
#include "postgresql_import_process.h"
#include "sqlite_import_process.h"

namespace plugin {

schema_read odbcSchemaRead(int databaseType)
{
    switch (databaseType) {
    case 1: return readSchemaWith<postgresql_import_process>;
    case 2: return readSchemaWith<mysql_import_process>;
    case 5: return readSchemaWith<sqlite_import_process>;
    case 3:
    case 4:
        return [](QSqlDatabase *, std::shared_ptr<model::list_of_app_table> &, const schema_progress &) {
            return kz_bool(false, 0, QStringLiteral("No schema reader for this database type yet"));
        };
    default: return readSchemaWith<odbc_import_generic>;
    }
}

} // namespace plugin
