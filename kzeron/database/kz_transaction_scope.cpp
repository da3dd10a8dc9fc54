/*
 * Lets nested operations on one connection share a single database transaction. Scopes meet in a
 * process-wide table keyed by connection name, whose entry holds the nesting depth, a failure mark
 * and the undo steps. The constructor begins the transaction at depth 0 and otherwise only joins
 * it; finish() lowers the depth, and the scope that began then commits or rolls back for all.
 * Scopes must therefore end in reverse order of opening, with the one that began last.
 */
#include "kzeron/database/kz_transaction_scope.h"

#include "kzeron/database/kz_own_commits.h"
#include "kzeron/database/kz_sqlite_handle.h"

#include <QHash>
#include <QMutex>

#include <utility>
#include <vector>

namespace kz {
namespace {

struct TransactionState
{
    // Goes 0, 1, 2 as an outer and an inner scope open, and back as they finish; 0 means the next
    // scope begins a transaction.
    int depth = 0;
    bool failed = false;
    // What to take back in memory when the transaction rolls back.
    std::vector<std::function<void()>> undoSteps;
};

struct TransactionTable
{
    // Guards the whole table, since connections used on different threads have their entries in
    // the same hash.
    QMutex mutex;
    QHash<QString, TransactionState> states;
};

TransactionTable &transactions()
{
    static TransactionTable table;
    return table;
}

// Runs the steps of a rolled-back transaction, latest first, so that an
// object changed twice ends as it was before the first change.
void runUndoSteps(const std::vector<std::function<void()>> &steps)
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
        (*step)();
}

} // namespace

KzTransactionScope::KzTransactionScope(const QSqlDatabase &database) : m_database(database)
{
    TransactionTable &table = transactions();
    QMutexLocker locker(&table.mutex);
    TransactionState &state = table.states[m_database.connectionName()];
    if (state.depth == 0) {
        if (!m_database.transaction()) {
            m_beginError = m_database.lastError().isValid()
                               ? m_database.lastError()
                               : QSqlError(QStringLiteral("Unable to begin a transaction"), QString(),
                                           QSqlError::TransactionError);
            // Takes away the entry that the lookup above inserted. As m_open stays false, finish()
            // and the destructor then leave the table alone.
            table.states.remove(m_database.connectionName());
            return;
        }
        m_began = true;
        state.failed = false;
    }
    ++state.depth;
    m_open = true;
}

KzTransactionScope::~KzTransactionScope()
{
    if (m_open)
        (void)finish(false); // a scope left without finish() rolls back; no one is left to tell
}

QSqlError KzTransactionScope::finish(bool succeeded)
{
    if (!m_open)
        return QSqlError();
    // Cleared before anything else, so that the destructor or a second finish() does not lower the
    // depth again.
    m_open = false;

    TransactionTable &table = transactions();
    QMutexLocker locker(&table.mutex);
    TransactionState &state = table.states[m_database.connectionName()];
    if (!succeeded)
        state.failed = true;
    --state.depth;
    // A joined scope only leaves its failure mark for the scope that began, and gets no error back
    // even when it reports a failure itself.
    if (!m_began)
        return QSqlError();

    // All that is needed from the entry is taken before remove(), which leaves `state` dangling.
    // For example, an inner finish(false) followed by an outer finish(true) gives othersFailed
    // true and commit false: a roll back that the outer caller is told about.
    const bool othersFailed = state.failed && succeeded;
    const bool commit = !state.failed;
    const std::vector<std::function<void()>> undoSteps = std::move(state.undoSteps);
    table.states.remove(m_database.connectionName());

    if (commit) {
        if (m_database.commit()) {
            locker.unlock();
            KzOwnCommits::settle(m_database);
            return QSqlError();
        }
        // Read before the roll back, which can replace the connection's last error.
        const QSqlError commitError = m_database.lastError();
        m_database.rollback();
        // QMutex is not recursive by default: an undo step that asked isInTransaction() while the
        // lock was held would deadlock.
        locker.unlock();
        runUndoSteps(undoSteps);
        return commitError.isValid() ? commitError
                                     : QSqlError(QStringLiteral("Unable to commit the transaction"),
                                                 QString(), QSqlError::TransactionError);
    }
    m_database.rollback();
    locker.unlock();
    runUndoSteps(undoSteps);
    if (othersFailed)
        return QSqlError(QStringLiteral("The transaction was rolled back"),
                         QStringLiteral("an operation inside it failed"), QSqlError::TransactionError);
    return QSqlError();
}

bool KzTransactionScope::isInTransaction(const QSqlDatabase &database)
{
    TransactionTable &table = transactions();
    QMutexLocker locker(&table.mutex);
    // value() yields a default state of depth 0 for an unknown connection and, unlike operator[],
    // adds no entry.
    return table.states.value(database.connectionName()).depth > 0;
}

bool KzTransactionScope::wasEndedByDatabase(const QSqlDatabase &database)
{
    return isSqliteAutocommit(database) && isInTransaction(database);
}

QSqlError KzTransactionScope::endedTransactionError(const QSqlDatabase &database)
{
    if (!isSqliteAutocommit(database))
        return QSqlError();
    TransactionTable &table = transactions();
    QMutexLocker locker(&table.mutex);
    const auto state = table.states.find(database.connectionName());
    if (state == table.states.end() || state->depth < 1)
        return QSqlError();
    // Makes a later finish(true) of the scope that began take the roll back path instead of
    // committing.
    state->failed = true;
    return QSqlError(QStringLiteral("Unable to run the statement"),
                     QStringLiteral("the transaction of file '%1' was rolled back by the database after a "
                                    "failed statement: nothing more is written")
                         .arg(database.databaseName()),
                     QSqlError::TransactionError);
}

bool KzTransactionScope::onRollback(const QSqlDatabase &database, std::function<void()> undo)
{
    TransactionTable &table = transactions();
    QMutexLocker locker(&table.mutex);
    const auto state = table.states.find(database.connectionName());
    if (state == table.states.end() || state->depth < 1)
        return false;
    state->undoSteps.push_back(std::move(undo));
    return true;
}

} // namespace kz
