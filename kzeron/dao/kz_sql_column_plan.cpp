/*
 * Works out which members of a class a statement covers and in what order, with the formats and
 * placeholders that each row needs. A plan comes from the whole registry or from a list of keys;
 * both ways choose the members first and then fill in the details through plan(). Whole-registry
 * plans are shared process-wide behind a mutex and checked against the registries' layout count.
 * KzSqlColumnPlanCache stands in front of that and holds on to the last plan it was asked for.
 */
#include "kzeron/dao/kz_sql_column_plan.h"

#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/kz_sql_name.h"

#include <QHash>
#include <QMutex>

#include <algorithm>

namespace kz::detail {
namespace {

KzSqlPlannedMember plannedMember(JzDataMember *member)
{
    KzSqlPlannedMember planned;
    if (!member)
        return planned;
    planned.member = member;
    planned.relation = member->getSqlRelation();
    planned.format = member->getFormat();
    planned.columnCount = member->getNameCount();
    if (!planned.relation) {
        for (int column = 0; column < planned.columnCount; ++column)
            planned.placeholders.append(member->getSqlPlaceHolder(QString(), column, QString()));
    }
    return planned;
}

// Whether a planned member still plans as the member answers now.
bool plansAsBefore(const KzSqlPlannedMember &planned, const JzDataMember *member)
{
    // The planned pointer is compared but not followed; only the member that the registry gives
    // now is read.
    if (planned.member != member)
        return false;
    if (!member)
        return true;
    if (planned.relation != member->getSqlRelation() || planned.format != member->getFormat()
        || planned.columnCount != member->getNameCount())
        return false;
    // The list is empty for a relation member, so only plain members have their column names
    // compared.
    for (int column = 0; column < planned.placeholders.size(); ++column) {
        const QString &placeholder = planned.placeholders.at(column);
        if (placeholder != KzSqlName::placeholder(member->getName(column)))
            return false;
    }
    return true;
}

} // namespace

KzSqlColumnPlan KzSqlColumnPlan::all(const JzDataMemberX *registry)
{
    if (!registry)
        return KzSqlColumnPlan();
    // Every statement gets a builder of its own: without this cache each row
    // written would plan its whole class again. A kept plan is compared with
    // its registry again only after a registry or member changed.
    static QMutex mutex;
    static QHash<const JzDataMemberX *, KzSqlColumnPlan> plans;
    // Read before the plan is checked or made: a layout change during that work leaves an older
    // count in the plan, and the next call compares it again.
    const quint64 changes = JzDataMemberX::layoutChanges();
    const QMutexLocker lock(&mutex);
    const auto found = plans.find(registry);
    if (found != plans.end() && (found->m_checkedAt == changes || found->describes(registry))) {
        found->m_checkedAt = changes;
        return *found;
    }
    KzSqlColumnPlan plan = planAll(registry);
    plan.m_checkedAt = changes;
    plans.insert(registry, plan);
    return plan;
}

KzSqlColumnPlan KzSqlColumnPlan::planAll(const JzDataMemberX *registry)
{
    KzSqlColumnPlan plan;
    plan.m_valid = true;
    plan.m_id = registry->getId_WithDaoStrategy();
    const long count = registry->count_WithDaoStrategy();
    for (long position = 0; position < count; ++position) {
        JzDataMember *member = registry->get_WithDaoStrategy(position);
        if (member && member != plan.m_id && member->getDao() && !plan.m_members.contains(member))
            plan.m_members.append(member);
    }
    plan.plan();
    return plan;
}

KzSqlColumnPlan KzSqlColumnPlan::listed(const JzDataMemberX *registry,
                                        const QList<QString> &columns)
{
    KzSqlColumnPlan plan;
    if (!registry || columns.isEmpty())
        return plan;
    plan.m_id = registry->getId_WithDaoStrategy();
    for (const QString &column : columns) {
        JzDataMember *member = column.isEmpty() ? nullptr : registry->get_WithDaoStrategy(column);
        // One bad entry voids the whole plan, so that no statement silently lacks a column that
        // was asked for.
        if (!member || !member->getDao())
            return KzSqlColumnPlan();
        // Listing the id is allowed but adds nothing here: the keys name, id, name give the id and
        // the single member name.
        if (member != plan.m_id && !plan.m_members.contains(member))
            plan.m_members.append(member);
    }
    plan.m_valid = true;
    plan.plan();
    return plan;
}

bool KzSqlColumnPlan::describes(const JzDataMemberX *registry) const
{
    if (!m_valid || registry->getId_WithDaoStrategy() != m_id || !plansAsBefore(m_plannedId, m_id))
        return false;
    // Counts the planned members found so far, in order. With a plan of a, b and a registry
    // listing a, b, a, the third entry is found among the first two and passes; a new member c
    // would not be, and the answer is false.
    int matched = 0;
    const long count = registry->count_WithDaoStrategy();
    for (long position = 0; position < count; ++position) {
        JzDataMember *member = registry->get_WithDaoStrategy(position);
        if (!member || member == m_id || !member->getDao())
            continue;
        if (matched < m_members.size() && m_members.at(matched) == member) {
            if (!plansAsBefore(m_plannedMembers.at(matched), member))
                return false;
            ++matched;
            continue;
        }
        // A repeated key lists a member again: planned once, at its first place.
        const auto seen = m_members.cbegin() + matched;
        if (std::find(m_members.cbegin(), seen, member) == seen)
            return false;
    }
    // Fewer matches mean that a planned member is no longer listed.
    return matched == m_members.size();
}

void KzSqlColumnPlan::plan()
{
    m_plannedId = plannedMember(m_id);
    m_plannedMembers.reserve(m_members.size());
    for (JzDataMember *member : m_members)
        m_plannedMembers.append(plannedMember(member));
}

const KzSqlColumnPlan &KzSqlColumnPlanCache::all(const JzDataMemberX *registry)
{
    // Layout changes of the same registry are not looked at here, so the plan stays the same from
    // row to row. The returned reference is to m_plan: a later call for another form, registry or
    // column list overwrites what it shows.
    if (m_form != Form::all || m_registry != registry) {
        m_plan = KzSqlColumnPlan::all(registry);
        m_form = Form::all;
        m_registry = registry;
        m_columns.clear();
    }
    return m_plan;
}

const KzSqlColumnPlan &KzSqlColumnPlanCache::listed(const JzDataMemberX *registry,
                                                    const QList<QString> &columns)
{
    // An invalid plan is kept as well, so a bad list is not looked up again for every row.
    if (m_form != Form::listed || m_registry != registry || m_columns != columns) {
        m_plan = KzSqlColumnPlan::listed(registry, columns);
        m_form = Form::listed;
        m_registry = registry;
        m_columns = columns;
    }
    return m_plan;
}

} // namespace kz::detail
