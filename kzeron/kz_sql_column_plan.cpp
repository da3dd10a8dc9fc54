#include "kzeron/kz_sql_column_plan.h"

#include "kzeron/jz_data_member.h"
#include "kzeron/jz_data_member_x.h"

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

} // namespace

KzSqlColumnPlan KzSqlColumnPlan::all(const JzDataMemberX *registry)
{
    KzSqlColumnPlan plan;
    if (!registry)
        return plan;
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
        if (!member || !member->getDao())
            return KzSqlColumnPlan();
        if (member != plan.m_id && !plan.m_members.contains(member))
            plan.m_members.append(member);
    }
    plan.m_valid = true;
    plan.plan();
    return plan;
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
    if (m_form != Form::listed || m_registry != registry || m_columns != columns) {
        m_plan = KzSqlColumnPlan::listed(registry, columns);
        m_form = Form::listed;
        m_registry = registry;
        m_columns = columns;
    }
    return m_plan;
}

} // namespace kz::detail
