#include "kzeron/database/kz_sql_query.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_class_x.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kz {
namespace {

bool isPlainIdentifier(const QString &text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

bool classHasColumn(JzClass *descriptor, const QString &column)
{
    const JzDataMemberX *registry = descriptor->getDataMemberX();
    const JzDataMember *member = registry ? registry->get_WithDaoStrategy(column) : nullptr;
    return member && member->getDao();
}

// A known column ("column" or "table.column") as the statement writes it:
// the column quoted where SQLite reserves the word, as mapped members are.
QString sqlColumn(const QString &column)
{
    const qsizetype dot = column.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return JzDataMember::getSqlIdentifier(column);
    return column.left(dot + 1) + JzDataMember::getSqlIdentifier(column.mid(dot + 1));
}

} // namespace

KzSqlQuery::KzSqlQuery(const QString &sql) : m_sql(sql) {}

KzSqlQuery::KzSqlQuery(const QString &sql, const QVariantList &values) : m_sql(sql)
{
    for (const QVariant &value : values)
        bind(value);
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
    const QString placeholder = QStringLiteral(":kz_value_") + QString::number(m_values.count());
    m_sql += QStringLiteral(" = ") + placeholder;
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
    if (!isKnownColumn(column)) {
        refuse(column);
        return *this;
    }
    m_sql += (m_ordered ? QStringLiteral(", ") : QStringLiteral(" ORDER BY ")) + sqlColumn(column)
             + QLatin1Char(' ') + QLatin1String(direction);
    m_ordered = true;
    return *this;
}

KzSqlQuery &KzSqlQuery::appendColumn(const char *keyword, const QString &column)
{
    if (!isKnownColumn(column)) {
        refuse(column);
        return *this;
    }
    m_sql += QLatin1Char(' ') + QLatin1String(keyword) + QLatin1Char(' ') + sqlColumn(column);
    return *this;
}

void KzSqlQuery::refuse(const QString &column)
{
    if (!m_error.isValid())
        m_error = QSqlError(QStringLiteral("Invalid user query"),
                            QStringLiteral("unknown column '%1'").arg(column),
                            QSqlError::StatementError);
}

QVariant KzSqlQuery::getBoundValue(const QString &name) const
{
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
    return getSqlResultAt(row, m_resultColumns.indexOf(column));
}

QVariant KzSqlQuery::getSqlResultAt(long row, const QString &column, bool ignoreCase) const
{
    if (!ignoreCase)
        return getSqlResultAt(row, column);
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
    static const QVariant none;
    if (row < 0 || row >= m_resultRows.count())
        return none;
    const QList<QVariant> &values = m_resultRows.at(row);
    return column >= 0 && column < values.count() ? values.at(column) : none;
}

bool KzSqlQuery::isKnownColumn(const QString &column)
{
    const QStringList parts = column.split(QLatin1Char('.'));
    if (parts.count() > 2)
        return false;
    for (const QString &part : parts) {
        if (!isPlainIdentifier(part))
            return false;
    }
    const QString table = parts.count() == 2 ? parts.first() : QString();
    const QString name = parts.last();
    for (JzClass *descriptor : KzClassX::getAllClasses()) {
        if (!table.isEmpty() && descriptor->getName() != table)
            continue;
        if (classHasColumn(descriptor, name))
            return true;
    }
    return false;
}

} // namespace kz
