#include "core/model/qualified_name.h"

#include <QStringList>

namespace model {

QString storedNamespace(const QString &nameSpace)
{
    return nameSpace.isNull() ? QStringLiteral("") : nameSpace;
}

bool hasValidNamespaceParts(const QString &nameSpace)
{
    const QStringList parts = nameSpace.split(QStringLiteral("::"), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        if (part.contains(QLatin1Char(':')))
            return false;
    }
    return true;
}

kz::KzSqlQuery queryByQualifiedName(const QString &table, const QString &nameSpace,
                                    const QString &name)
{
    kz::KzSqlQuery query;
    query.where(table + QStringLiteral(".namespace"))
        .isEqualTo(storedNamespace(nameSpace))
        .and_(table + QStringLiteral(".name"))
        .isEqualTo(name);
    return query;
}

} // namespace model
