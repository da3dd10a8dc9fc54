#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QSql>
#include <QSqlError>
#include <QString>
#include <QVariant>

class QSqlQuery;

namespace kz {

// A user query: SQL text that data access appends to its own statement (or
// runs alone), with the values bound to its placeholders. Values never enter
// the text; column names given to the condition and ordering builders must be
// columns of a registered class ("column" or "table.column"), otherwise the
// query is refused and carries the error. Those columns are written quoted
// as the connection that runs the query quotes names: query() quotes them
// with the driver of the thread's KzSqlNameScope.
class KZERON_EXPORT KzSqlQuery
{
public:
    KzSqlQuery() = default;
    explicit KzSqlQuery(const QString &sql);
    // The text with values for its positional placeholders, in order.
    KzSqlQuery(const QString &sql, const QVariantList &values);

    QString query() const;
    bool isEmpty() const;
    // An invalid error unless a name given to a builder was refused.
    [[nodiscard]] QSqlError getError() const { return m_error; }
    bool isValid() const { return !m_error.isValid(); }

    // A value for a named placeholder (written with its colon) ...
    KzSqlQuery &bind(const QString &name, const QVariant &value, QSql::ParamType type = QSql::In);
    // ... or for the next positional placeholder.
    KzSqlQuery &bind(const QVariant &value, QSql::ParamType type = QSql::In);

    KzSqlQuery &where(const QString &column);
    KzSqlQuery &and_(const QString &column);
    KzSqlQuery &or_(const QString &column);
    KzSqlQuery &isEqualTo(const QVariant &value);
    KzSqlQuery &orderAsc(const QString &column);
    KzSqlQuery &orderDesc(const QString &column);

    bool hasBoundValues() const { return !m_values.isEmpty(); }
    // The value bound to a named placeholder (written with its colon), or to
    // the positional one of that index; invalid when none is.
    QVariant getBoundValue(const QString &name) const;
    QVariant getBoundValue(int index) const;

    // Binds the values to a prepared statement.
    void resolve(QSqlQuery &statement) const;
    // Copies output parameters back from an executed statement.
    void resolveOutput(QSqlQuery &statement, bool onlyOutput = true);

    // Rows kept by the last run of the query on its own.
    void setSqlResult(const QList<QList<QVariant>> &rows, const QList<QString> &columns);
    long getSqlResultRowCount() const { return m_resultRows.count(); }
    QVariant getSqlResultAt(long row, const QString &column) const;
    QVariant getSqlResultAt(long row, long column) const;
    // The same without a copy, for readers of many fields: an invalid value
    // out of range.
    const QVariant &getSqlResultRefAt(long row, long column) const;
    // The same by column name; with `ignoreCase` the name is matched without
    // regard to case (the first matching column wins).
    QVariant getSqlResultAt(long row, const QString &column, bool ignoreCase) const;
    QList<QString> getSqlResultColumns() const { return m_resultColumns; }

    // The text that identifies the joins a query asks for; a statement built
    // for a query with joins is built anew each time. This system's queries
    // ask for none.
    QString getJoinQueryHash() const { return m_joinQueryHash; }
    void setJoinQueryHash(const QString &hash) { m_joinQueryHash = hash; }

    // Whether a text names a column of a registered class: by a member's
    // key or by its column's name (the text writes the column's name).
    static bool isKnownColumn(const QString &column);

private:
    struct BoundValue
    {
        QString name;
        QVariant value;
        QSql::ParamType type;
    };

    KzSqlQuery &appendColumn(const char *keyword, const QString &column);
    KzSqlQuery &appendOrder(const QString &column, const char *direction);
    void refuse(const QString &column);

    // The text in order: the caller's text, and the columns the builders
    // named (a table, or none, and the column), quoted when written.
    struct Part
    {
        QString text;
        QString table;
        QString column;
    };

    void append(const QString &text);

    QList<Part> m_parts;
    QList<BoundValue> m_values;
    QSqlError m_error;
    bool m_ordered = false;
    QList<QList<QVariant>> m_resultRows;
    QList<QString> m_resultColumns;
    QString m_joinQueryHash;
};

} // namespace kz
