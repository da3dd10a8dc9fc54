// Row reading and value binding of the builder base, in the column order of
// the statements that the generators write.

#include "kzeron/dao/jz_sql_query_builder.h"

#include "core/mapping/support/kz_primary_key.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/dao/kz_sql_column_plan.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_sql_relation.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QSqlQuery>

#include <optional>

namespace kz {
namespace {

using detail::KzSqlColumnPlan;
using detail::KzSqlPlannedMember;

// A column that holds nothing: the member keeps the value it was made with.
bool holdsNoValue(const QVariant &value)
{
    return value.isNull() || value.toString().isEmpty();
}

// "member 'm' of class 'c', row id n": the class of the row's object (the
// member's own class without one), the row's id as the object holds it, read
// before the other members (the value itself when the id is the member).
QString describeMember(const JzClass *rowClass, const JzDataMember &member, const void *object,
                       const QVariant &value)
{
    const JzClass *descriptor =
        rowClass ? rowClass : member.getParent() ? member.getParent()->getClass() : nullptr;
    const JzDataMemberX *registry = descriptor ? descriptor->getDataMemberX() : member.getParent();
    const JzDataMember *id = registry ? registry->getId_WithDaoStrategy() : nullptr;
    const QString row = !id || id == &member
                            ? value.toString()
                            : id->toVariant(object, -1, cvt::context::e_ctx_database).toString();
    return QStringLiteral("member '%1' of class '%2', row id %3")
        .arg(member.getKey(), descriptor ? descriptor->getKey() : QString(), row);
}

// Reads the member's columns from `column` on and returns the next column.
long readMember(const KzSqlPlannedMember &planned, void *object, QSqlQuery &query, long column,
                JzSqlQueryBuilder &builder)
{
    const int count = planned.columnCount;
    for (int i = 0; i < count; ++i)
        builder.readColumn(builder.getDataMemberX()->getClass(), *planned.member, object,
                           query.value(static_cast<int>(column++)), planned.format,
                           count > 1 ? i : -1);
    return column;
}

void readRow(const KzSqlColumnPlan &plan, void *object, QSqlQuery &query,
             JzSqlQueryBuilder &builder)
{
    if (!plan.isValid() || !object)
        return;
    long column = 0;
    if (plan.id())
        column = readMember(plan.plannedId(), object, query, column, builder);
    for (const KzSqlPlannedMember &planned : plan.plannedMembers()) {
        if (!planned.relation) {
            column = readMember(planned, object, query, column, builder);
            continue;
        }
        KzSqlRelationParams params(0, column, nullptr, &builder, &query, object);
        params.setTableAlias(builder.table());
        params.setTableAliasOwner(builder.table());
        planned.relation->lazyFetch_ResolveOutput(params);
        column = params.offset();
    }
}

// Where the values of a statement go: bound to its placeholders, or listed
// for a writer that binds by position.
struct ValueSink
{
    QSqlQuery *query = nullptr;
    const JzDataMember::type_value_listing *listing = nullptr;
};

// Gives one value with its placeholder to the sink.
void give(const ValueSink &sink, const QString &placeholder, const QVariant &value)
{
    if (sink.query)
        sink.query->bindValue(placeholder, value);
    else
        (*sink.listing)(placeholder, value);
}

// Gives the value of each of a plain member's columns (null values when
// setNull) with the column's placeholder, made once with the plan.
void bindMember(const KzSqlPlannedMember &planned, void *object, const ValueSink &sink,
                bool setNull = false)
{
    const int count = planned.columnCount;
    for (int i = 0; i < count; ++i)
        give(sink, planned.placeholders.at(i),
             setNull ? QVariant()
                     : planned.member->toVariant(object, planned.format, count > 1 ? i : -1,
                                                 cvt::context::e_ctx_database));
}

void bindMember(const KzSqlPlannedMember &planned, void *object, QSqlQuery &query,
                bool setNull = false)
{
    bindMember(planned, object, ValueSink{&query}, setNull);
}

// Gives the planned members (relations through the given slot), without the
// id. The relation slots of one object share one parameter set, which none
// of them changes; for a listing sink the slots list their values (see
// KzSqlRelationParams::setListing) and have no query.
void bindMembers(const KzSqlColumnPlan &plan, void *object, const ValueSink &sink,
                 JzSqlQueryBuilder &builder,
                 void (JzSqlRelation::*relationSlot)(KzSqlRelationParams &) const)
{
    std::optional<KzSqlRelationParams> params;
    for (const KzSqlPlannedMember &planned : plan.plannedMembers()) {
        if (!planned.relation) {
            bindMember(planned, object, sink);
            continue;
        }
        if (!params) {
            params.emplace(0, 0, nullptr, &builder, sink.query, object);
            params->setTableAlias(builder.table());
            params->setListing(sink.listing);
        }
        (planned.relation->*relationSlot)(*params);
    }
}

void bindMembers(const KzSqlColumnPlan &plan, void *object, QSqlQuery &query,
                 JzSqlQueryBuilder &builder,
                 void (JzSqlRelation::*relationSlot)(KzSqlRelationParams &) const)
{
    bindMembers(plan, object, ValueSink{&query}, builder, relationSlot);
}

// The table and the column whose sequence numbers the row, as the server
// reads the quoted names of the statement: the table as quoted text (the
// server parses it as a name), the column as it is.
void giveSequence(const ValueSink &sink, const JzDataMember &id, JzSqlQueryBuilder &builder)
{
    const KzSqlNameScope names(builder.sqlDriver());
    give(sink, JzSqlQueryBuilder::sequenceTablePlaceholder(id), KzSqlName::table(builder.table()));
    give(sink, JzSqlQueryBuilder::sequenceColumnPlaceholder(id), id.getName(0));
}

// The insert's values: the id (null for an auto-increment id without a value,
// so that the database numbers the row), then the members.
void bindInsert(void *object, const ValueSink &sink, JzSqlQueryBuilder &builder)
{
    const KzSqlColumnPlan &plan = builder.columnPlans().all(builder.getDataMemberX());
    if (!plan.isValid() || !object)
        return;
    if (const JzDataMember *id = plan.id()) {
        // An auto-increment id without a value lets the database number the
        // row (a null key on SQLite and MariaDB, the column's sequence on
        // PostgreSQL); a given id is inserted as it is, so a duplicate fails
        // on the key.
        const KzSqlPlannedMember &plannedId = plan.plannedId();
        const QVariant value = id->toVariant(object, -1, cvt::context::e_ctx_database);
        const bool numberedByDatabase =
            id->getAutoIncrement() && !trait::detail::is_valid_primary_key<QVariant>::get(value);
        if (plannedId.columnCount == 1)
            give(sink, plannedId.placeholders.at(0), numberedByDatabase ? QVariant() : value);
        else
            bindMember(plannedId, object, sink, numberedByDatabase);
        if (builder.numbersIdBySequence())
            giveSequence(sink, *id, builder);
    }
    bindMembers(plan, object, sink, builder, &JzSqlRelation::lazyInsert_ResolveInput);
}

void bindUpdate(const KzSqlColumnPlan &plan, void *object, QSqlQuery &query,
                JzSqlQueryBuilder &builder)
{
    if (!plan.isValid() || !object || !plan.id())
        return;
    bindMembers(plan, object, query, builder, &JzSqlRelation::lazyUpdate_ResolveInput);
    bindMember(plan.plannedId(), object, query);
}

} // namespace

bool JzSqlQueryBuilder::readColumn(const JzClass *rowClass, JzDataMember &member, void *object,
                                   const QVariant &value, const QString &format, int index)
{
    const KzBool read = member.fromVariant(object, value, format, index,
                                           cvt::context::e_ctx_database);
    if (read || holdsNoValue(value))
        return true;
    const QString what = describeMember(rowClass, member, object, value);
    if (m_pDaoHelper)
        m_pDaoHelper->errUnreadValue(what, read.getDescription());
    else
        qWarning("[Kzeron] Unable to read a stored value: %s: %s", qPrintable(what),
                 qPrintable(read.getDescription()));
    return false;
}

bool JzSqlQueryBuilder::readColumn(const JzClass *rowClass, JzDataMember &member, void *object,
                                   const QVariant &value, int index)
{
    return readColumn(rowClass, member, object, value, member.getFormat(), index);
}

void JzSqlQueryBuilder::resolveOutput_FetchAll(void *object, QSqlQuery &query,
                                               JzSqlQueryBuilder &builder)
{
    readRow(builder.columnPlans().all(builder.getDataMemberX()), object, query, builder);
}

void JzSqlQueryBuilder::resolveOutput_FetchAll(void *object, QSqlQuery &query,
                                               JzSqlQueryBuilder &builder,
                                               const QList<QString> &columns)
{
    readRow(builder.columnPlans().listed(builder.getDataMemberX(), columns), object, query,
            builder);
}

void JzSqlQueryBuilder::resolveInput_Insert(void *object, QSqlQuery &query,
                                            JzSqlQueryBuilder &builder)
{
    bindInsert(object, ValueSink{&query}, builder);
}

void JzSqlQueryBuilder::resolveValues_Insert(void *object, JzSqlQueryBuilder &builder,
                                             QList<QString> &placeholders,
                                             QList<QVariant> &values)
{
    placeholders.clear();
    values.clear();
    const JzDataMember::type_value_listing listing = [&](const QString &placeholder,
                                                         const QVariant &value) {
        placeholders.append(placeholder);
        values.append(value);
    };
    listValues_Insert(object, builder, listing);
}

void JzSqlQueryBuilder::listValues_Insert(
    void *object, JzSqlQueryBuilder &builder,
    const std::function<void(const QString &placeholder, const QVariant &value)> &listing)
{
    bindInsert(object, ValueSink{nullptr, &listing}, builder);
}

void JzSqlQueryBuilder::resolveInput_Update(void *object, QSqlQuery &query,
                                            JzSqlQueryBuilder &builder)
{
    bindUpdate(builder.columnPlans().all(builder.getDataMemberX()), object, query, builder);
}

void JzSqlQueryBuilder::resolveInput_Update(void *object, QSqlQuery &query,
                                            JzSqlQueryBuilder &builder,
                                            const QList<QString> &columns)
{
    bindUpdate(builder.columnPlans().listed(builder.getDataMemberX(), columns), object, query,
               builder);
}

void JzSqlQueryBuilder::resolveInput_DeleteById(void *object, QSqlQuery &query,
                                                JzSqlQueryBuilder &builder)
{
    if (const JzDataMember *id = builder.getDataId(); id && object)
        id->setSqlPlaceHolder(query, object);
}

} // namespace kz
