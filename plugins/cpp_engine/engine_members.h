#pragma once

// The properties of an entity as the C++ exports' generators walk them.

#include "core/model/support/model_fwd.h"

#include <QString>

namespace tools::cpp_engine {

// The primary key of the entity or of its nearest base entity; null when
// neither has one.
model::property_ptr idProperty(const model::entity &entity);

// True when `item` is the key property: the same object, or the same
// saved record.
bool isSameProperty(const model::property *key, const model::property &item);

// The entity's own properties, relationship properties included, key first,
// then plain, then relationship ones.
model::list_of_property_ptr sortedOwnProperties(const model::entity &entity);

// What the getter of an empty optional member of a plain type returns: the
// type's zero, false or 0.0 as a cast (which two-word types such as
// "unsigned short" take too), or the type's default value.
QString optionalFallback(model::property &property);

// Calls `visit` for every non-null entry of the list, in list order.
template <class F>
void eachProperty(const model::list_of_property_ptr &list, F visit)
{
    for (long i = 0; list && i < list->count(); ++i) {
        if (const model::property_ptr &item = list->getByPosition(i))
            visit(*item);
    }
}

} // namespace tools::cpp_engine
