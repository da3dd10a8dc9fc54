/*
 * Carries one database operation from opening its connection to its trace line, with SQL from a
 * builder and an optional user query. init comes first; then a statement is taken from the cache
 * or prepared, bound and run, its rows are read, and finish or the destructor ends the
 * transaction. The steps share one error, of which the first recorded is kept, and prepare, exec
 * and execDirect run nothing once isValid() fails. While m_statementSql holds a text, m_query is
 * owed back to the statement cache, so replacing it starts with releaseStatement.
 */
#include "kzeron/dao/jz_dao_helper.h"

#include "kzeron/dao/jz_sql_query_builder.h"
#include "kzeron/dao/kz_sql_relation_linked.h"
#include "kzeron/database/kz_file_fault.h"
#include "kzeron/database/kz_inserted_ids.h"
#include "kzeron/database/kz_own_commits.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sqlite_handle.h"
#include "kzeron/database/kz_sqlite_unsigned.h"
#include "kzeron/database/kz_statement_cache.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_invalid_value_x.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QtDebug>

#include <utility>

namespace kz::dao::detail {
namespace {

const char *const sqliteReadOnlyOption = "QSQLITE_OPEN_READONLY";

// The user query of the operations that take none.
const KzSqlQuery &emptyQuery()
{
    // Static, because kzQuery hands out a reference to it that must outlive the call.
    static const KzSqlQuery empty;
    return empty;
}

// The text of a database error: what the database said, else what the driver said.
QString causeText(const QSqlError &cause)
{
    return cause.databaseText().isEmpty() ? cause.driverText() : cause.databaseText();
}

// Whether every bound value is a list of the same length: one set of values
// per row of a batch.
bool holdsBatchValues(const QVariantList &values)
{
    // -1 means that no list has been seen yet. Lists of 2 and 2 items pass, 2 and 1 fail; no
    // values at all leave -1 and empty lists leave 0, and both are refused by the last test.
    qsizetype rows = -1;
    for (const QVariant &value : values) {
        if (value.metaType().id() != QMetaType::QVariantList)
            return false;
        const qsizetype count = value.toList().count();
        if (rows >= 0 && count != rows)
            return false;
        rows = count;
    }
    return rows > 0;
}

} // namespace

JzDao_Helper::JzDao_Helper(JzSqlQueryBuilder *builder, const KzSqlQuery *userQuery)
    : m_builder(builder),
      m_userQuery(userQuery),
      m_timed(KzSqlDatabase::getSingleton()->getTraceSqlQuery())
{
    m_total.start();
}

JzDao_Helper::~JzDao_Helper()
{
    // The order matters: the statement goes back to the cache before its transaction ends, and the
    // trace is written last so that its total time includes ending the transaction. After finish()
    // the call to endTransaction does nothing.
    releaseStatement();
    endTransaction();
    KzOwnCommits::settle(m_database);
    writeTrace();
}

void JzDao_Helper::init(QSqlDatabase *database, const QString &context)
{
    // Set before anything can fail, since record puts the context into the text of the error it
    // keeps.
    m_context = context;
    if (m_builder) {
        m_builder->init();
        m_builder->setDaoHelper(this);
    }
    if (!connect(database))
        return;
    m_query = QSqlQuery(m_database);
    // Rows are read once, in order: the driver keeps no copy of the rows read.
    m_query.setForwardOnly(true);
    // An invalid user query is recorded here, so the operation stops at the isValid() test of
    // prepare or exec before any SQL reaches the database.
    if (m_userQuery && !m_userQuery->isValid())
        record(m_userQuery->getError());
}

bool JzDao_Helper::connect(QSqlDatabase *database)
{
    QSqlError cause;
    if (database) {
        // Remembered for transaction(), which begins none on a connection that the caller passed
        // in.
        m_databaseGiven = true;
        m_database = *database;
        if (!m_database.isValid())
            cause = QSqlError(QString(), QStringLiteral("the connection is not valid"),
                              QSqlError::ConnectionError);
        else if (!m_database.isOpen() && !m_database.open())
            cause = m_database.lastError();
    } else {
        m_database = KzSqlDatabase::getDatabase(cause);
    }
    if (!cause.isValid())
        return true;
    record(QSqlError(QStringLiteral("Unable to open the database"), causeText(cause),
                     QSqlError::ConnectionError, cause.nativeErrorCode()));
    return false;
}

const KzSqlQuery &JzDao_Helper::kzQuery() const
{
    return m_userQuery ? *m_userQuery : emptyQuery();
}

void JzDao_Helper::noteInsertedId(qlonglong id)
{
    if (!m_builder)
        return;
    // The slot is looked up for the first id and then reused, so a helper that inserts many rows
    // does one lookup. It is tied to the builder's table at that moment.
    if (!m_insertedIds)
        m_insertedIds = KzInsertedIds::slotOf(database(), m_builder->table());
    KzInsertedIds::note(m_insertedIds, id);
}

JzDataMember *JzDao_Helper::getDataId() const
{
    return m_builder ? m_builder->getDataId() : nullptr;
}

QSqlError JzDao_Helper::record(const QSqlError &error)
{
    // Later errors are dropped, since they tend to follow from the first; the return value is
    // therefore the first error, not necessarily the one passed in. With the context "insert", the
    // driver text "No data" becomes "No data (insert)".
    if (error.isValid() && !m_error.isValid()) {
        const QString step = m_context.isEmpty()
                                 ? error.driverText()
                                 : error.driverText() + QStringLiteral(" (") + m_context
                                       + QLatin1Char(')');
        // A fault of the file is told as such, with the file's name.
        const QString fault = fileFault(error, m_database);
        m_error = QSqlError(step, fault.isEmpty() ? error.databaseText() : fault, error.type(),
                            error.nativeErrorCode());
    }
    return m_error;
}

QSqlError JzDao_Helper::recordOwn(const QString &message, const QString &detail,
                                  QSqlError::ErrorType type)
{
    return record(QSqlError(message, detail, type));
}

QSqlError JzDao_Helper::errInvalidId()
{
    return recordOwn(QStringLiteral("Invalid id"), QStringLiteral("the object's id is not a valid key"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errEmpty()
{
    return recordOwn(QStringLiteral("Empty statement"),
                     QStringLiteral("no statement could be built for the class"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errFailed(bool prepare)
{
    const QString step = prepare ? QStringLiteral("Unable to prepare the statement")
                                 : QStringLiteral("Unable to execute the statement");
    // runStatement and runBatch can give up before the driver is called, on an empty text or a
    // malformed batch. The query then holds no error, and the reason they left in m_runFailure is
    // told instead.
    const QSqlError cause = m_query.lastError();
    if (!cause.isValid())
        return recordOwn(step, m_runFailure, QSqlError::StatementError);
    return record(QSqlError(step, causeText(cause), cause.type(), cause.nativeErrorCode()));
}

bool JzDao_Helper::nextRecord()
{
    // False means either the end of the rows or a failed read. A caller must look at the recorded
    // error after its loop to tell a complete result from one cut short.
    if (m_query.next())
        return true;
    const QSqlError cause = m_query.lastError();
    if (cause.isValid())
        record(QSqlError(QStringLiteral("Unable to read a row"),
                         QStringLiteral("file '") + m_database.databaseName() + QStringLiteral("': ")
                             + causeText(cause),
                         cause.type(), cause.nativeErrorCode()));
    return false;
}

QSqlError JzDao_Helper::errNoData()
{
    return recordOwn(QStringLiteral("No data"), QStringLiteral("the statement returned no row"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errInvalidRelation()
{
    return recordOwn(QStringLiteral("Invalid relation"),
                     QStringLiteral("a relation name is not a relation of the class"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errReadOnly()
{
    return recordOwn(QStringLiteral("Read-only database"),
                     readOnlyFileText(m_database.databaseName()) + QStringLiteral(": nothing was written"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errReadOnlyClass()
{
    const JzClass *owner = m_builder && m_builder->getDataMemberX() ? m_builder->getDataMemberX()->getClass() : nullptr;
    return recordOwn(QStringLiteral("Read-only class"),
                     QStringLiteral("the class '") + (owner ? owner->getKey() : QString())
                         + QStringLiteral("' is read only: nothing was written"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::refuseReadOnlyWrite(const QString &write)
{
    const bool readOnly = isReadOnly();
    if (!readOnly && !isReadOnlyClass())
        return QSqlError();
    // record names the operation by m_context, so the refused write's name stands in while the
    // error is made, and the helper's own context is put back afterwards. If an error was already
    // recorded, that earlier one is returned.
    const QString own = std::exchange(m_context, write);
    const QSqlError refused = readOnly ? errReadOnly() : errReadOnlyClass();
    m_context = own;
    return refused;
}

QSqlError JzDao_Helper::updateError(const QSqlError &error)
{
    // Unlike record, this keeps the error exactly as given, with no context added and no check for
    // a file fault.
    if (error.isValid() && !m_error.isValid())
        m_error = error;
    return m_error;
}

void JzDao_Helper::addInvalidValues(const KzInvalidValueX &failures)
{
    if (failures.isEmpty())
        return;
    // All failures go into one error, one line each, because record would keep just the first if
    // they were recorded separately. A failure "too long" at path "address.city" gives "- too long
    // (address.city)"; an empty path leaves out the brackets.
    QStringList lines;
    for (const KzInvalidValue &failure : failures.getList()) {
        const QString path = failure.getPath();
        lines.append(QStringLiteral("- ") + failure.getMessage()
                     + (path.isEmpty() ? QString() : QStringLiteral(" (") + path + QLatin1Char(')')));
    }
    recordOwn(QStringLiteral("Invalid object"), lines.join(QLatin1Char('\n')),
              QSqlError::StatementError);
}

QSqlError JzDao_Helper::errNoRowUpdated()
{
    return recordOwn(QStringLiteral("No row updated"),
                     QStringLiteral("no row has the object's id or matches the query"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errUnboundValues()
{
    return recordOwn(QStringLiteral("Unable to bind the values"),
                     QStringLiteral("values are bound only to a prepared statement: nothing ran"),
                     QSqlError::StatementError);
}

QSqlError JzDao_Helper::errUnreadValue(const QString &what, const QString &cause)
{
    QString detail = what + QStringLiteral(", file '") + m_database.databaseName() + QLatin1Char('\'');
    if (!cause.isEmpty())
        detail += QStringLiteral(": ") + cause;
    return recordOwn(QStringLiteral("Unable to read a stored value"), detail,
                     QSqlError::StatementError);
}

bool JzDao_Helper::isReadOnly() const
{
    return KzSqlDatabase::getSingleton()->isReadOnly()
           || m_database.connectOptions().contains(QLatin1String(sqliteReadOnlyOption));
}

bool JzDao_Helper::isReadOnlyClass() const
{
    const JzClass *owner = m_builder && m_builder->getDataMemberX() ? m_builder->getDataMemberX()->getClass() : nullptr;
    return owner && owner->isDaoReadOnly();
}

bool JzDao_Helper::transaction()
{
    if (m_databaseGiven || !m_database.isOpen())
        return false;
    // A second call joins the transaction already begun, so steps of one operation may each ask
    // for it. A false result records no error: the caller can still run its statements.
    if (m_transaction)
        return true;
    auto scope = std::make_unique<KzTransactionScope>(m_database);
    // A transaction that cannot begin leaves the statements to run on their
    // own; with SQLite that happens when one runs already outside any scope.
    if (scope->beginError().isValid())
        return false;
    m_transaction = std::move(scope);
    return true;
}

QSqlError JzDao_Helper::finish()
{
    // Must run before m_error is read, because a transaction that fails to end records its own
    // error, which the caller would otherwise not see.
    endTransaction();
    return m_error;
}

void JzDao_Helper::endTransaction()
{
    if (!m_transaction)
        return;
    // The scope is told whether the operation is still without error, so a failure has to be
    // recorded before this point to count. The scope is then dropped, which makes a second call
    // harmless.
    const QSqlError endError = m_transaction->finish(isValid());
    m_transaction.reset();
    if (!endError.isValid())
        return;
    record(QSqlError(QStringLiteral("Unable to end the transaction"), causeText(endError),
                     QSqlError::TransactionError, endError.nativeErrorCode()));
    qWarning("[Kzeron] %s", m_error.text().toLocal8Bit().constData());
}

bool JzDao_Helper::prepare(QString &sql)
{
    if (!isValid())
        return false;
    // Kept before preparing, so that the trace also shows a statement that failed to prepare.
    m_lastSql = sql;
    m_prepared = prepareStatement(sql);
    return m_prepared;
}

bool JzDao_Helper::prepareStatement(const QString &sql)
{
    // m_query is about to be overwritten, so the statement it holds goes back to the cache first.
    releaseStatement();
    if (!KzStatementCache::take(m_database, sql, m_query)) {
        m_query = QSqlQuery(m_database);
        // Qt wants forward-only mode chosen before the statement is prepared.
        m_query.setForwardOnly(true);
        if (!m_query.prepare(sql))
            return false;
        m_preparedAnew = true;
    }
    // Set on success alone: after a failed prepare the text stays null, and releaseStatement does
    // not put the broken query into the cache.
    m_statementSql = sql;
    return true;
}

void JzDao_Helper::releaseStatement()
{
    // Null, rather than empty, marks that nothing is owed to the cache, which also makes repeated
    // calls do nothing.
    if (m_statementSql.isNull())
        return;
    KzStatementCache::giveBack(m_database, m_statementSql, m_query);
    m_statementSql = QString();
}

bool JzDao_Helper::exec(bool prepared)
{
    if (!isValid() || !runsInItsTransaction())
        return false;
    // Cleared for each run so that changedEveryRow does not judge this statement by an earlier
    // batch.
    m_ranBatch = false;
    // With true, the values must already be bound to m_query by the caller. With false, a prepared
    // batch is run row by row; otherwise the builder's current SQL is prepared and run here.
    if (prepared) {
        fitUnsignedValuesForSqlite(m_query);
        return m_query.exec();
    }
    if (m_prepared && m_useExecBatch)
        return runBatch();
    return runStatement(m_builder ? m_builder->getSqlQuery() : QString());
}

bool JzDao_Helper::execDirect(const QString &sql)
{
    if (!isValid() || !runsInItsTransaction())
        return false;
    // After this m_statementSql is null, so the one-off query made below is never given to the
    // cache.
    releaseStatement();
    m_lastSql = sql;
    m_query = QSqlQuery(m_database);
    m_query.setForwardOnly(true);
    return m_query.exec(sql);
}

bool JzDao_Helper::runsInItsTransaction()
{
    // Only a connection that SQLite put back to autocommit can have lost its
    // transaction: the usual statement, inside one, makes no error object.
    if (!isSqliteAutocommit(m_database))
        return true;
    // Autocommit by itself is no fault, as a statement may run outside any transaction. Just an
    // error from the scope stops it, and once recorded it also stops the statements that follow.
    const QSqlError ended = KzTransactionScope::endedTransactionError(m_database);
    if (!ended.isValid())
        return true;
    record(ended);
    return false;
}

bool JzDao_Helper::runStatement(const QString &sql)
{
    m_lastSql = sql;
    if (sql.trimmed().isEmpty()) {
        m_runFailure = QStringLiteral("there is no statement to run");
        return false;
    }
    if (!prepareStatement(sql))
        return false;
    // Values can be bound only after the statement is prepared, and the unsigned values are fitted
    // after that because they must be in the query by then.
    if (m_bindUserQuery)
        resolveQuery();
    fitUnsignedValuesForSqlite(m_query);
    return m_query.exec();
}

bool JzDao_Helper::runBatch()
{
    // A driver without batches runs the statement once per row of the lists;
    // single values would make it run nothing and still report success.
    if (!holdsBatchValues(m_query.boundValues())) {
        m_runFailure = QStringLiteral("the batch holds no list of values per placeholder");
        return false;
    }
    // Runs the statement once per row of the lists, as the driver would (it
    // has no batch of its own), to see what each run changed.
    const QVariantList columns = m_query.boundValues();
    // The check above guarantees a first column and equal lengths, so the lookups by row below
    // stay in range.
    const qsizetype rows = columns.first().toList().count();
    m_ranBatch = true;
    m_batchMissedRow = false;
    for (qsizetype row = 0; row < rows; ++row) {
        // The lists are read from the copy in columns, since each bindValue replaces the list the
        // query held. Columns [1, 2] and ["a", "b"] run as (1, "a"), then (2, "b"). A failed run
        // ends the loop with the earlier rows already executed.
        for (qsizetype column = 0; column < columns.size(); ++column)
            m_query.bindValue(static_cast<int>(column), columns.at(column).toList().at(row));
        fitUnsignedValuesForSqlite(m_query);
        if (!m_query.exec())
            return false;
        if (m_query.numRowsAffected() < 1)
            m_batchMissedRow = true;
    }
    return true;
}

bool JzDao_Helper::changedEveryRow() const
{
    // For a batch, numRowsAffected would tell of the last row alone, hence the flag gathered over
    // all runs. An unknown count, -1 in Qt, is taken as no row changed in both cases.
    return m_ranBatch ? !m_batchMissedRow : m_query.numRowsAffected() > 0;
}

QVariant JzDao_Helper::getIdFromQuery(int index) const
{
    const JzDataMember *id = getDataId();
    if (!id)
        return QVariant();
    // Relies on the id's columns coming first in the row. For a two-column id holding 7 and "x",
    // index 1 gives "x", index 2 an invalid variant, and a negative index the list (7, "x"). A
    // single-column id gives its plain value, not a list.
    const int columns = id->getNameCount();
    if (index >= 0)
        return index < columns ? m_query.value(index) : QVariant();
    if (columns == 1)
        return m_query.value(0);
    QVariantList values;
    values.reserve(columns);
    for (int column = 0; column < columns; ++column)
        values.append(m_query.value(column));
    return values;
}

bool JzDao_Helper::updateSqlRelationX(const QList<QString> &names)
{
    // Dropped first, so that after a failure no relations of an earlier call remain in use.
    m_relationLinked.reset();
    if (!m_builder)
        return false;
    bool resolved = false;
    m_relationLinked = KzSqlRelationLinked::getHierarchy(m_builder->getDataMemberX(), names, resolved);
    if (!resolved || !m_relationLinked) {
        m_relationLinked.reset();
        return false;
    }
    // The relation forms of the builders key their cached statements by it.
    m_builder->setHashRelation(m_relationLinked->getHashRelation());
    return true;
}

bool JzDao_Helper::getCartesianProduct() const
{
    return m_relationLinked && m_relationLinked->getCartesianProduct();
}

void JzDao_Helper::addQuery(bool resolve)
{
    if (!m_builder || m_queryAdded || !m_userQuery || m_userQuery->isEmpty())
        return;
    const KzSqlNameScope names(m_database.driver());
    m_builder->setSqlQuery(m_builder->getSqlQuery() + QLatin1Char(' ') + m_userQuery->query(),
                           QString());
    // The text is appended to the builder's SQL, so a second call would append it twice without
    // this flag. No statement is prepared yet: resolve is just noted, and runStatement binds the
    // query's values later.
    m_queryAdded = true;
    m_bindUserQuery = resolve;
}

void JzDao_Helper::resolveQuery()
{
    if (m_userQuery)
        m_userQuery->resolve(m_query);
}

bool JzDao_Helper::hasFeature(QSqlDriver::DriverFeature feature) const
{
    const QSqlDriver *driver = m_database.driver();
    return driver && driver->hasFeature(feature);
}

void JzDao_Helper::timerStart(timer_type kind)
{
    if (m_timed)
        m_timers.at(kind).running.start();
}

void JzDao_Helper::timerElapsed(timer_type kind)
{
    // A timer that was never started is not valid, so nothing is added when timing is off. Sums
    // are kept in nanoseconds: 1000 reads of 0.4 ms show as 400 ms, where rounding each to whole
    // milliseconds would give 0.
    Timer &timer = m_timers.at(kind);
    if (!timer.running.isValid())
        return;
    timer.elapsedNs += timer.running.nsecsElapsed();
    timer.running.invalidate();
}

void JzDao_Helper::writeTrace() const
{
    // The setting is read again here, while the timers follow its value at construction: if
    // tracing is switched on in between, the line appears with 0 ms for each step. The SQL is the
    // last argument filled in, so a "%1" inside it is not taken for a placeholder.
    if (m_quiet || m_lastSql.isEmpty() || !KzSqlDatabase::getSingleton()->getTraceSqlQuery())
        return;
    // The statement text only: bound values never reach the log.
    const QString line = QStringLiteral("%1 (%2 ms: build %3 ms, bind %4 ms, read %5 ms%6%7) : %8")
                             .arg(m_context)
                             .arg(m_total.elapsed())
                             .arg(m_timers.at(timer_build).elapsedNs / 1000000)
                             .arg(m_timers.at(timer_bind).elapsedNs / 1000000)
                             .arg(m_timers.at(timer_read).elapsedNs / 1000000)
                             .arg(m_preparedAnew ? QStringLiteral(", prepared") : QString())
                             .arg(isValid() ? QString() : QStringLiteral(", failed"))
                             .arg(m_lastSql);
    qDebug("[Kzeron] %s", line.toLocal8Bit().constData());
}

} // namespace kz::dao::detail
