#pragma once

#include "core/mapping/data_access/kz_dao_composite_key.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_related_sequence.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace kz::dao::detail {

// What the container operations of data access need of a container of shared
// pointers to mapped objects: its element class, its size, emptying and
// reserving it, adding an element under the key a row gives, and walking its
// elements in container order. Specialised for the sequences, sets, maps and
// keyed collections that data access serves; any other type is one object.
template <class C, class = void>
struct KzDao_Container
{
};

// Whether the container can reserve room ahead of being filled.
template <class L, class = void>
struct has_reserve : std::false_type
{
};

template <class L>
struct has_reserve<L, std::void_t<decltype(std::declval<L &>().reserve(1))>> : std::true_type
{
};

template <class C>
struct KzDao_Container<C, std::enable_if_t<trait::is_related_sequence_v<C>>>
{
    using type_container = C;
    using type_data = typename C::value_type::element_type;

    static long count(const type_container &list) { return static_cast<long>(list.size()); }
    static void clear(type_container &list) { list.clear(); }
    static void reserve(type_container &list, long n)
    {
        if constexpr (has_reserve<C>::value) {
            if (n > 0)
                list.reserve(n);
        }
    }
    // A sequence keeps no key: the element goes to the end, in row order.
    static void add(type_container &list, const QVariant &, const std::shared_ptr<type_data> &element)
    {
        list.push_back(element);
    }
    // Calls visit(element) for each element in list order until it answers false.
    template <class Visit>
    static void walk(type_container &list, Visit visit)
    {
        for (const std::shared_ptr<type_data> &element : list) {
            if (!visit(element))
                return;
        }
    }
};

// A set, or a map or hash keyed by the row's id converted to the map's key
// type; a set is walked in its own order, a map in key order, so that saves
// of equal maps run in the same order every time.
template <class C>
struct KzDao_Container<C, std::enable_if_t<trait::is_related_set_v<C> || trait::is_related_map_v<C>>>
{
    using type_container = C;
    using type_data = typename trait::related_element<C>::type;

    static long count(const type_container &container) { return static_cast<long>(container.size()); }
    static void clear(type_container &container) { container.clear(); }
    static void reserve(type_container &container, long n)
    {
        if constexpr (has_reserve<C>::value) {
            if (n > 0)
                container.reserve(n);
        }
    }
    static void add(type_container &container, const QVariant &id, const std::shared_ptr<type_data> &element)
    {
        if constexpr (trait::is_related_set_v<C>)
            container.insert(element);
        else if constexpr (trait::is_composite_key_v<typename C::key_type>)
            trait::addKeyed(container, compositeKeyOf<typename C::key_type>(*element), element);
        else
            trait::addKeyed(container, id.value<typename C::key_type>(), element);
    }
    template <class Visit>
    static void walk(type_container &container, Visit visit)
    {
        for (const std::shared_ptr<type_data> &element : trait::relatedElements(container)) {
            if (!visit(element))
                return;
        }
    }
};

template <class K, class T>
struct KzDao_Container<KzCollection<K, std::shared_ptr<T>>>
{
    using type_container = KzCollection<K, std::shared_ptr<T>>;
    using type_data = T;

    static long count(const type_container &collection) { return collection.count(); }
    static void clear(type_container &collection) { collection.clear(); }
    static void reserve(type_container &collection, long n) { collection.reserve(n); }
    // The key is the row's id converted as an id member converts its column
    // (a number that does not convert is 0), or the element's own key of
    // several columns.
    static void add(type_container &collection, const QVariant &id,
                    const std::shared_ptr<T> &element)
    {
        if constexpr (trait::is_composite_key_v<K>) {
            collection.insert(compositeKeyOf<K>(*element), element);
        } else {
            K key{};
            // An id that does not convert leaves the key at its default, as said above.
            (void)cvt::detail::KzConvert_FromVariant<K>::fromVariant(id, key, QString(), -1,
                                                                     cvt::context::e_ctx_database);
            collection.insert(key, element);
        }
    }
    // Calls visit(element) for each element in insertion order until it
    // answers false. The end is taken anew before each step and no lock is
    // held between steps.
    template <class Visit>
    static void walk(type_container &collection, Visit visit)
    {
        for (auto it = collection.begin(); it != collection.end(); ++it) {
            if (!visit(it->second))
                return;
        }
    }
};

// Whether C is a container that data access serves, rather than one object.
template <class C, class = void>
struct is_dao_container : std::false_type
{
};

template <class C>
struct is_dao_container<C, std::void_t<typename KzDao_Container<C>::type_data>> : std::true_type
{
};

template <class C>
inline constexpr bool is_dao_container_v = is_dao_container<C>::value;

} // namespace kz::dao::detail
