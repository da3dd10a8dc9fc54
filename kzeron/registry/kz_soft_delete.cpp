#include "kzeron/registry/kz_soft_delete.h"

namespace kz {

QString KzSoftDelete::buildSqlQueryToFetch(const QString &tableAlias) const
{
    if (isEmpty())
        return QString();
    const QString column = tableAlias.isEmpty() ? m_column : tableAlias + QLatin1Char('.') + m_column;
    return QStringLiteral("(") + column + QStringLiteral(" IS NULL OR ") + column
           + QStringLiteral(" = '')");
}

QString KzSoftDelete::buildSqlQueryToUpdate() const
{
    if (isEmpty())
        return QString();
    return m_column + QStringLiteral(" = strftime('%Y%m%d%H%M%S', 'now')");
}

} // namespace kz
