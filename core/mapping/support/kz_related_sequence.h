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

// Whether the map's iterators give the mapped value (Qt's hashes and maps)
// rather than a key and value pair (the standard library's and boost's).
template <class Keyed>
constexpr bool iteratesValues()
{
    return std::is_same_v<std::decay_t<decltype(*std::declval<const Keyed &>().cbegin())>,
                          typename Keyed::mapped_type>;
}

// The entries of a hash or map in key order, the entries of one key in the
// container's order, so that walks over equal maps run alike.
template <class Keyed>
std::vector<std::pair<typename Keyed::key_type, typename Keyed::mapped_type>> inKeyOrder(const Keyed &keyed)
{
    using entry = std::pair<typename Keyed::key_type, typename Keyed::mapped_type>;
    std::vector<entry> entries;
    entries.reserve(static_cast<std::size_t>(keyed.size()));
    for (auto it = keyed.cbegin(); it != keyed.cend(); ++it) {
        if constexpr (iteratesValues<Keyed>())
            entries.emplace_back(it.key(), it.value());
        else
            entries.emplace_back(it->first, it->second);
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const entry &left, const entry &right) { return left.first < right.first; });
    return entries;
}

// Adds the entry; a hash or map that keeps one entry per key replaces the
// one it held, a multi-hash or multi-map keeps both.
template <class Keyed>
void addKeyed(Keyed &keyed, const typename Keyed::key_type &key, const typename Keyed::mapped_type &value)
{
    if constexpr (iteratesValues<Keyed>())
        keyed.insert(key, value);
    else
        keyed.insert_or_assign(key, value);
}

// The elements of a set in its own order, of a map in key order.
template <class C>
std::vector<std::shared_ptr<typename related_element<C>::type>> relatedElements(const C &container)
{
    std::vector<std::shared_ptr<typename related_element<C>::type>> elements;
    elements.reserve(static_cast<std::size_t>(container.size()));
    if constexpr (is_related_set_v<C>) {
        for (const auto &element : container)
            elements.push_back(element);
    } else {
        for (const auto &entry : inKeyOrder(container))
            elements.push_back(entry.second);
    }
    return elements;
}

} // namespace kz::trait
