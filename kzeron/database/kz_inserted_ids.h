#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QString>

namespace kz::dao {

// The id that the last insert through the mapping layer gave a new row of a
// table, per connection and file. One more is the id that the table's next
// new row gets as long as nothing else writes to it: a guess that lets a row
// name a row not yet written, which the caller checks once that row exists.
class KZERON_EXPORT KzInsertedIds
{
public:
    static void note(const QSqlDatabase &database, const QString &table, qlonglong id);
    // One more than the noted id, or than the last id SQLite gave a row of the
    // table (read once, when nothing is noted); 0 when neither is known.
    static qlonglong expectedNext(const QSqlDatabase &database, const QString &table);
};

} // namespace kz::dao
