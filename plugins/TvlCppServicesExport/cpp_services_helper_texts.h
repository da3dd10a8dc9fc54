#pragma once

// Texts that several services generators share: the services namespace of
// an entity, its opening and closing lines, flat keys and the entity's
// primary key as the generated classes see it.

#include "engine_members.h"
#include "engine_namespaces.h"
#include "engine_project_lists.h"
#include "engine_run.h"

#include "core/model/support/model_fwd.h"

#include <QString>
#include <QStringList>

namespace plugin {
class cpp_services_builder;
}

namespace tools::cpp_services_texts {

using cpp_engine::flatKey;

// The entity namespace + "::" + the services namespace, or the services
// namespace alone when the entity has none.
QString servicesNamespaceOf(const plugin::cpp_services_builder &builder, const model::entity &entity);

using cpp_engine::namespaceBegin;
using cpp_engine::namespaceEnd;

using cpp_engine::eachProperty;
using cpp_engine::idProperty;
using cpp_engine::isSameProperty;
using cpp_engine::sortedOwnProperties;

// The flat keys of the project's entities as the project files list them:
// saved entities that get services, and those of them that also get custom
// files (only while the custom-files setting is on).
using cpp_engine::listed_entities;
listed_entities listedEntities(const plugin::cpp_services_builder &builder, const model::project &project);

} // namespace tools::cpp_services_texts
