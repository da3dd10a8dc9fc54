#pragma once

#include <boost/unordered_set.hpp>

#include <QList>
#include <QSet>
#include <QString>
#if __has_include(<QLinkedList>)
#include <QLinkedList>
#endif

#include <list>
#include <memory>
#include <set>
#include <type_traits>
#include <unordered_set>
#include <vector>

namespace kz::trait {

namespace detail {

template <class V>
struct is_shared_pointer : std::false_type
{
};

template <class V>
struct is_shared_pointer<std::shared_ptr<V>> : std::true_type
{
};

} // namespace detail

// The collections of plain values that a member can hold, as the property
// editor offers them: QList (QVector), QLinkedList, QSet, std::vector,
// std::list, std::set, std::unordered_set and boost::unordered_set of any
// value but a shared pointer (those hold related objects). A list of texts
// has forms of its own.
template <class C>
struct is_value_collection : std::false_type
{
};

template <class V>
struct is_value_collection<QList<V>>
    : std::bool_constant<!detail::is_shared_pointer<V>::value && !std::is_same_v<V, QString>>
{
};

#if __has_include(<QLinkedList>)
template <class V>
struct is_value_collection<QLinkedList<V>> : std::negation<detail::is_shared_pointer<V>>
{
};
#endif

template <class V>
struct is_value_collection<QSet<V>> : std::negation<detail::is_shared_pointer<V>>
{
};

template <class V, class A>
struct is_value_collection<std::vector<V, A>> : std::negation<detail::is_shared_pointer<V>>
{
};

template <class V, class A>
struct is_value_collection<std::list<V, A>> : std::negation<detail::is_shared_pointer<V>>
{
};

template <class V, class C, class A>
struct is_value_collection<std::set<V, C, A>> : std::negation<detail::is_shared_pointer<V>>
{
};

template <class V, class H, class E, class A>
struct is_value_collection<std::unordered_set<V, H, E, A>> : std::negation<detail::is_shared_pointer<V>>
{
};

template <class V, class H, class E, class A>
struct is_value_collection<boost::unordered_set<V, H, E, A>> : std::negation<detail::is_shared_pointer<V>>
{
};

template <class C>
inline constexpr bool is_value_collection_v = is_value_collection<C>::value;

// Whether the collection is a set: its values are its keys.
template <class C, class = void>
struct is_value_set : std::false_type
{
};

template <class C>
struct is_value_set<C, std::void_t<typename C::key_type>> : std::is_same<typename C::key_type, typename C::value_type>
{
};

// Adds the value at the end of a list, or to a set.
template <class C>
void addValue(C &collection, const typename C::value_type &value)
{
    if constexpr (is_value_set<C>::value)
        collection.insert(value);
    else
        collection.push_back(value);
}

} // namespace kz::trait
