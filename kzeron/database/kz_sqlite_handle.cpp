#include "kzeron/database/kz_sqlite_handle.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

namespace kz {

sqlite3 *sqliteHandleOf(const QSqlDatabase &database)
{
    // Asked before every statement: the driver is looked at once, and only
    // an open SQLite one is asked for its handle.
    const QSqlDriver *driver = database.driver();
    if (!driver || driver->dbmsType() != QSqlDriver::SQLite || !driver->isOpen())
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

bool isSqliteAutocommit(const QSqlDatabase &database)
{
    sqlite3 *handle = sqliteHandleOf(database);
    return handle && sqlite3_get_autocommit(handle) != 0;
}

} // namespace kz
