#pragma once

#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/data_access_write/kz_dao_write_triggers.h"
#include "core/mapping/statements/kz_sql_query_builder_write.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sqlite_statement.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QSqlError>
#include <QSqlQuery>

#include <map>
#include <memory>

namespace kz::dao {

// Writes many new rows of mapped class T on an SQLite connection, for a run
// that saves objects it has just made and checked (an import): the insert is
// prepared once and bound by position straight into SQLite. Each row holds
// what the insert of that object stores (the same columns, values and
// before-insert triggers), without validation, and without reading its id
// back: the run gives ids up front (assignId), so that rows can name rows
// not written yet. Meant for one transaction, which the owner rolls back
// after any failure: a failed statement may leave the rows it wrote before
// the failing one until then (so SQLite keeps no statement journal for the
// many-row inserts), and a rolled-back run gives the objects their earlier
// ids back. Not valid on another driver.
template <class T>
class KzDao_RowInsert
{
public:
    explicit KzDao_RowInsert(const QSqlDatabase &database)
        : m_database(database), m_helper(new KzSqlQueryBuilder_Insert<T>(), nullptr)
    {
        m_helper.init(&m_database, QStringLiteral("insert"));
        if (!m_helper.isValid()) {
            m_error = m_helper.error();
            return;
        }
        const QString sql = failingWithoutTakingBack(m_helper.builder().buildSql(QList<QString>(), nullptr).getSqlQuery());
        m_statement = std::make_unique<KzSqliteStatement>(m_database, sql);
        if (!m_statement->isValid())
            m_error = m_statement->error();
        else
            readNextId();
    }

    KzDao_RowInsert(const KzDao_RowInsert &) = delete;
    KzDao_RowInsert &operator=(const KzDao_RowInsert &) = delete;

    bool isValid() const { return !m_error.isValid(); }
    [[nodiscard]] QSqlError error() const { return m_error; }

    // Gives a new object the id that the table's next row gets (one more than
    // any id the table held or holds, as SQLite numbers an auto-increment
    // row), when its class numbers its rows; false otherwise.
    bool assignId(T &object)
    {
        JzDataMember *id = m_helper.getDataId();
        if (!isValid() || m_nextId <= 0 || !id || !id->getAutoIncrement())
            return false;
        const QVariant before = id->toVariant(&object, -1, cvt::context::e_ctx_database);
        // A number, which every auto-increment id member takes.
        (void)id->fromVariant(&object, QVariant(m_nextId), -1, cvt::context::e_ctx_database);
        m_lastId = m_nextId++;
        KzTransactionScope::onRollback(m_database, detail::restoreIdStep(id, object, before));
        return true;
    }

    // Notes the last id given as the table's (see KzInsertedIds), for the
    // saves that follow the run in its transaction. The owner notes after
    // each save it wrote: a writer that goes later than another writer of
    // the same table must not note its older id again.
    void noteIds()
    {
        if (m_lastId > 0)
            m_helper.noteInsertedId(m_lastId);
    }

    // Writes the object's row. An invalid error means success; a failure
    // names the statement and carries SQLite's message.
    [[nodiscard]] QSqlError insert(T &object) { return insert(QList<T *>{&object}); }

    // Writes the objects' rows, in that order, by one statement when the
    // insert takes that form (one per row otherwise). After a failure the
    // transaction must be rolled back (see the class).
    [[nodiscard]] QSqlError insert(const QList<T *> &objects)
    {
        if (!isValid())
            return m_error;
        if (objects.isEmpty())
            return QSqlError();
        KzSqliteStatement *statement = statementFor(static_cast<int>(objects.size()));
        if (!statement) {
            for (T *object : objects) {
                if (const QSqlError error = insert(*object); error.isValid())
                    return error;
            }
            return QSqlError();
        }
        for (T *object : objects) {
            detail::KzDao_Triggers<T>::beforeInsert(m_helper, *object);
            if (!m_helper.isValid())
                return m_helper.error();
        }
        const int perRow = m_statement->parameterCount();
        int offset = 0;
        for (T *object : objects) {
            if (const QSqlError error = bindRow(*statement, *object, offset); error.isValid())
                return error;
            offset += perRow;
        }
        const bool ran = !statement->run().isValid();
        // In the form of the data-access trace: the statement text only.
        if (KzSqlDatabase::getSingleton()->getTraceSqlQuery())
            qDebug("[Kzeron] insert (row writer, %d rows%s) : %s", static_cast<int>(objects.size()),
                   ran ? "" : ", failed", qPrintable(statement->sql()));
        if (!ran)
            return failed(*statement);
        for (T *object : objects)
            detail::KzDao_Triggers<T>::afterInsert(m_helper, *object);
        return m_helper.isValid() ? QSqlError() : m_helper.error();
    }

private:
    // The insert with the conflict clause FAIL: a constraint that fails ends
    // the statement and keeps its earlier rows, which the run's rollback
    // takes back, where the default ABORT makes SQLite journal every
    // many-row statement to take back its own rows.
    static QString failingWithoutTakingBack(const QString &insert)
    {
        static const QLatin1String plain("INSERT INTO ");
        if (!insert.startsWith(plain, Qt::CaseInsensitive))
            return insert;
        return QStringLiteral("INSERT OR FAIL INTO ") + insert.mid(plain.size());
    }

