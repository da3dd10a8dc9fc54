#pragma once

// The entities of a project that no class can be made of: bases stored in a
// cycle or missing from the project, and empty names. Part of the project's
// structure check (project_structure.h), which the load reports and every
// export refuses.

#include "core/model/support/model_fwd.h"

#include <QStringList>

namespace model {

// One text per problem, entities in list order, each naming its entity:
// "An entity has no name", "Entity 'A' derives from itself" (a cycle of one),
// "Entity 'A' derives from itself through 'B', 'C'" (a longer cycle, its
// other entities in base order, past four "... and N more"), "Entity 'A' derives from an entity missing
// from the project", "Entity 'A' has a property without name". An entity is
// named by its key; bases are looked up by id among the listed entities.
// Linear in the number of entities and properties.
QStringList findEntityStructureProblems(const list_of_entity &entities);

} // namespace model
