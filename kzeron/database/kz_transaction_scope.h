#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <functional>

namespace kz {

// One participant in a transaction on a connection. The first scope on a
// connection begins the transaction; scopes opened while it runs join it. Only
// the scope that began it commits or rolls back, and a failure reported by any
// participant rolls back the whole.
class KZERON_EXPORT KzTransactionScope
{
public:
    explicit KzTransactionScope(const QSqlDatabase &database);
    // A scope still open rolls back (or marks the transaction as failed).
    ~KzTransactionScope();

    KzTransactionScope(const KzTransactionScope &) = delete;
    KzTransactionScope &operator=(const KzTransactionScope &) = delete;

    // Whether beginning the transaction failed; the scope then does nothing more.
    [[nodiscard]] QSqlError beginError() const { return m_beginError; }
    bool began() const { return m_began; }

    // Ends this participation: commit when `succeeded` and no participant
    // failed, roll back otherwise. Returns the error of the commit, or, when
    // this scope succeeded but the transaction was rolled back for another
    // participant's failure, an error saying so.
    [[nodiscard]] QSqlError finish(bool succeeded);

    // Whether a scope is open on the connection.
    static bool isInTransaction(const QSqlDatabase &database);

    // Whether a scope is open on the connection while SQLite runs no
    // transaction there: SQLite rolled the transaction back by itself after a
    // failed statement (a full disk, an I/O error), and each statement run
    // now would commit on its own.
    static bool wasEndedByDatabase(const QSqlDatabase &database);
    // The error that refuses a statement of such a transaction; invalid while
    // the transaction runs (or when no scope is open). The transaction is
    // marked as failed, so that its scopes end in a roll back.
    [[nodiscard]] static QSqlError endedTransactionError(const QSqlDatabase &database);

    // Keeps a step that takes back a change made in memory by a write inside
    // the transaction open on the connection (an id given to a new object):
    // the steps run, latest first, when that transaction rolls back, and are
    // dropped when it commits. Without a scope open the write is already
    // durable: nothing is kept and the answer is false. A step must not
    // outlive what it changes; it runs once the connection's table is
    // unlocked.
    static bool onRollback(const QSqlDatabase &database, std::function<void()> undo);

private:
    QSqlDatabase m_database;
    QSqlError m_beginError;
    bool m_began = false;
    bool m_open = false;
};

} // namespace kz
