/*
 * Changes how names are bound and inherits the rest of the read.
 */
#include "odbc_import_mysql.h"

namespace plugin {

odbc_import_mysql::odbc_import_mysql(QSqlDatabase *database) : mysql_import_process(database) {}

QVariant odbc_import_mysql::boundName(const QString &name) const
{
    return name.toUtf8();
}

} // namespace plugin
