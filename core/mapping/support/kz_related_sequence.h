#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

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

// Related objects in a set (QSet, std::set, std::unordered_set,
// boost::unordered_set): each pointer once, no key.
template <class C, class = void>
struct is_related_set : std::false_type
{
};

template <class C>
struct is_related_set<C, std::void_t<typename C::key_type, typename C::value_type::element_type>>
    : std::conjunction<std::is_same<typename C::key_type, typename C::value_type>,
                       std::is_same<typename C::value_type, std::shared_ptr<typename C::value_type::element_type>>>
{
};

template <class C>
inline constexpr bool is_related_set_v = is_related_set<C>::value;

// Related objects in a map or hash keyed by their identifier (QHash, QMap,
// QMultiHash, QMultiMap, std::map, std::unordered_map,
// boost::unordered_map).
template <class C, class = void>
struct is_related_map : std::false_type
{
};

template <class C>
struct is_related_map<C, std::void_t<typename C::key_type, typename C::mapped_type::element_type>>
    : std::is_same<typename C::mapped_type, std::shared_ptr<typename C::mapped_type::element_type>>
{
};

template <class C>
inline constexpr bool is_related_map_v = is_related_map<C>::value;

// The related class of a set or a map.
template <class C, class = void>
struct related_element
{
};

template <class C>
struct related_element<C, std::enable_if_t<is_related_set_v<C>>>
{
    using type = typename C::value_type::element_type;
};

template <class C>
struct related_element<C, std::enable_if_t<is_related_map_v<C>>>
{
    using type = typename C::mapped_type::element_type;
};

// The elements of a set in its own order, of a map in key order (the
// elements of one key in the map's order), so that walks over equal maps
// run alike.
template <class C>
std::vector<std::shared_ptr<typename related_element<C>::type>> relatedElements(const C &container)
{
    std::vector<std::shared_ptr<typename related_element<C>::type>> elements;
    elements.reserve(static_cast<std::size_t>(container.size()));
    if constexpr (is_related_set_v<C>) {
        for (const auto &element : container)
            elements.push_back(element);
    } else {
        using K = typename C::key_type;
        std::vector<std::pair<K, std::shared_ptr<typename related_element<C>::type>>> pairs;
        pairs.reserve(elements.capacity());
        if constexpr (std::is_same_v<std::decay_t<decltype(*container.begin())>, typename C::mapped_type>) {
            for (auto it = container.begin(); it != container.end(); ++it)
                pairs.emplace_back(it.key(), it.value());
        } else {
            for (const auto &pair : container)
                pairs.emplace_back(pair.first, pair.second);
        }
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto &left, const auto &right) { return left.first < right.first; });
        for (const auto &pair : pairs)
            elements.push_back(pair.second);
    }
    return elements;
}

// Adds the element under the key; a map that keeps one element per key
// replaces the one it held.
template <class C>
void addRelated(C &container, const typename C::key_type &key, const typename C::mapped_type &element)
{
    if constexpr (std::is_same_v<std::decay_t<decltype(*container.begin())>, typename C::mapped_type>)
        container.insert(key, element);
    else
        container.insert_or_assign(key, element);
}

} // namespace kz::trait
