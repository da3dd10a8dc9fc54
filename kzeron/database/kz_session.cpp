/*
 * Holds a transaction scope from open() to close() and lets the list of collected errors decide
 * how it finishes. The scope pointer tells whether there is anything to begin or end, so the
 * destructor's close() ends nothing twice.
 */
#include "kzeron/database/kz_session.h"

#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_transaction_scope.h"

namespace kz {

KzSession::KzSession() : KzSession(QSqlDatabase(), true) {}

KzSession::KzSession(const QSqlDatabase &database, bool openTransaction) : m_database(database)
{
    if (!m_database.isValid()) {
        QSqlError error;
        m_database = KzSqlDatabase::getDatabase(error);
        if (error.isValid()) {
            m_errors.append(error);
            return;
        }
    }
    if (openTransaction)
        open();
}

KzSession::~KzSession()
{
    close();
}

KzSession &KzSession::operator+=(const QSqlError &error)
{
    if (error.isValid())
        m_errors.append(error);
    return *this;
}

bool KzSession::open()
{
    if (m_transaction)
        return true;
    // Kept local until the begin has succeeded, so that close() finds only a scope it has to
    // finish.
    auto scope = std::make_unique<KzTransactionScope>(m_database);
    if (scope->beginError().isValid()) {
        m_errors.append(scope->beginError());
        return false;
    }
    m_transaction = std::move(scope);
    return true;
}

bool KzSession::close()
{
    if (!m_transaction)
        return isValid();
    const QSqlError endError = m_transaction->finish(isValid());
    // Dropped even when finish() reports an error; that error then makes the session invalid.
    m_transaction.reset();
    *this += endError;
    return isValid();
}

} // namespace kz
