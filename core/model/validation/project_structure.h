#pragma once

// The elements of a loaded project that no export can write as they stand:
// the entity structure problems, types that name an entity or enumeration
// missing from the project, relationship kinds, decorations and collections
// outside their range, properties stored without an entity, and qualified
// names given to more than one element. The load reports them and every
// export refuses them, from this one check.

#include "core/model/support/model_fwd.h"

#include <QStringList>

namespace model {

// One text per problem, each naming its element: first those of
// findEntityStructureProblems(), then per entity in list order
// "Property 'A::p' has a type naming an entity missing from the project"
// (or "an enumeration"), "Relationship 'A::p' has the kind 99, which is no
// relationship kind", "Property 'A::p' has the decoration 9, which is no
// decoration" (or "the collection") and "The qualified name 'A::p' is given
// to 2 elements" for its properties; then "Property 'p' (id 4) belongs to no
// entity of the project"; last the qualified names that entities and
// enumerations share. Linear in the number of elements.
QStringList findProjectStructureProblems(const project &project);

} // namespace model
