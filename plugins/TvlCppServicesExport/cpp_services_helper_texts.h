#pragma once

// Texts that several services generators share: the services namespace of
// an entity, its opening and closing lines, flat keys and the entity's
// primary key as the generated classes see it.

#include "engine_namespaces.h"
#include "engine_project_lists.h"

#include "core/model/model_fwd.h"

#include <QString>
#include <QStringList>

namespace plugin {
class cpp_services_builder;
}

namespace tools::cpp_services_texts {

// The key with every "::" written "_".
QString flatKey(const QString &key);

// The entity namespace + "::" + the services namespace, or the services
// namespace alone when the entity has none.
QString servicesNamespaceOf(const plugin::cpp_services_builder &builder, const model::entity &entity);

using cpp_engine::namespaceBegin;
using cpp_engine::namespaceEnd;

// The primary key of the entity or of its nearest base entity; null when
// neither has one.
model::property_ptr idProperty(const model::entity &entity);

// True when `item` is the key property: the same object, or the same
// saved record.
bool isSameProperty(const model::property *key, const model::property &item);

// The entity's own properties, relationship properties included, key first,
// then plain, then relationship ones.
model::list_of_property_ptr sortedOwnProperties(const model::entity &entity);

// Calls `visit` for every non-null entry of the list, in list order.
template <class F>
void eachProperty(const model::list_of_property_ptr &list, F visit)
{
    for (long i = 0; list && i < list->count(); ++i) {
        if (const model::property_ptr &item = list->getByPosition(i))
            visit(*item);
    }
}

// The flat keys of the project's entities as the project files list them:
// saved entities that get services, and those of them that also get custom
// files (only while the custom-files setting is on).
using cpp_engine::listed_entities;
listed_entities listedEntities(const plugin::cpp_services_builder &builder, const model::project &project);

} // namespace tools::cpp_services_texts
