#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace kz::dao::detail {

// Prepared statements kept for reuse, per connection and SQL text, on the
// calling thread (a connection serves one thread). A statement is lent out
// while in use, so an operation nested in another that runs the same text
// prepares a statement of its own the first time; both are kept (a few per
// text), for the next nested run. The statements of a connection are
// dropped when it closes, is removed or points at another database.
class KZERON_EXPORT KzStatementCache
{
public:
    // Moves the kept statement of the text on the open connection into
    // `statement`, ready to bind and run; false (statement untouched) when
    // none is kept or the kept one no longer belongs to the connection.
    static bool take(const QSqlDatabase &database, const QString &sql, QSqlQuery &statement);
    // Keeps a statement of the text after its use: only one that ran the
    // text without error, on a connection still open; its rows are released
    // first.
    static void giveBack(const QSqlDatabase &database, const QString &sql, QSqlQuery &statement);
    // Drops the statements of a connection that is closed or removed.
    static void forget(const QString &connectionName);
    // The number of statements kept for a connection, all texts together.
    static int count(const QString &connectionName);
};

} // namespace kz::dao::detail
