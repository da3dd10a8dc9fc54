/*
 * Builds an SQL fragment as a list of parts, each either literal text or a column checked against
 * the registered classes, and keeps the values to bind beside it. query() joins the parts and
 * resolve() hands the values to a prepared statement; after execution, resolveOutput() reads
 * output values back. Column names passed to the builder methods reach the SQL only if a
 * registered class knows them; otherwise the first such name is kept as an error. Result rows can
 * be stored in the same object and read by position or column name.
 */
#include "kzeron/database/kz_sql_query.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_class_x.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QSqlQuery>

namespace kz {
namespace {

// The SQL column of the class that a name means: a persisted member's key
// (its column, for a member of one column) or one of its column names.
// Empty when the class has none.
QString sqlColumnOf(const JzClass *descriptor, const QString &name)
{
    const JzDataMemberX *registry = descriptor->getDataMemberX();
    if (!registry)
        return QString();
    const JzDataMember *byKey = registry->get_WithDaoStrategy(name);
    // The key of a member with several columns names no single column, so it goes on to the search
    // by column name.
    if (byKey && byKey->getDao() && byKey->getNameCount() == 1)
        return byKey->getName(0);
    for (long index = 0; index < registry->count_WithDaoStrategy(); ++index) {
        const JzDataMember *member = registry->get_WithDaoStrategy(index);
        if (!member || !member->getDao())
            continue;
        for (int column = 0; column < member->getNameCount(); ++column) {
            if (member->getName(column) == name)
                return name;
        }
    }
    return QString();
}

// A known column ("column" or "table.column"): the table as given and the
// registry's column; false when no registered class has it.
bool knownColumn(const QString &column, QString &table, QString &sqlColumn)
{
    const QStringList parts = column.split(QLatin1Char('.'));
    // "person.name" has two parts and "name" one; "a.b.c" is refused here, and "person." or an
    // empty name below, because split() keeps empty parts.
    if (parts.count() > 2)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty())
            return false;
    }
    table = parts.count() == 2 ? parts.first() : QString();
    for (const JzClass *descriptor : KzClassX::getAllClasses()) {
        // Without a table, the first registered class that has the name decides; with one, only
        // classes of exactly that name are asked.
        if (!table.isEmpty() && descriptor->getName() != table)
            continue;
        sqlColumn = sqlColumnOf(descriptor, parts.last());
        if (!sqlColumn.isEmpty())
            return true;
    }
    return false;
}

} // namespace

KzSqlQuery::KzSqlQuery(const QString &sql)
{
    append(sql);
}

KzSqlQuery::KzSqlQuery(const QString &sql, const QVariantList &values)
{
    append(sql);
    for (const QVariant &value : values)
        bind(value);
}

// An empty column marks a text part. where("person.name").isEqualTo(5) on an empty query leaves
// three parts: " WHERE ", the column, and " = :kz_value_0".
QString KzSqlQuery::query() const
{
    QString sql;
    for (const Part &part : m_parts) {
        if (part.column.isEmpty())
            sql += part.text;
        else
            sql += KzSqlName::qualified(part.table, part.column);
    }
    return sql;
}

