#include "cpp_services_helper_texts.h"

#include "cpp_services_builder.h"

#include "core/model/entity.h"
#include "core/model/project.h"
#include "core/model/property.h"

namespace tools::cpp_services_texts {

namespace {

// The parts of a namespace, or none when it is empty or begins with "::".
QStringList namespaceParts(const QString &nameSpace)
{
    const QStringList parts = nameSpace.split(QStringLiteral("::"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    return parts.first().isEmpty() ? QStringList() : parts;
}

} // namespace

QString flatKey(const QString &key)
{
    return QString(key).replace(QStringLiteral("::"), QStringLiteral("_"));
}

QString servicesNamespaceOf(const plugin::cpp_services_builder &builder, const model::entity &entity)
{
    const QString own = entity.getNamespace();
    return own.isEmpty() ? builder.getServicesNamespace()
                         : own + QStringLiteral("::") + builder.getServicesNamespace();
}

QString namespaceBegin(const QString &nameSpace)
{
    QStringList lines;
    for (const QString &part : namespaceParts(nameSpace))
        lines << QStringLiteral("namespace ") + part + QStringLiteral(" {");
    return lines.join(QLatin1Char('\n'));
}

QString namespaceEnd(const QString &nameSpace)
{
    QStringList lines;
    const QStringList parts = namespaceParts(nameSpace);
    for (auto part = parts.crbegin(); part != parts.crend(); ++part)
        lines << QStringLiteral("} // namespace ") + *part;
    return lines.join(QLatin1Char('\n'));
}

model::property_ptr idProperty(const model::entity &entity)
{
    return entity.getPropertyId(true);
}

bool isSameProperty(const model::property *key, const model::property &item)
{
    return key && (key == &item || (key->getId() != 0 && key->getId() == item.getId()));
}

model::list_of_property_ptr sortedOwnProperties(const model::entity &entity)
{
    return entity.getListOfProperty(false, true, true);
}

listed_entities listedEntities(const plugin::cpp_services_builder &builder, const model::project &project)
{
    listed_entities listed;
    const model::list_of_entity_ptr all = project.getListOfAllEntities();
    const bool customFiles = builder.getGenerateCustomFiles();
    for (long i = 0; all && i < all->count(); ++i) {
        const model::entity_ptr &item = all->getByPosition(i);
        if (!item)
            continue;
        listed.any = true;
        if (item->getId() == 0 || !builder.canCreateService(*item))
            continue;
        const QString key = flatKey(item->getKey());
        listed.generated << key;
        if (customFiles)
            listed.custom << key;
    }
    return listed;
}

} // namespace tools::cpp_services_texts
