#pragma once

#include "core/mapping/support/kz_collection.h"

#include <utility>

namespace kz {
namespace trait {

// Generic iteration over a container; specialised per container type.
template <typename T>
struct generic_container;

// The item that travels with a generic iteration over a keyed collection:
// the key and value of the element reached, empty until the first step.
template <typename K, typename V>
struct generic_container_item
{
    K key{};
    V value{};
};

template <typename K, typename V>
struct generic_container<kz::KzCollection<K, V>>
{
    using type_container = kz::KzCollection<K, V>;
    using type_item = generic_container_item<K, V>;
    using type_iterator = typename type_container::iterator;

    // Fills item with the first element's value and key and returns the
    // iterator at that element; an empty collection gives its end and leaves
    // item as it was.
    static type_iterator begin(type_container &collection, type_item &item)
    {
        if (collection.count() < 1)
            return collection.end();
        item.value = std::as_const(collection).getByPosition(0);
        item.key = collection.getKeyByPosition(0);
        return collection.begin();
    }
};

} // namespace trait
} // namespace kz
