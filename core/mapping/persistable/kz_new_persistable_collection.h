#pragma once

#include "core/mapping/persistable/kz_persistable_collection.h"
#include "core/mapping/persistable/kz_persistable_list.h"

#include <memory>

namespace kz {

// A new, empty persistable collection of mapped class T, the body of every
// mapped class's kzNewPersistableCollection: a persistable list when asked
// for one, a persistable keyed collection otherwise.
template <class T>
std::shared_ptr<JzPersistableCollection> newPersistableCollection(bool asList)
{
    if (asList)
        return std::make_shared<KzPersistableList<T>>();
    return std::make_shared<KzPersistableCollection<long, std::shared_ptr<T>, T>>();
}

} // namespace kz
