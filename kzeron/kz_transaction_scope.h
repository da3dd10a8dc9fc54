#pragma once

#include "kzeron/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlError>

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
    QSqlError beginError() const { return m_beginError; }
    bool began() const { return m_began; }

    // Ends this participation: commit when `succeeded` and no participant
    // failed, roll back otherwise. Returns the error of the commit, or, when
    // this scope succeeded but the transaction was rolled back for another
    // participant's failure, an error saying so.
    QSqlError finish(bool succeeded);

    // Whether a scope is open on the connection.
    static bool isInTransaction(const QSqlDatabase &database);

private:
    QSqlDatabase m_database;
    QSqlError m_beginError;
    bool m_began = false;
    bool m_open = false;
};

} // namespace kz
