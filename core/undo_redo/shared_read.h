#pragma once

// SQLite's shared lock on a connection's file, which keeps every writer out
// while the file is read: a read transaction holds it from its first read.

class QSqlDatabase;

namespace undo_redo {

// Begins a read transaction on the open connection and reads, so that the
// lock is held until the transaction ends; false, with no transaction left
// open, when it cannot.
bool beginSharedRead(QSqlDatabase &database);

} // namespace undo_redo
