// The SQLite statement generators of the builder base.

#include "kzeron/dao/jz_sql_query_builder.h"

#include "kzeron/dao/kz_sql_column_plan.h"
#include "kzeron/dao/kz_sql_relation_linked.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"
#include "kzeron/registry/kz_sql_name.h"

namespace kz {
namespace {

using detail::KzSqlColumnPlan;

// This separator follows each item in the lists built below, and closeList takes the last one off,
// so "a, b, " becomes "a, b".
const QString kListSeparator = QStringLiteral(", ");
const QString kConditionSeparator = QStringLiteral(" AND ");

// A list of fragments, each written with its separator behind it (the
// convention of the relation slots), without the last separator.
QString closeList(QString list, const QString &separator)
{
    // An empty list, or one that does not end in the separator, comes back unchanged. Only one
    // separator is removed, so a fragment must not write two.
    if (list.endsWith(separator))
        list.chop(separator.size());
    return list;
}

// Hands a relation slot, once the relation is set up, the text it appends to.
template <class Slot>
void callSlot(JzSqlRelation *relation, Slot slot, QString &text, JzSqlQueryBuilder &builder,
              const QString &alias)
{
    // Running init() on each call rebuilds the relation's id, foreign-key and member lists before
    // the slot can read them, so a class registered since the last statement is taken into
    // account.
    relation->init();
    // The parameters carry the text and the builder but neither a query nor an object, so a slot
    // called from here can only write SQL. Values are bound or read later with a different
    // parameter set.
    KzSqlRelationParams params(0, 0, &text, &builder, nullptr, nullptr);
    params.setTableAlias(alias);
    params.setTableAliasOwner(alias);
    (relation->*slot)(params);
}

// The select list of a plan on the class's own table. Relation members write
// their columns through their lazy slot, except those that the tree requests:
// the tree's eager slots write those.
QString selectList(const KzSqlColumnPlan &plan, JzSqlQueryBuilder &builder, const QString &alias,
                   const KzSqlRelationLinked *requested)
{
    // The order written here is a contract with the row reader, which counts columns by position:
    // the id columns first, then the planned members in plan order. Changing one side alone would
    // put values into the wrong members.
    QString list;
    if (plan.id())
        list += plan.id()->getSqlName(kListSeparator, alias) + kListSeparator;
    for (JzDataMember *member : plan.members()) {
        if (JzSqlRelation *relation = member->getSqlRelation()) {
            // Without a tree each relation member writes its lazy columns. With one, a relation
            // whose key the tree holds is left out here, as its columns would otherwise be
            // selected twice.
            if (!requested || !requested->existRelation(member->getKey()))
                callSlot(relation, &JzSqlRelation::lazySelect, list, builder, alias);
        } else {
            list += member->getSqlName(kListSeparator, alias) + kListSeparator;
        }
    }
    return closeList(list, kListSeparator);
}

// "alias.id = :id" for each column of the id member.
QString idCondition(const JzDataMember *id, const QString &alias)
{
    // An id of two columns gives two comparisons joined by AND. An empty alias leaves the column
    // names unqualified, which the UPDATE and DELETE statements need because they name their table
    // without an alias.
    return id->getSqlNameEqualToPlaceHolder(QString(), kConditionSeparator, alias);
}

// The parts of a read statement: select list, FROM with joins, conditions.
struct ReadStatement
{
    QString select;
    QString from;
    QStringList conditions;

