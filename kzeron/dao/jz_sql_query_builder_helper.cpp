// What the builder base reads of its data-access helper.

#include "kzeron/dao/jz_sql_query_builder.h"

#include "kzeron/dao/jz_dao_helper.h"

namespace kz {

QString JzSqlQueryBuilder::getJoinQueryHash() const
{
    return m_pDaoHelper ? m_pDaoHelper->kzQuery().getJoinQueryHash() : QString();
}

QString JzSqlQueryBuilder::getIgnoreSoftDeleteHash() const
{
    return m_pDaoHelper ? m_pDaoHelper->getIgnoreSoftDeleteHash() : QString();
}

void JzSqlQueryBuilder::timerStartBuild() const
{
    if (m_pDaoHelper)
        m_pDaoHelper->timerStart(dao::detail::JzDao_Helper::timer_build);
}

void JzSqlQueryBuilder::timerStopBuild() const
{
    if (m_pDaoHelper)
        m_pDaoHelper->timerElapsed(dao::detail::JzDao_Helper::timer_build);
}

} // namespace kz
