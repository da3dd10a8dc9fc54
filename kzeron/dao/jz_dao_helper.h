#pragma once

#include "kzeron/database/kz_inserted_ids.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/support/kzeron_export.h"

#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>

namespace kz {

class JzDataMember;
class JzSqlGenerator;
class JzSqlQueryBuilder;
class KzInvalidValueX;
class KzSqlRelationLinked;
class KzTransactionScope;

namespace dao::detail {

// The state of one data-access operation: its connection, its transaction,
// its statement and builder, the user query, the first error recorded and the
// timers. An operation makes one on its stack, hands it a new builder, calls
// init, stops at the first error the helper holds and returns a copy of
// error(); destroying the helper ends the transaction it began and frees the
// builder.
class KZERON_EXPORT JzDao_Helper
{
public:
    // What the timers measure.
    enum timer_type { timer_read = 6, timer_bind = 7, timer_build = 8 };

    // Takes over the builder (null only for a user query run alone); the user
    // query stays the caller's and must outlive the helper.
    JzDao_Helper(JzSqlQueryBuilder *builder, const KzSqlQuery *userQuery);
    virtual ~JzDao_Helper();

    JzDao_Helper(const JzDao_Helper &) = delete;
    JzDao_Helper &operator=(const JzDao_Helper &) = delete;

    // Resolves the connection (null: the default connection of the database
    // setting), makes the builder ready and becomes its helper. Records an
    // error when no open connection can be had or the user query was refused.
    void init(QSqlDatabase *database, const QString &context);

    bool isValid() const { return !m_error.isValid(); }
    // The first error recorded; invalid while none is.
    const QSqlError &error() const { return m_error; }
    QString getContext() const { return m_context; }

    JzSqlQueryBuilder &builder() { return *m_builder; }
    QSqlQuery &query() { return m_query; }
    QSqlDatabase &database() { return m_database; }
    // The user query, or an empty one when the operation has none.
    const KzSqlQuery &kzQuery() const;
    // The id member of the builder's class, or null.
    JzDataMember *getDataId() const;

    // Each records its error unless one is already recorded, and returns the
    // error the helper holds: the first one wins. The helper keeps the error
    // for finish(), so these results may be dropped (no [[nodiscard]]).
    QSqlError errInvalidId();
    QSqlError errEmpty();
    QSqlError errFailed(bool prepare);
    QSqlError errNoData();
    QSqlError errInvalidRelation();
    QSqlError errReadOnly();
    QSqlError errReadOnlyClass();
    // Refuses a write on a read-only connection or of a read-only class,
    // recording the error under the write's own name (`write`) rather than
    // the helper's context; invalid when the write may run.
    QSqlError refuseReadOnlyWrite(const QString &write);
    QSqlError errNoRowUpdated();
    QSqlError errUnboundValues();
    // A stored value that its member could not take: `what` names the class,
    // the member and the row, the error adds the file and then the cause.
    QSqlError errUnreadValue(const QString &what, const QString &cause);
    // Records a valid error (a nested operation's result); an invalid one
    // changes nothing.
    QSqlError updateError(const QSqlError &error);
    // Turns validation failures into the helper's error.
    void addInvalidValues(const KzInvalidValueX &failures);

    // True when the database setting is read-only or the connection was
    // opened read-only: every write must be refused before it runs.
    bool isReadOnly() const;
    // True when the class the statement is built for is a read-only class.
    bool isReadOnlyClass() const;

    // Without a database given to init, takes part in a transaction on the
    // connection: begins one, or joins the one that an outer session or
    // operation runs. The helper's end commits what it began when no error
    // is recorded, and rolls back otherwise; a joined transaction is marked
    // failed instead and ended by its owner. With a database given, the
    // caller owns the transaction and nothing happens.
    bool transaction();
    // Ends the helper's transaction now, records a failed commit, and
    // returns the error the helper holds. An operation that returns this
    // instead of a copy of error() cannot report success for a lost commit.
    [[nodiscard]] QSqlError finish();
    // The helper runs no statement of its own: it writes no trace line.
    void quiet() { m_quiet = true; }

