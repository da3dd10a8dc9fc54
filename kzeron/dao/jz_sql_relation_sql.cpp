// The statement fragments of the relation base and its link-table statements.
// Every name written comes from the member registry or the relation's own
// declaration; values are bound.

#include "kzeron/registry/jz_sql_relation.h"

#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/database/kz_sqlite_unsigned.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QSqlQuery>
#include <QStringList>
#include <QtDebug>

namespace kz {
namespace {

const QString kSeparator = QStringLiteral(", ");
const QString kAnd = QStringLiteral(" AND ");

// The column names of a link-table key for an id of `count` columns (the
// placeholders' own rule).
QStringList linkColumns(const QString &key, int count)
{
    return JzDataMember::getOtherColumnNames(key, count);
}

QStringList memberColumns(const JzDataMember *member)
{
    QStringList columns;
    for (int i = 0; i < member->getNameCount(); ++i)
        columns.append(member->getName(i));
    return columns;
}

// "left_0 = right_0 AND left_1 = right_1", pairing the columns in order.
QString joinCondition(const QString &leftAlias, const QStringList &left, const QString &rightAlias,
                      const QStringList &right)
{
    // Pairing stops at the shorter list, so a surplus column on either side takes no part. Aliases
    // a and b with columns x, y and u, v give a.x = b.u AND a.y = b.v, apart from any quoting.
    QStringList pairs;
    for (int i = 0; i < left.count() && i < right.count(); ++i)
        pairs.append(KzSqlName::qualified(leftAlias, left.at(i)) + QStringLiteral(" = ")
                     + KzSqlName::qualified(rightAlias, right.at(i)));
    return pairs.join(kAnd);
}

// A LEFT OUTER JOIN of a mapped table; rows marked deleted join as absent,
// so that their owner's row stays.
QString leftJoin(const JzClass *table, const QString &alias, const QString &condition)
{
    QString join = QStringLiteral(" LEFT OUTER JOIN ")
                   + JzDataMember::getSqlFromTable(table->getName(), alias) + QStringLiteral(" ON ")
                   + condition;
    const KzSoftDelete softDelete = table->getSoftDelete();
    if (!softDelete.isEmpty())
        join += kAnd + softDelete.buildSqlQueryToFetch(alias);
    return join;
}

// The alias of a link table: one identifier, without the schema's dot.
QString linkAlias(const QString &linkTable, long index)
{
    // The index keeps the aliases apart when one statement joins the same link table twice. Table
    // app.author_book at index 3 becomes app_author_book_3.
    QString alias = linkTable + QLatin1Char('_') + QString::number(index);
    return alias.replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString traced(const QString &sql, bool trace)
{
    if (trace)
        qDebug("[Kzeron] sql query (extra-table) : %s", sql.toLocal8Bit().constData());
    return sql;
}

} // namespace

// Appends the related class's columns that the eager selects have in common, after the id columns
// their callers have written. Every fragment ends with a separator, the last one included, so that
// fragments can follow one another; the trailing separator is not removed here.
void JzSqlRelation::selectRelated(KzSqlRelationParams &params) const
{
    const QString alias = params.getTableAlias();
    QString &sql = params.sql();
    // The foreign key member is skipped because eagerSelect_OneToMany has just written it next to
    // the id; without this test it would be selected twice. checkColumns can leave out further
    // members by key.
    for (const JzDataMember *member : m_dataMembers)
        if (member != m_pForeignKeyMember && params.checkColumns(member->getKey()))
            sql += member->getSqlName(kSeparator, alias) + kSeparator;
    if (!params.relationX())
        return;
    for (const JzSqlRelation *relation : m_relations)
        if (addLazyRelation(params, relation))
            relation->lazySelect(params);
}

void JzSqlRelation::createTable_ManyToOne(KzSqlRelationParams &params) const
{
    // The foreign key has to hold the related id, so it takes that id's type; the member's own
    // type serves only when no related id is known. Each column of the key gets the same type.
    const QString type = m_pDataId ? m_pDataId->getSqlType() : m_pDataMember->getSqlType();
    QStringList columns;
    for (const QString &column : memberColumns(m_pDataMember))
        columns.append((JzDataMember::getSqlIdentifier(column) + QLatin1Char(' ') + type).trimmed());
    params.sql() += columns.join(kSeparator) + kSeparator;
}

void JzSqlRelation::lazySelect_ManyToOne(KzSqlRelationParams &params) const
{
    params.sql() += m_pDataMember->getSqlName(kSeparator, params.getTableAlias()) + kSeparator;
}

// Reads the foreign key from the owner's row and the id from the joined row. When the related row
// is absent or marked deleted, the outer join leaves the joined id null while the owner's column
// keeps its value.
void JzSqlRelation::eagerSelect_ManyToOne(KzSqlRelationParams &params) const
{
    if (!isReadable())
        return;
    params.sql() += m_pDataMember->getSqlName(kSeparator, params.getTableAliasOwner()) + kSeparator
                    + m_pDataId->getSqlName(kSeparator, params.getTableAlias()) + kSeparator;
    selectRelated(params);
}

void JzSqlRelation::eagerSelect_OneToMany(KzSqlRelationParams &params) const
{
    if (!isReadable())
        return;
    const QString alias = params.getTableAlias();
    params.sql() += m_pDataId->getSqlName(kSeparator, alias) + kSeparator
                    + m_pForeignKeyMember->getSqlName(kSeparator, alias) + kSeparator;
    selectRelated(params);
}

void JzSqlRelation::eagerSelect_ManyToMany(KzSqlRelationParams &params) const
{
    if (!isReadable())
        return;
    params.sql() += m_pDataId->getSqlName(kSeparator, params.getTableAlias()) + kSeparator;
    selectRelated(params);
}

void JzSqlRelation::eagerJoin_ManyToOne(KzSqlRelationParams &params) const
{
    // An unreadable relation adds nothing here, and eagerSelect_ManyToOne skips it by the same
    // test, so no column is selected from a table that was not joined.
    if (isReadable())
        params.sql() += joinOnRelatedId(params, m_pDataMember);
}

void JzSqlRelation::eagerJoin_OneToMany(KzSqlRelationParams &params) const
{
    if (!isReadable())
        return;
    // Compared with many-to-one the direction is reversed: the related row's foreign key is
    // matched with the owner's id, so an owner row comes back once for each of its related rows.
    params.sql() += leftJoin(m_pClass, params.getTableAlias(),
                             joinCondition(params.getTableAlias(),
                                           memberColumns(m_pForeignKeyMember),
                                           params.getTableAliasOwner(),
                                           memberColumns(m_pDataIdOwner)));
}

// Owner and related row share one id value: the two ids are compared directly and no foreign key
// column is involved.
void JzSqlRelation::eagerJoin_OneToOne(KzSqlRelationParams &params) const
{
    if (isReadable())
        params.sql() += joinOnRelatedId(params, m_pDataIdOwner);
}

QString JzSqlRelation::joinOnRelatedId(KzSqlRelationParams &params,
                                       const JzDataMember *ownerColumns) const
{
    return leftJoin(m_pClass, params.getTableAlias(),
                    joinCondition(params.getTableAlias(), memberColumns(m_pDataId),
                                  params.getTableAliasOwner(), memberColumns(ownerColumns)));
}

void JzSqlRelation::eagerJoin_ManyToMany(KzSqlRelationParams &params) const
{
    if (!isReadable())
        return;
    const QString link = linkAlias(m_extraTable, params.index());
    // The order of the two joins is fixed: the link table comes first, because the condition of
    // the second join names its alias. Both are outer joins, so an owner without links still gives
    // one row, with nulls for the related columns.
    params.sql() += QStringLiteral(" LEFT OUTER JOIN ")
                    + JzDataMember::getSqlFromTable(m_extraTable, link) + QStringLiteral(" ON ")
                    + joinCondition(link, linkColumns(m_foreignKeyOwner, m_ownerIdColumns),
                                    params.getTableAliasOwner(), memberColumns(m_pDataIdOwner))
                    + leftJoin(m_pClass, params.getTableAlias(),
                               joinCondition(params.getTableAlias(), memberColumns(m_pDataId), link,
                                             linkColumns(m_foreignKeyDataType, m_idColumns)));
}

// Writes the column names, while lazyInsert_Values_ManyToOne writes their placeholders. Both must
// run over the same relations in the same order, or values land in the wrong columns.
void JzSqlRelation::lazyInsert_ManyToOne(KzSqlRelationParams &params) const
{
    params.sql() += m_pDataMember->getSqlName(kSeparator) + kSeparator;
}

void JzSqlRelation::lazyInsert_Values_ManyToOne(KzSqlRelationParams &params) const
{
    params.sql() += m_pDataMember->getSqlPlaceHolder() + kSeparator;
}

void JzSqlRelation::lazyUpdate_ManyToOne(KzSqlRelationParams &params) const
{
    params.sql() += m_pDataMember->getSqlNameEqualToPlaceHolder() + kSeparator;
}

// Builds the statement without running it; an unreadable relation gives an empty string. Each side
// has one column per id column, so an owner id of two columns and a related id of one make a table
// of three.
QString JzSqlRelation::createExtraTable_ManyToMany() const
{
    if (!isReadable())
        return QString();
    QStringList columns;
    for (const QString &column : linkColumns(m_foreignKeyOwner, m_ownerIdColumns))
        columns.append(JzDataMember::getSqlIdentifier(column) + QLatin1Char(' ') + m_pDataIdOwner->getSqlType());
    for (const QString &column : linkColumns(m_foreignKeyDataType, m_idColumns))
        columns.append(JzDataMember::getSqlIdentifier(column) + QLatin1Char(' ') + m_pDataId->getSqlType());
    return QStringLiteral("CREATE TABLE ") + KzSqlName::table(m_extraTable) + QStringLiteral(" (")
           + columns.join(kSeparator) + QLatin1Char(')');
}

QString JzSqlRelation::insertExtraTable_ManyToMany() const
{
    if (!isReadable())
        return QString();
    QStringList columns;
    for (const QString &column : linkColumns(m_foreignKeyOwner, m_ownerIdColumns)
                                     + linkColumns(m_foreignKeyDataType, m_idColumns))
        columns.append(JzDataMember::getSqlIdentifier(column));
    return QStringLiteral("INSERT INTO ") + KzSqlName::table(m_extraTable) + QStringLiteral(" (")
           + columns.join(kSeparator) + QStringLiteral(") VALUES (")
           + m_pDataIdOwner->getSqlPlaceHolder(QString(), -1, kSeparator, m_foreignKeyOwner)
           + kSeparator
           + m_pDataId->getSqlPlaceHolder(QString(), -1, kSeparator, m_foreignKeyDataType)
           + QLatin1Char(')');
}

// Removes every link of the owner, whatever it leads to, and leaves the related rows alone. With
// an unreadable relation or no owner nothing runs, and the invalid error returned counts as
// success.
QSqlError JzSqlRelation::deleteFromExtraTable_ManyToMany(KzSqlRelationParams &params) const
{
    if (!isReadable() || !params.owner())
        return QSqlError();
    const QSqlDatabase database = params.database() ? *params.database() : KzSqlDatabase::getDatabase();
    // An ended transaction reported for this connection is returned as the error before any
    // statement is prepared.
    if (const QSqlError ended = KzTransactionScope::endedTransactionError(database); ended.isValid())
        return ended;
    QSqlQuery query(database);
    // Has to stand before the first name is written: the table, columns and placeholders below are
    // spelled while this scope for the query's driver is alive.
    const KzSqlNameScope names(query.driver());
    QStringList conditions;
    for (const QString &column : linkColumns(m_foreignKeyOwner, m_ownerIdColumns))
        conditions.append(KzSqlName::column(column) + QStringLiteral(" = ")
                          + KzSqlName::placeholder(column));
    const QString text = QStringLiteral("DELETE FROM ") + KzSqlName::table(m_extraTable)
                         + QStringLiteral(" WHERE ") + conditions.join(kAnd);
    if (!query.prepare(traced(text, traceSqlQuery())))
        return query.lastError();
    // Values are bound only after prepare, which starts a new statement. The key passed is the one
    // from which linkColumns made the placeholder names above, so that the names match.
    m_pDataIdOwner->setSqlPlaceHolder(query, params.owner(), QString(), m_foreignKeyOwner);
    fitUnsignedValuesForSqlite(query);
    if (!query.exec())
        return query.lastError();
    return QSqlError();
}

} // namespace kz
