#include "core/undo_redo/shared_read.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace undo_redo {

bool beginSharedRead(QSqlDatabase &database)
{
    if (!database.transaction())
        return false;
    // The header's user version is read through the file's first page, which
    // takes the lock; unlike a query of a table, it needs no parse of the schema.
    QSqlQuery read(database);
    if (read.exec(QStringLiteral("PRAGMA user_version")) && read.next())
        return true;
    read.finish();
    database.rollback();
    return false;
}

} // namespace undo_redo
