/*
 * Turns a member's column list into pieces of SQL text and supplies the values bound to them. The
 * text helpers and setSqlPlaceHolder take placeholders from getSqlPlaceHolder, so a statement
 * built with a suffix or another name must be bound with the same arguments. Values are read from
 * the owner through columnValue, one column at a time and in column order.
 */
#include "kzeron/registry/jz_data_member.h"

#include "kzeron/registry/kz_sql_name.h"

#include <QSqlQuery>
#include <QStringList>

namespace kz {
int JzDataMember::getNameCount() const
{
    return static_cast<int>(m_columnNames.count());
}

QString JzDataMember::getName(int index) const
{
    // An index out of range answers an empty string.
    return m_columnNames.value(index);
}

QString JzDataMember::getSqlName(const QString &sep, const QString &tableAlias) const
{
    QStringList parts;
    for (const QString &column : m_columnNames)
        parts.append(KzSqlName::qualified(tableAlias, column));
    return parts.join(sep);
}

QString JzDataMember::getSqlPlaceHolder(const QString &appendToPlaceHolder, int index,
                                        const QString &sep, const QString &otherName) const
{
    const QStringList &names = m_columnNames;
    // One column under its own name, the form every statement binds.
    if (index >= 0 && index < names.count() && otherName.isEmpty())
        return appendToPlaceHolder.isEmpty() ? m_columnPlaceholders.at(index)
                                             : m_columnPlaceholders.at(index) + appendToPlaceHolder;
    // Reached for the joined list (negative index), for another name, or for an index past the
    // last column, which gives an empty string.
    const QStringList bases =
        otherName.isEmpty() ? names : getOtherColumnNames(otherName, static_cast<int>(names.count()));
    QStringList parts;
    for (int i = 0; i < bases.count(); ++i) {
        if (index >= 0 && i != index)
            continue;
        parts.append(KzSqlName::placeholder(bases.at(i)) + appendToPlaceHolder);
    }
    return parts.join(sep);
}

QStringList JzDataMember::getOtherColumnNames(const QString &name, int count)
{
    // With a count of 2, "a|b" gives a and b, while "key" gives key_0 and key_1.
    const QStringList parts = name.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (count > 1 && parts.count() == count)
        return parts;
    // A single column takes the name whole, without a number.
    if (count == 1)
        return {name};
    QStringList columns;
    for (int i = 0; i < count; ++i)
        columns.append(name + QLatin1Char('_') + QString::number(i));
    return columns;
}

QString JzDataMember::getSqlNameEqualToPlaceHolder(const QString &appendToPlaceHolder,
                                                   const QString &sep,
                                                   const QString &tableAlias) const
{
    const QStringList &names = m_columnNames;
    QStringList parts;
    // Passing i selects this column's placeholder alone: for c1|c2 and the suffix "_w", c1 is
    // paired with :c1_w and c2 with :c2_w.
    for (int i = 0; i < names.count(); ++i)
        parts.append(KzSqlName::qualified(tableAlias, names.at(i)) + QStringLiteral(" = ")
                     + getSqlPlaceHolder(appendToPlaceHolder, i));
    return parts.join(sep);
}

void JzDataMember::setSqlPlaceHolder(QSqlQuery &query, void *owner,
                                     const QString &appendToPlaceHolder,
                                     const QString &otherName, bool setNull,
                                     type_batch_values *batchValues) const
{
    const int count = getNameCount();
    for (int i = 0; i < count; ++i) {
        const QString placeholder = getSqlPlaceHolder(appendToPlaceHolder, i, QString(), otherName);
        // With setNull the owner is not read, so it may be a null pointer; the invalid QVariant
        // binds as SQL NULL.
        const QVariant value = setNull ? QVariant() : columnValue(owner, i, count);
        // Batch mode leaves the query untouched and adds one value per column on each call. Call
        // it for every row, null rows included, since execBatch needs lists of equal length.
        if (batchValues)
            (*batchValues)[placeholder].append(value);
        else
            query.bindValue(placeholder, value);
    }
}

void JzDataMember::listSqlValues(const void *owner, const type_value_listing &listing) const
{
    const int count = getNameCount();
    // The index stays in range because the placeholders are rebuilt together with the names being
    // counted.
    for (int i = 0; i < count; ++i)
        listing(m_columnPlaceholders.at(i), columnValue(owner, i, count));
}

QVariant JzDataMember::columnValue(const void *owner, int column, int count) const
{
    // A one-column member is asked for its value with index -1, the default of toVariant; with
    // c1|c2 the columns are asked for as 0 and 1.
    return toVariant(owner, getFormat(), count > 1 ? column : -1, cvt::context::e_ctx_database);
}

QString JzDataMember::getSqlIdentifier(const QString &column)
{
    return KzSqlName::column(column);
}

QString JzDataMember::getSqlFromTable(const QString &table, const QString &alias)
{
    return KzSqlName::fromTable(table, alias);
}

} // namespace kz