    // Prepares the helper's query, or takes the statement of the same text
    // kept prepared on the connection; false on failure (then
    // errFailed(true)). The statement is kept again when the helper prepares
    // another one or ends, unless it failed.
    [[nodiscard]] bool prepare(QString &sql);
    // True: runs the prepared statement with the values just bound. False:
    // after a loop with the batch flag, runs the prepared statement once per
    // row of the bound value lists (one list per placeholder); otherwise runs
    // the builder's statement, with the values of a user query added by
    // addQuery(true). False on failure (then errFailed(false)). Nothing runs
    // once an error is recorded.
    [[nodiscard]] bool exec(bool prepared);
    // Runs a text as it stands, unprepared; false on failure (then
    // errFailed(false)). Nothing runs once an error is recorded.
    [[nodiscard]] bool execDirect(const QString &sql);
    // Moves to the next row of the result. False at its end, and on a read
    // error, which is then recorded naming the file: a damaged file never
    // reads as fewer rows.
    bool nextRecord();
    // Whether the last run changed a row; after a batch, whether each of its
    // runs did.
    bool changedEveryRow() const;
    // Column `index` of the id in the current row (fetch statements put the id
    // columns first); -1 the whole id: its one value, or the list of the
    // values of its columns.
    QVariant getIdFromQuery(int index) const;

    // Appends a non-empty user query to the builder's statement (never
    // cached). With resolve, the helper binds its values when it runs the
    // statement; otherwise the operation binds them with resolveQuery().
    void addQuery(bool resolve);
    void resolveQuery();

    // Makes the relation tree of the names ("*", "key", "key->key->*"); false,
    // with no tree, when a name is no relation of its class.
    bool updateSqlRelationX(const QList<QString> &names);
    KzSqlRelationLinked *getSqlRelationLinked() const { return m_relationLinked.get(); }
    // Whether the joined relations can give several rows per object.
    bool getCartesianProduct() const;

    void setUseExecBatch(bool batch) { m_useExecBatch = batch; }
    bool getUseExecBatch() const { return m_useExecBatch; }
    void setSqlColumns(const QList<QString> &columns) { m_sqlColumns = columns; }
    const QList<QString> &getSqlColumns() const { return m_sqlColumns; }
    bool hasFeature(QSqlDriver::DriverFeature feature) const;
    // This system sets no SQL generator: the operations' hooks never run.
    JzSqlGenerator *getSqlGenerator() const { return nullptr; }
    // The user queries of this system never ask to see soft-deleted rows, so
    // no statement differs by it.
    QString getIgnoreSoftDeleteHash() const { return QString(); }

    // Timers: every start is matched by an elapsed of the same kind. They
    // only feed the SQL trace, so they measure nothing while the trace is off
    // (as it was when the helper was made): no clock is read on every row.
    void timerStart(timer_type kind);
    void timerElapsed(timer_type kind);

    // Defined with the typed helpers (core/mapping/data_access/kz_dao_helper.h).
    template <class T>
    bool isValidPrimaryKey(const T &object);
    template <class T>
    void updateLastInsertId(T &object);
    // Notes the id an insert gave the builder's table (see KzInsertedIds).
    void noteInsertedId(qlonglong id);
    template <class C>
    bool validateInstance(C &container);

private:
    struct Timer
    {
        QElapsedTimer running;
        // Summed in nanoseconds: the steps of one row last less than a millisecond.
        qint64 elapsedNs = 0;
    };

    // Both keep the error in the helper, like the err*() calls above.
    QSqlError record(const QSqlError &error);
    QSqlError recordOwn(const QString &message, const QString &detail, QSqlError::ErrorType type);
    bool connect(QSqlDatabase *database);
    bool prepareStatement(const QString &sql);
    void releaseStatement();
    bool runStatement(const QString &sql);
    // False, with the error recorded, when the statement would belong to a
    // transaction that the database ended after a failure: it would run on
    // its own.
    bool runsInItsTransaction();
    bool runBatch();
    void endTransaction();
    void writeTrace() const;

    std::unique_ptr<JzSqlQueryBuilder> m_builder;
    const KzSqlQuery *m_userQuery;
    QString m_context;
    QSqlDatabase m_database;
    bool m_databaseGiven = false;
    QSqlQuery m_query;
    std::unique_ptr<KzTransactionScope> m_transaction;
    std::shared_ptr<KzSqlRelationLinked> m_relationLinked;
    QSqlError m_error;
    QString m_runFailure;
    QString m_lastSql;
    // Where the ids inserted into the builder's table are noted; found at the first.
    KzInsertedIds::Slot *m_insertedIds = nullptr;
    // The text of the statement the helper holds prepared; null when none.
    QString m_statementSql;
    // Whether the helper prepared a statement itself, none being kept for
    // its text: the trace says so.
    bool m_preparedAnew = false;
    bool m_prepared = false;
    bool m_queryAdded = false;
    bool m_bindUserQuery = false;
    bool m_useExecBatch = false;
    bool m_ranBatch = false;
    bool m_batchMissedRow = false;
    bool m_quiet = false;
    bool m_timed = false;
    QList<QString> m_sqlColumns;
    QElapsedTimer m_total;
    std::array<Timer, timer_build + 1> m_timers;
};

} // namespace dao::detail
} // namespace kz
