#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>

namespace kz {

// Makes an open SQLite connection wait for a lock that another connection
// holds by retrying within tens of microseconds at first, where SQLite's own
// wait sleeps at least a millisecond: a reader that holds the file for a
// moment delays a write by that moment only. The time it waits in all is the
// connection's busy timeout (Qt's "QSQLITE_BUSY_TIMEOUT" option, 5000 ms
// by default); then the statement fails with "database is locked", as before.
KZERON_EXPORT void waitBrieflyWhenBusy(const QSqlDatabase &database);

} // namespace kz