    // The select list is passed in, so that a count can reuse the same FROM and conditions with
    // its own expression in place of the columns.
    QString text(const QString &selectList) const
    {
        // With nothing to select the whole text is empty; an empty text stands for "no statement"
        // throughout these generators.
        if (selectList.isEmpty())
            return QString();
        QString sql = QStringLiteral("SELECT ") + selectList + QStringLiteral(" FROM ") + from;
        if (!conditions.isEmpty())
            sql += QStringLiteral(" WHERE ") + conditions.join(kConditionSeparator);
        return sql;
    }
};

// Collects the parts without joining them, so the callers can still add a condition or replace the
// select list. Without a tree the result covers the class's own table only.
ReadStatement readStatement(const KzSqlColumnPlan &plan, JzSqlQueryBuilder &builder,
                            KzSqlRelationLinked *relation)
{
    ReadStatement statement;
    // The reset comes before the first slot runs and is not repeated further down, so the select
    // list, the joins and the conditions of one statement share one run of aliases.
    builder.resetSqlAlias();
    const QString table = builder.table();
    statement.select = selectList(plan, builder, table, relation);
    statement.from = JzDataMember::getSqlFromTable(table, table);
    if (!builder.softDelete().isEmpty())
        statement.conditions.append(builder.softDelete().buildSqlQueryToFetch(table));
    if (!relation)
        return statement;
    QString eagerSelect;
    QString joins;
    QString softDeleteConditions;
    // One parameter set serves all three walks over the tree; setSql redirects the output before
    // the second and the third. Leaving out a redirect would mix join or condition text into the
    // previous part.
    KzSqlRelationParams params(0, 0, &eagerSelect, &builder, nullptr, nullptr);
    relation->hierarchySelect(params);
    params.setSql(&joins);
    relation->hierarchyJoin(params);
    params.setSql(&softDeleteConditions);
    relation->hierarchyWhereSoftDelete(params);
    const QString eager = closeList(eagerSelect, kListSeparator);
    // The separator goes in only when the class's own list has content: "t.id" and "a.x" give
    // "t.id, a.x", while an empty own list gives just "a.x".
    if (!eager.isEmpty())
        statement.select += (statement.select.isEmpty() ? QString() : kListSeparator) + eager;
    // The joins are added directly behind the table, so the join text has to bring its own leading
    // space.
    statement.from += joins;
    // The tree's soft-delete conditions arrive already separated by AND and enter the list as a
    // single entry, which text() joins to the others with a further AND.
    const QString relationConditions = closeList(softDeleteConditions, kConditionSeparator);
    if (!relationConditions.isEmpty())
        statement.conditions.append(relationConditions);
    return statement;
}

// Shared by the fetch generators. The text is cleared first, so an invalid plan, or a fetch by id
// on a class without an id, leaves it empty instead of keeping an earlier statement.
void fetch(QString &sql, JzSqlQueryBuilder &builder, const KzSqlColumnPlan &plan,
           KzSqlRelationLinked *relation, bool byId)
{
    sql.clear();
    JzDataMember *id = plan.id();
    if (!plan.isValid() || (byId && !id))
        return;
    ReadStatement statement = readStatement(plan, builder, relation);
    // The id condition goes in front of those already collected, giving "WHERE id = :id AND ..."
    // when the class has a soft-delete condition. A marked row is therefore subject to that
    // condition even when asked for by its id.
    if (byId)
        statement.conditions.prepend(idCondition(id, builder.table()));
    sql = statement.text(statement.select);
}

// SET list of an update: every planned member but the id.
void update(QString &sql, JzSqlQueryBuilder &builder, const KzSqlColumnPlan &plan)
{
    sql.clear();
    const JzDataMember *id = plan.id();
    if (!plan.isValid() || !id)
        return;
    const QString table = builder.table();
    QString assignments;
    for (JzDataMember *member : plan.members()) {
        // A relation member may add no text at all, for example when it keeps no column in this
        // table; the list then simply goes on with the next member.
        if (JzSqlRelation *relation = member->getSqlRelation())
            callSlot(relation, &JzSqlRelation::lazyUpdate, assignments, builder, table);
        else
            assignments += member->getSqlNameEqualToPlaceHolder() + kListSeparator;
    }
    assignments = closeList(assignments, kListSeparator);
    // A class with only an id, or a column list that matches nothing to set, yields no statement,
    // since SET with an empty list is not valid SQL.
    if (assignments.isEmpty())
        return;
    sql = QStringLiteral("UPDATE ") + KzSqlName::table(table) + QStringLiteral(" SET ") + assignments
          + QStringLiteral(" WHERE ") + idCondition(id, QString());
}

// The column definition of the id member: an auto-increment id is SQLite's
// row id; any other id is declared not null and made the primary key. An id
// of several columns is made the key by the table constraint of
// idConstraint, which follows every column.
QString idDefinition(const JzDataMember *id)
{
    // SQLite accepts AUTOINCREMENT only on a single column declared exactly INTEGER PRIMARY KEY,
    // so the member's own SQL type is not used here.
    if (id->getAutoIncrement() && id->getNameCount() == 1)
        return JzDataMember::getSqlIdentifier(id->getName(0)) + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    QStringList columns;
    for (int i = 0; i < id->getNameCount(); ++i)
        columns.append(JzDataMember::getSqlIdentifier(id->getName(i)) + QLatin1Char(' ') + id->getSqlType()
                       + QStringLiteral(" NOT NULL"));
    // The key clause stands on the column itself for one column only. For columns a and b both are
    // just NOT NULL here, since two PRIMARY KEY clauses in one table are an error.
    if (id->getNameCount() == 1)
        return columns.first() + QStringLiteral(" PRIMARY KEY");
    return columns.join(kListSeparator);
}

// For columns a and b this gives "PRIMARY KEY (a, b), " with the separator behind it like the
// other fragments, so closeList can end the list. For no id or a single column it is empty and
// adds nothing.
QString idConstraint(const JzDataMember *id)
{
    if (!id || id->getNameCount() < 2)
        return QString();
    return QStringLiteral("PRIMARY KEY (") + id->getSqlName(kListSeparator) + QLatin1Char(')') + kListSeparator;
}

// The value of an id that the column's sequence numbers when the object has
// none; the table and the column reach the sequence lookup as bound values.
QString idBySequence(const JzDataMember &id)
{
    // COALESCE evaluates nextval only when the bound id is null, so inserting a given id does not
    // advance the sequence.
    return QStringLiteral("COALESCE(") + id.getSqlPlaceHolder()
           + QStringLiteral(", nextval(pg_get_serial_sequence(")
           + JzSqlQueryBuilder::sequenceTablePlaceholder(id) + kListSeparator
           + JzSqlQueryBuilder::sequenceColumnPlaceholder(id) + QStringLiteral(")))");
}

// Trimming removes the blank left behind the name when a member has no SQL type; SQLite allows a
// column without one.
QString columnDefinitions(const JzDataMember *member)
{
    QStringList columns;
    for (int i = 0; i < member->getNameCount(); ++i)
        columns.append((JzDataMember::getSqlIdentifier(member->getName(i)) + QLatin1Char(' ')
                        + member->getSqlType())
                           .trimmed());
    return columns.join(kListSeparator);
}

} // namespace

void JzSqlQueryBuilder::sql_FetchAll(QString &sql, JzSqlQueryBuilder &builder)
{
    fetch(sql, builder, KzSqlColumnPlan::all(builder.getDataMemberX()), nullptr, false);
}

void JzSqlQueryBuilder::sql_FetchAll(QString &sql, JzSqlQueryBuilder &builder,
                                     const QList<QString> &columns)
{
    // The reader must be given the same column list, because it rebuilds the plan from that list
    // to know which member each position belongs to.
    fetch(sql, builder, KzSqlColumnPlan::listed(builder.getDataMemberX(), columns), nullptr,
          false);
}

void JzSqlQueryBuilder::sql_FetchById(QString &sql, JzSqlQueryBuilder &builder)
{
    fetch(sql, builder, KzSqlColumnPlan::all(builder.getDataMemberX()), nullptr, true);
}

void JzSqlQueryBuilder::sql_FetchById(QString &sql, JzSqlQueryBuilder &builder,
                                      const QList<QString> &columns)
{
    fetch(sql, builder, KzSqlColumnPlan::listed(builder.getDataMemberX(), columns), nullptr, true);
}

void JzSqlQueryBuilder::sql_FetchAll_WithRelation(KzSqlRelationLinked *relation, QString &sql,
                                                  JzSqlQueryBuilder &builder)
{
    // Selects all the planned columns, with the tree's eager columns behind the class's own and
    // its joins behind the table.
    fetch(sql, builder, KzSqlColumnPlan::all(builder.getDataMemberX()), relation, false);
}

void JzSqlQueryBuilder::sql_FetchById_WithRelation(KzSqlRelationLinked *relation, QString &sql,
                                                   JzSqlQueryBuilder &builder)
{
    fetch(sql, builder, KzSqlColumnPlan::all(builder.getDataMemberX()), relation, true);
}

void JzSqlQueryBuilder::sql_Count_WithRelation(KzSqlRelationLinked *relation, QString &sql,
                                               JzSqlQueryBuilder &builder)
{
    sql.clear();
    const KzSqlColumnPlan plan = KzSqlColumnPlan::all(builder.getDataMemberX());
    if (!plan.isValid())
        return;
    // The count is built from the same joins and conditions as the fetch, so both work on the same
    // set of rows. Only the select list differs.
    const ReadStatement statement = readStatement(plan, builder, relation);
    // Joined collections repeat the owner's row: count the owners, not the rows.
    const JzDataMember *id = plan.id();
    // An owner joined to three children appears in three rows but counts once by its distinct id.
    // SQLite's COUNT(DISTINCT ...) takes a single expression, so without a one-column id the rows
    // themselves are counted.
    const QString counted = id && id->getNameCount() == 1
                                ? QStringLiteral("COUNT(DISTINCT ")
                                      + id->getSqlName(kListSeparator, builder.table())
                                      + QLatin1Char(')')
                                : QStringLiteral("COUNT(*)");
    sql = statement.text(counted);
}

void JzSqlQueryBuilder::sql_Update(QString &sql, JzSqlQueryBuilder &builder)
{
    update(sql, builder, KzSqlColumnPlan::all(builder.getDataMemberX()));
}

void JzSqlQueryBuilder::sql_Update(QString &sql, JzSqlQueryBuilder &builder,
                                   const QList<QString> &columns)
{
    // Listing fewer columns shortens the SET list only; the WHERE still needs the id, and without
    // one the text stays empty.
    update(sql, builder, KzSqlColumnPlan::listed(builder.getDataMemberX(), columns));
}

void JzSqlQueryBuilder::sql_Exist(QString &sql, JzSqlQueryBuilder &builder)
{
    sql.clear();
    const JzDataMember *id = builder.getDataId();
    if (!id)
        return;
    // The row's presence decides, marked deleted or not: a save that found no
    // row would insert a second one under the same id.
    const QString table = builder.table();
    // Only the id columns are read, as the caller needs to know whether a row comes back, not what
    // it holds. No soft-delete condition is added.
    sql = QStringLiteral("SELECT ") + id->getSqlName(kListSeparator, table)
          + QStringLiteral(" FROM ") + JzDataMember::getSqlFromTable(table, table)
          + QStringLiteral(" WHERE ") + idCondition(id, table);
}

void JzSqlQueryBuilder::sql_Insert(QString &sql, JzSqlQueryBuilder &builder)
{
    sql.clear();
    const KzSqlColumnPlan plan = KzSqlColumnPlan::all(builder.getDataMemberX());
    if (!plan.isValid())
        return;
    const QString table = builder.table();
    // The two lists grow in step: each column name added needs its value at the same place in the
    // other list, or the INSERT would fail or store values in the wrong columns.
    QString columns;
    QString values;
    const JzDataMember *id = plan.id();
    const bool bySequence = id && builder.numbersIdBySequence();
    if (id) {
        columns += id->getSqlName() + kListSeparator;
        // With a sequence the id is still listed and still has its placeholder, now wrapped in the
        // COALESCE. The two further placeholders it brings must be bound as well, which the insert
        // binding does under the same test.
        values += (bySequence ? idBySequence(*id) : id->getSqlPlaceHolder()) + kListSeparator;
    }
    for (JzDataMember *member : plan.members()) {
        if (JzSqlRelation *relation = member->getSqlRelation()) {
            // Both slots of a relation must write the same number of entries in the same order,
            // since nothing here compares them.
            callSlot(relation, &JzSqlRelation::lazyInsert, columns, builder, table);
            callSlot(relation, &JzSqlRelation::lazyInsert_Values, values, builder, table);
        } else {
            columns += member->getSqlName() + kListSeparator;
            values += member->getSqlPlaceHolder() + kListSeparator;
        }
    }
    columns = closeList(columns, kListSeparator);
    values = closeList(values, kListSeparator);
    if (columns.isEmpty())
        return;
    sql = QStringLiteral("INSERT INTO ") + KzSqlName::table(table) + QStringLiteral(" (") + columns
          + QStringLiteral(") VALUES (") + values + QLatin1Char(')');
    // The caller cannot know a number drawn from the sequence inside the statement, so the
    // statement returns the id as a result row.
    if (bySequence)
        sql += QStringLiteral(" RETURNING ") + id->getSqlName();
}

// Asking for a soft delete on a class that has no soft-delete column leaves the text empty; it
// does not fall back to removing the row.
void JzSqlQueryBuilder::sql_DeleteById(QString &sql, JzSqlQueryBuilder &builder, bool softDelete)
{
    sql.clear();
    const JzDataMember *id = builder.getDataId();
    if (!id)
        return;
    const QString table = builder.table();
    // The condition carries no alias because it is appended to DELETE and UPDATE statements that
    // use the plain table name.
    const QString where = QStringLiteral(" WHERE ") + idCondition(id, QString());
    if (!softDelete)
        sql = QStringLiteral("DELETE FROM ") + KzSqlName::table(table) + where;
    else if (!builder.softDelete().isEmpty())
        sql = QStringLiteral("UPDATE ") + KzSqlName::table(table) + QStringLiteral(" SET ")
              + builder.softDelete().buildSqlQueryToUpdate() + where;
}

void JzSqlQueryBuilder::sql_CreateTable(QString &sql, JzSqlQueryBuilder &builder)
{
    sql.clear();
    const KzSqlColumnPlan plan = KzSqlColumnPlan::all(builder.getDataMemberX());
    if (!plan.isValid())
        return;
    const QString table = builder.table();
    QString definitions;
    if (plan.id())
        definitions += idDefinition(plan.id()) + kListSeparator;
    for (JzDataMember *member : plan.members()) {
        // A relation writes its own column definitions, which may be none, in plan order among the
        // plain members.
        if (JzSqlRelation *relation = member->getSqlRelation())
            callSlot(relation, &JzSqlRelation::createTable, definitions, builder, table);
        else
            definitions += columnDefinitions(member) + kListSeparator;
    }
    // The soft-delete column is often not a member. It is added only when no registered member has
    // that key, because a table that defines the same column twice is rejected.
    const QString softDeleteColumn = builder.softDelete().getColumn();
    if (!softDeleteColumn.isEmpty()
        && !builder.getDataMemberX()->exist_WithDaoStrategy(softDeleteColumn))
        definitions += KzSqlName::column(softDeleteColumn) + QStringLiteral(" TEXT") + kListSeparator;
    // SQLite requires table constraints behind all column definitions, so the key over several
    // columns comes last, after the soft-delete column too.
    definitions += idConstraint(plan.id());
    definitions = closeList(definitions, kListSeparator);
    if (definitions.isEmpty())
        return;
    sql = QStringLiteral("CREATE TABLE ") + KzSqlName::table(table) + QStringLiteral(" (") + definitions
          + QLatin1Char(')');
}

} // namespace kz
