// Row reading and value binding of the builder base, in the column order of
// the statements that the generators write.

#include "kzeron/jz_sql_query_builder.h"

#include "core/mapping/support/kz_primary_key.h"
#include "kzeron/jz_data_member.h"
#include "kzeron/jz_sql_relation.h"
#include "kzeron/kz_sql_column_plan.h"
#include "kzeron/kz_sql_relation_params.h"

#include <QSqlQuery>

namespace kz {
namespace {

using detail::KzSqlColumnPlan;

// Reads the member's columns from `column` on and returns the next column.
long readMember(JzDataMember *member, void *object, QSqlQuery &query, long column)
{
    // A member with 3 names starting at column 4 reads columns 4, 5 and 6 with indexes 0, 1 and 2,
    // and 7 is returned. A member with a single name gets -1 in place of an index.
    const int count = member->getNameCount();
    for (int i = 0; i < count; ++i)
        member->fromVariant(object, query.value(static_cast<int>(column++)), count > 1 ? i : -1,
                            cvt::context::e_ctx_database);
    return column;
}

// Values are taken by position, not by name, so the plan must list the same columns in the same
// order as the statement that ran. An invalid plan or a null object reads nothing.
void readRow(const KzSqlColumnPlan &plan, void *object, QSqlQuery &query,
             JzSqlQueryBuilder &builder)
{
    if (!plan.isValid() || !object)
        return;
    long column = 0;
    // A plan may have no id; column 0 then belongs to the first member.
    if (plan.id())
        column = readMember(plan.id(), object, query, column);
    for (JzDataMember *member : plan.members()) {
        JzSqlRelation *relation = member->getSqlRelation();
        if (!relation) {
            column = readMember(member, object, query, column);
            continue;
        }
        // A relation is given the next unread column as its offset. The parameters are made anew
        // for each relation.
        KzSqlRelationParams params(0, column, nullptr, &builder, &query, object);
        params.setTableAlias(builder.table());
        params.setTableAliasOwner(builder.table());
        relation->lazyFetch_ResolveOutput(params);
        // The relation reports through the offset how far it has read. An offset that does not
        // match its columns would shift each member after it.
        column = params.offset();
    }
}

// Binds the planned members (relations through the given slot), without the id.
void bindMembers(const KzSqlColumnPlan &plan, void *object, QSqlQuery &query,
                 JzSqlQueryBuilder &builder,
                 void (JzSqlRelation::*relationSlot)(KzSqlRelationParams &) const)
{
    // The slot is a pointer to a member function, so inserts and updates share this walk and
    // differ only in which method each relation is asked to bind with.
    for (JzDataMember *member : plan.members()) {
        if (JzSqlRelation *relation = member->getSqlRelation()) {
            KzSqlRelationParams params(0, 0, nullptr, &builder, &query, object);
            params.setTableAlias(builder.table());
            (relation->*relationSlot)(params);
        } else {
            member->setSqlPlaceHolder(query, object);
        }
    }
}

void bindUpdate(const KzSqlColumnPlan &plan, void *object, QSqlQuery &query,
                JzSqlQueryBuilder &builder)
{
    // Without an id nothing is bound at all, not even the members.
    if (!plan.isValid() || !object || !plan.id())
        return;
    bindMembers(plan, object, query, builder, &JzSqlRelation::lazyUpdate_ResolveInput);
    // Bound after the members, whereas an insert binds the id before them.
    plan.id()->setSqlPlaceHolder(query, object);
}

} // namespace

void JzSqlQueryBuilder::resolveOutput_FetchAll(void *object, QSqlQuery &query,
                                               JzSqlQueryBuilder &builder)
{
    readRow(KzSqlColumnPlan::all(builder.getDataMemberX()), object, query, builder);
}

void JzSqlQueryBuilder::resolveOutput_FetchAll(void *object, QSqlQuery &query,
                                               JzSqlQueryBuilder &builder,
                                               const QList<QString> &columns)
{
    // `columns` must be the list the statement was written from: a different list would still read
    // by position and put values into the wrong members.
    readRow(KzSqlColumnPlan::listed(builder.getDataMemberX(), columns), object, query, builder);
}

void JzSqlQueryBuilder::resolveInput_Insert(void *object, QSqlQuery &query,
                                            JzSqlQueryBuilder &builder)
{
    // The plan is built from the builder's registry on each call and holds for this call only.
    const KzSqlColumnPlan plan = KzSqlColumnPlan::all(builder.getDataMemberX());
    if (!plan.isValid() || !object)
        return;
    // A class without an id skips this step and binds just its members.
    if (const JzDataMember *id = plan.id()) {
        // An auto-increment id without a value lets SQLite number the row; a
        // given id is inserted as it is, so a duplicate fails on the key.
        const bool numberedByDatabase =
            id->getAutoIncrement()
            && !trait::detail::is_valid_primary_key<QVariant>::get(
                id->toVariant(object, -1, cvt::context::e_ctx_database));
        // The flag is true only when the id is auto-increment and its present value is no valid
        // key; an id that is not auto-increment is passed with false, even when it has no value.
        id->setSqlPlaceHolder(query, object, QString(), QString(), numberedByDatabase);
    }
    // Relations bind through their insert slot here, and plain members bind their own
    // placeholders.
    bindMembers(plan, object, query, builder, &JzSqlRelation::lazyInsert_ResolveInput);
}

void JzSqlQueryBuilder::resolveInput_Update(void *object, QSqlQuery &query,
                                            JzSqlQueryBuilder &builder)
{
    bindUpdate(KzSqlColumnPlan::all(builder.getDataMemberX()), object, query, builder);
}

void JzSqlQueryBuilder::resolveInput_Update(void *object, QSqlQuery &query,
                                            JzSqlQueryBuilder &builder,
                                            const QList<QString> &columns)
{
    // Only the listed members are bound, followed by the id, so the statement must have been
    // written from the same list.
    bindUpdate(KzSqlColumnPlan::listed(builder.getDataMemberX(), columns), object, query, builder);
}

void JzSqlQueryBuilder::resolveInput_DeleteById(void *object, QSqlQuery &query,
                                                JzSqlQueryBuilder &builder)
{
    // The id is the only value bound, so no column plan is needed. With a null object or no id,
    // the query is left as it came.
    if (const JzDataMember *id = builder.getDataId(); id && object)
        id->setSqlPlaceHolder(query, object);
}

} // namespace kz
