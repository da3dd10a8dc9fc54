#include "kzeron/registry/kz_soft_delete.h"

#include "kzeron/registry/kz_sql_name.h"

namespace kz {

QString KzSoftDelete::buildSqlQueryToFetch(const QString &tableAlias) const
{
    if (isEmpty())
        return QString();
    const QString column = KzSqlName::qualified(tableAlias, m_column);
    return QStringLiteral("(") + column + QStringLiteral(" IS NULL OR ") + column
           + QStringLiteral(" = '')");
}

QString KzSoftDelete::buildSqlQueryToUpdate() const
{
    if (isEmpty())
        return QString();
    return KzSqlName::column(m_column) + QStringLiteral(" = strftime('%Y%m%d%H%M%S', 'now')");
}

} // namespace kz