// Blank text counts as empty, while a single column part makes the query non-empty.
bool KzSqlQuery::isEmpty() const
{
    for (const Part &part : m_parts) {
        if (!part.column.isEmpty() || !part.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

void KzSqlQuery::append(const QString &text)
{
    // Text that follows text is merged into one part; after a column, a new part is needed,
    // because query() ignores the text of a column part.
    if (!m_parts.isEmpty() && m_parts.last().column.isEmpty())
        m_parts.last().text += text;
    else
        m_parts.append({text, QString(), QString()});
}

KzSqlQuery &KzSqlQuery::bind(const QString &name, const QVariant &value, QSql::ParamType type)
{
    m_values.append({name, value, type});
    return *this;
}

KzSqlQuery &KzSqlQuery::bind(const QVariant &value, QSql::ParamType type)
{
    m_values.append({QString(), value, type});
    return *this;
}

KzSqlQuery &KzSqlQuery::where(const QString &column)
{
    return appendColumn("WHERE", column);
}

KzSqlQuery &KzSqlQuery::and_(const QString &column)
{
    return appendColumn("AND", column);
}

KzSqlQuery &KzSqlQuery::or_(const QString &column)
{
    return appendColumn("OR", column);
}

KzSqlQuery &KzSqlQuery::isEqualTo(const QVariant &value)
{
    // Numbered by the values bound so far: the first gets :kz_value_0, and after two earlier
    // values the next is :kz_value_2. Values are only ever added by the binding methods, so
    // generated names do not repeat within a query.
    const QString placeholder = QStringLiteral(":kz_value_") + QString::number(m_values.count());
    append(QStringLiteral(" = ") + placeholder);
    return bind(placeholder, value);
}

KzSqlQuery &KzSqlQuery::orderAsc(const QString &column)
{
    return appendOrder(column, "ASC");
}

KzSqlQuery &KzSqlQuery::orderDesc(const QString &column)
{
    return appendOrder(column, "DESC");
}

KzSqlQuery &KzSqlQuery::appendOrder(const QString &column, const char *direction)
{
    QString table;
    QString sqlColumn;
    // Checked before anything is appended, so a refused column leaves neither a comma nor a lone
    // ORDER BY behind.
    if (!knownColumn(column, table, sqlColumn)) {
        refuse(column);
        return *this;
    }
    // The first ordering opens the clause and later ones extend it: orderAsc("name") then
    // orderDesc("id") sorts by name ascending, then by id descending.
    append(m_ordered ? QStringLiteral(", ") : QStringLiteral(" ORDER BY "));
    m_parts.append({QString(), table, sqlColumn});
    append(QLatin1Char(' ') + QLatin1String(direction));
    m_ordered = true;
    return *this;
}

KzSqlQuery &KzSqlQuery::appendColumn(const char *keyword, const QString &column)
{
    QString table;
    QString sqlColumn;
    // A refused column drops its keyword as well, but a following isEqualTo() still appends its
    // comparison. It is the recorded error, not the text, that tells the query is unusable.
    if (!knownColumn(column, table, sqlColumn)) {
        refuse(column);
        return *this;
    }
    append(QLatin1Char(' ') + QLatin1String(keyword) + QLatin1Char(' '));
    m_parts.append({QString(), table, sqlColumn});
    return *this;
}

void KzSqlQuery::refuse(const QString &column)
{
    // Keeps the first error; later refusals do not overwrite it.
    if (!m_error.isValid())
        m_error = QSqlError(QStringLiteral("Invalid user query"),
                            QStringLiteral("unknown column '%1'").arg(column),
                            QSqlError::StatementError);
}

QVariant KzSqlQuery::getBoundValue(const QString &name) const
{
    // If a name was bound twice, the earlier value is returned.
    for (const BoundValue &bound : m_values) {
        if (bound.name == name)
            return bound.value;
    }
    return QVariant();
}

QVariant KzSqlQuery::getBoundValue(int index) const
{
    return index >= 0 && index < m_values.count() ? m_values.at(index).value : QVariant();
}

// Unnamed values are added in the order they were bound, which has to be the order of their
// placeholders in the SQL.
void KzSqlQuery::resolve(QSqlQuery &statement) const
{
    for (const BoundValue &bound : m_values) {
        if (bound.name.isEmpty())
            statement.addBindValue(bound.value, bound.type);
        else
            statement.bindValue(bound.name, bound.value, bound.type);
    }
}

void KzSqlQuery::resolveOutput(QSqlQuery &statement, bool onlyOutput)
{
    for (int i = 0; i < m_values.count(); ++i) {
        BoundValue &bound = m_values[i];
        // Pure input values cannot have been changed by the statement, so they may be skipped;
        // output and in-out values are read back.
        if (onlyOutput && bound.type == QSql::In)
            continue;
        bound.value = bound.name.isEmpty() ? statement.boundValue(i) : statement.boundValue(bound.name);
    }
}

void KzSqlQuery::setSqlResult(const QList<QList<QVariant>> &rows, const QList<QString> &columns)
{
    m_resultRows = rows;
    m_resultColumns = columns;
}

QVariant KzSqlQuery::getSqlResultAt(long row, const QString &column) const
{
    // An unknown column gives index -1, which the lookup by position answers with a null value.
    return getSqlResultAt(row, m_resultColumns.indexOf(column));
}

QVariant KzSqlQuery::getSqlResultAt(long row, const QString &column, bool ignoreCase) const
{
    if (!ignoreCase)
        return getSqlResultAt(row, column);
    // Names that differ only in case are not told apart here: with "Id" and "ID", the first in
    // column order is returned.
    for (long index = 0; index < m_resultColumns.count(); ++index) {
        if (m_resultColumns.at(index).compare(column, Qt::CaseInsensitive) == 0)
            return getSqlResultAt(row, index);
    }
    return QVariant();
}

QVariant KzSqlQuery::getSqlResultAt(long row, long column) const
{
    return getSqlResultRefAt(row, column);
}

const QVariant &KzSqlQuery::getSqlResultRefAt(long row, long column) const
{
    // Static, because the method returns a reference that has to outlive the call. A row or column
    // out of range, or a row shorter than the column list, leads here. References to stored values
    // last only until the rows are replaced.
    static const QVariant none;
    if (row < 0 || row >= m_resultRows.count())
        return none;
    const QList<QVariant> &values = m_resultRows.at(row);
    return column >= 0 && column < values.count() ? values.at(column) : none;
}

bool KzSqlQuery::isKnownColumn(const QString &column)
{
    QString table;
    QString sqlColumn;
    return knownColumn(column, table, sqlColumn);
}

} // namespace kz
