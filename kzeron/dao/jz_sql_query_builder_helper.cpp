// What the builder base reads of its data-access helper.

#include "kzeron/dao/jz_sql_query_builder.h"

#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/registry/jz_data_member.h"

#include <QSqlDriver>

namespace kz {

QString JzSqlQueryBuilder::getJoinQueryHash() const
{
    // Without a helper the hash is empty, the same answer as for a missing ignore-soft-delete hash
    // below.
    return m_pDaoHelper ? m_pDaoHelper->kzQuery().getJoinQueryHash() : QString();
}

QString JzSqlQueryBuilder::getIgnoreSoftDeleteHash() const
{
    return m_pDaoHelper ? m_pDaoHelper->getIgnoreSoftDeleteHash() : QString();
}

// True only for a one-column auto-increment id on PostgreSQL. The insert text and its binding both
// ask this, so their placeholders agree; without a helper the database is unknown and the answer
// is no.
bool JzSqlQueryBuilder::numbersIdBySequence() const
{
    const JzDataMember *id = getDataId();
    if (!m_pDaoHelper || !id || !id->getAutoIncrement() || id->getNameCount() != 1)
        return false;
    const QSqlDriver *driver = m_pDaoHelper->database().driver();
    return driver && driver->dbmsType() == QSqlDriver::PostgreSQL;
}

const QSqlDriver *JzSqlQueryBuilder::sqlDriver() const
{
    return m_pDaoHelper ? m_pDaoHelper->database().driver() : nullptr;
}

// The suffix keeps this placeholder apart from the id's own. Statement and binding both take the
// name from here, so it cannot differ between them.
QString JzSqlQueryBuilder::sequenceTablePlaceholder(const JzDataMember &id)
{
    return id.getSqlPlaceHolder(QStringLiteral("_sequence_table"), 0);
}

QString JzSqlQueryBuilder::sequenceColumnPlaceholder(const JzDataMember &id)
{
    return id.getSqlPlaceHolder(QStringLiteral("_sequence_column"), 0);
}

void JzSqlQueryBuilder::timerStartBuild() const
{
    // A builder without a helper is simply not timed.
    if (m_pDaoHelper)
        m_pDaoHelper->timerStart(dao::detail::JzDao_Helper::timer_build);
}

void JzSqlQueryBuilder::timerStopBuild() const
{
    if (m_pDaoHelper)
        m_pDaoHelper->timerElapsed(dao::detail::JzDao_Helper::timer_build);
}

} // namespace kz
