#pragma once

#include "kzeron/database/kz_sql_query.h"
#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <memory>

namespace kz {

class KzTransactionScope;

// A transaction scope for a run of data-access operations: the operations use
// its connection, their errors are added to it, and when it ends it commits if
// none failed and rolls back otherwise. Sessions nest: a session opened while
// another runs on the same connection joins its transaction.
class KZERON_EXPORT KzSession
{
public:
    // On the calling thread's default connection.
    KzSession();
    explicit KzSession(const QSqlDatabase &database, bool openTransaction = true);
    ~KzSession();

    KzSession(const KzSession &) = delete;
    KzSession &operator=(const KzSession &) = delete;

    bool isValid() const { return m_errors.isEmpty(); }
    QSqlDatabase *database() { return &m_database; }

    // Records a failed operation's error; a valid error means failure.
    KzSession &operator+=(const QSqlError &error);

    [[nodiscard]] QSqlError firstError() const { return m_errors.isEmpty() ? QSqlError() : m_errors.first(); }
    [[nodiscard]] QSqlError lastError() const { return m_errors.isEmpty() ? QSqlError() : m_errors.last(); }
    QList<QSqlError> allErrors() const { return m_errors; }

    // Updates one object of a mapped class on the session's connection: with
    // relation names, the object in every column with those relations;
    // without, the listed columns (all when empty, or "*" first) narrowed by
    // the user query. A failure is added to the session and returned (so the
    // result may be dropped: the session keeps it). It runs
    // also when the session already holds an error: stopping after the first
    // one is the caller's test of isValid(). The flag is the batch flag of the
    // container forms; one object ignores it. Defined with the data-access
    // templates (core/mapping/data_access_write/kz_dao_session_update.h).
    template <class T>
    QSqlError update(T &object, const KzSqlQuery &query = KzSqlQuery(),
                     const QList<QString> &columns = QList<QString>(),
                     const QList<QString> &relations = QList<QString>(), bool = false);

    // Begins (or joins) the transaction, when the session has none running.
    bool open();
    // Ends the transaction: commit without errors, roll back otherwise. An
    // error of the end itself is recorded.
    bool close();

private:
    QSqlDatabase m_database;
    std::unique_ptr<KzTransactionScope> m_transaction;
    QList<QSqlError> m_errors;
};

} // namespace kz
