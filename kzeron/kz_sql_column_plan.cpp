#include "kzeron/kz_sql_column_plan.h"

#include "kzeron/jz_data_member.h"
#include "kzeron/jz_data_member_x.h"

namespace kz::detail {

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
    return plan;
}

} // namespace kz::detail
