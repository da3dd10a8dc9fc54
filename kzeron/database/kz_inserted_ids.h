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
    // The noted id of a table of a connection and file: a writer of many rows
    // finds it once and notes each row's id in it. It lives as long as the program.
    struct Slot
    {
        qlonglong id = 0;
        bool noted = false;
    };
    static Slot *slotOf(const QSqlDatabase &database, const QString &table);
    static void note(Slot *slot, qlonglong id);
    // One more than the noted id, or than the last id SQLite gave a row of the
    // table (read once, when nothing is noted); 0 when neither is known.
    static qlonglong expectedNext(const QSqlDatabase &database, const QString &table);
};

} // namespace kz::dao
