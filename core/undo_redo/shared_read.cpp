#include "core/undo_redo/shared_read.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace undo_redo {

bool beginSharedRead(QSqlDatabase &database)
{
    if (!database.transaction())
        return false;
    QSqlQuery read(database);
    if (read.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && read.next())
        return true;
    read.finish();
    database.rollback();
    return false;
}

} // namespace undo_redo