    // The statement of that many rows: the one-row insert, or one made from
    // it and kept for the run; null when the insert has no many-row form.
    KzSqliteStatement *statementFor(int rows)
    {
        if (rows == 1)
            return m_statement.get();
        auto &made = m_manyRows[rows];
        if (!made) {
            const QString sql = KzSqliteStatement::manyRowsInsert(*m_statement, rows);
            if (sql.isEmpty())
                return nullptr;
            made = std::make_unique<KzSqliteStatement>(m_database, sql);
        }
        return made->isValid() ? made.get() : nullptr;
    }

    // Binds one object's values from the position after `offset`, in the
    // order of the one-row insert's parameters, each as it is listed. The
    // values of every object of the class are listed for the same columns:
    // their positions are looked up once, at the first object.
    [[nodiscard]] QSqlError bindRow(KzSqliteStatement &statement, T &object, int offset)
    {
        if (!m_placed)
            placeValues(object);
        qsizetype listed = 0;
        bool bound = true;
        const JzDataMember::type_value_listing listing = [&](const QString &, const QVariant &value) {
            const int position = listed < m_positions.size() ? m_positions.at(listed) : 0;
            ++listed;
            if (bound && position > 0)
                bound = statement.bind(offset + position, value);
        };
        JzSqlQueryBuilder::listValues_Insert(&object, m_helper.builder(), listing);
        if (!bound)
            return failed(statement);
        if (listed != m_positions.size())
            return QSqlError(QStringLiteral("Unable to insert a row into '%1'").arg(m_helper.builder().table()),
                             QStringLiteral("the object gives %1 values for the %2 columns of its class")
                                 .arg(listed)
                                 .arg(m_positions.size()),
                             QSqlError::StatementError);
        return QSqlError();
    }

    // The positions of the class's placeholders in the one-row insert.
    void placeValues(T &object)
    {
        QList<QString> placeholders;
        QList<QVariant> values;
        JzSqlQueryBuilder::resolveValues_Insert(&object, m_helper.builder(), placeholders, values);
        m_positions.clear();
        for (const QString &placeholder : std::as_const(placeholders))
            m_positions.append(m_statement->parameterIndex(placeholder));
        m_placed = true;
    }

    [[nodiscard]] QSqlError failed(const KzSqliteStatement &statement)
    {
        const QSqlError cause = statement.error();
        return QSqlError(QStringLiteral("Unable to insert a row into '%1'").arg(m_helper.builder().table()),
                         cause.databaseText(), QSqlError::StatementError, cause.nativeErrorCode());
    }

    // One more than the highest id the table holds or, for an auto-increment
    // table, ever held (its sequence). Unknown (SQLite numbers the rows) when
    // either cannot be read.
    void readNextId()
    {
        JzDataMember *id = m_helper.getDataId();
        if (!id || !id->getAutoIncrement())
            return;
        const QString table = m_helper.builder().table();
        QSqlQuery query(m_database);
        query.setForwardOnly(true);
        qlonglong highest = 0;
        const KzSqlNameScope names(m_database.driver());
        if (query.exec(QStringLiteral("SELECT max(") + id->getSqlName() + QStringLiteral(") FROM ")
                       + KzSqlName::table(table))
            && query.next())
            highest = query.value(0).toLongLong();
        else
            return;
        if (query.prepare(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = :name"))) {
            query.bindValue(QStringLiteral(":name"), table);
            if (!query.exec())
                return;
            if (query.next())
                highest = std::max(highest, query.value(0).toLongLong());
            else if (query.lastError().isValid())
                return;
        }
        m_nextId = highest + 1;
    }

    QSqlDatabase m_database;
    detail::KzDao_Helper<T> m_helper;
    std::unique_ptr<KzSqliteStatement> m_statement;
    std::map<int, std::unique_ptr<KzSqliteStatement>> m_manyRows;
    QSqlError m_error;
    QList<int> m_positions;
    bool m_placed = false;
    qlonglong m_nextId = 0;
    qlonglong m_lastId = 0;
};

} // namespace kz::dao
