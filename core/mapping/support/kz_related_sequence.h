#pragma once

#include <QHash>

#include <memory>
#include <type_traits>
#include <utility>

namespace kz::trait {

// Containers that hold related objects in a row, in the order they were
// added: std::vector, std::list, QList (QVector), QLinkedList and any other
// container of shared pointers with push_back. One form serves them all:
// their elements are walked, appended and counted alike.
template <class C, class = void>
struct is_related_sequence : std::false_type
{
};

template <class C>
struct is_related_sequence<
    C, std::void_t<typename C::value_type::element_type,
                   decltype(std::declval<C &>().push_back(std::declval<const typename C::value_type &>()))>>
    : std::is_same<typename C::value_type, std::shared_ptr<typename C::value_type::element_type>>
{
};

template <class C>
inline constexpr bool is_related_sequence_v = is_related_sequence<C>::value;

// Related objects in a hash, keyed by their identifier.
template <class C>
struct is_related_hash : std::false_type
{
};

template <class K, class T>
struct is_related_hash<QHash<K, std::shared_ptr<T>>> : std::true_type
{
};

template <class C>
inline constexpr bool is_related_hash_v = is_related_hash<C>::value;

} // namespace kz::trait
