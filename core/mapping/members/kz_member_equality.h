#pragma once

#include "core/mapping/support/kz_collection.h"

#include <type_traits>

namespace kz::trait {

// How a member accessor compares a member in two owners: in place with the
// type's own equality, or through the member's plain variant form.
// Enumerations compare by number; keyed collections held by value by their
// archive text, so two collections are equal when they hold the same pairs in
// the same order. Hashes compare by value, whatever their iteration order.
template <class T>
struct member_compares_by_variant
{
    static constexpr bool value = std::is_enum_v<T>;
};

template <class Key, class Value>
struct member_compares_by_variant<KzCollection<Key, Value>>
{
    static constexpr bool value = true;
};

} // namespace kz::trait
