#pragma once

#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_related_sequence.h"
#include "core/mapping/support/kz_value_collection.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_checked_xml_iarchive.h"
#include "kzeron/archives/kz_qt_serialization.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/unordered_map.hpp>
#include <boost/unordered_set.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>

#include <QHash>
#include <QList>
#include <QMap>
#include <QMultiHash>
#include <QMultiMap>
#include <QSet>
#include <QString>
#if __has_include(<QLinkedList>)
#include <QLinkedList>
#endif

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// Archive forms of keyed collections and hashes: the element "count" (a
// signed 64-bit integer; 8 raw bytes in binary archives), then one "item" per
// pair, each a std::pair with "first" (key) and "second" (value). Collections
// keep their insertion order and repeated keys; Qt's hashes and maps are
// written in key order so that equal hashes give equal text. A reader fills a new container
// and replaces the target only when every item has been read.
namespace kz::serialization {

// Counts above this bound are refused as forged.
constexpr qint64 maxArchiveCount = qint64(1) << 28;
// Room reserved up front at most; larger containers grow while they are read.
constexpr qint64 maxArchiveReserve = 1024;

// Reads the count of a container: a negative count stands for none.
template <class Archive>
qint64 loadCount(Archive &ar)
{
    qint64 count = 0;
    loadElement(ar, "count", count);
    if (count > maxArchiveCount)
        throw boost::archive::archive_exception(
            boost::archive::archive_exception::input_stream_error,
            ("collection count out of range (" + std::to_string(count) + ")").c_str());
    return std::max(count, qint64(0));
}

inline long reserveFor(qint64 count)
{
    return static_cast<long>(std::min(count, maxArchiveReserve));
}

// A hash or map in key order, the entries of one key in the container's
// order.
template <class Archive, class Keyed>
void saveKeyedInKeyOrder(Archive &ar, const Keyed &keyed)
{
    const auto items = trait::inKeyOrder(keyed);
    const qint64 count = static_cast<qint64>(items.size());
    ar << boost::serialization::make_nvp("count", count);
    for (const auto &item : items)
        ar << boost::serialization::make_nvp("item", item);
}

// Each item inserted in turn: a later item of a key replaces the earlier one
// in a hash or map, and joins it in a multi-hash or multi-map.
template <class Archive, class Keyed>
void loadKeyed(Archive &ar, Keyed &keyed)
{
    const qint64 count = loadCount(ar);
    Keyed read;
    if constexpr (std::is_same_v<Keyed, QHash<typename Keyed::key_type, typename Keyed::mapped_type>>)
        read.reserve(reserveFor(count));
    std::pair<typename Keyed::key_type, typename Keyed::mapped_type> item;
    for (qint64 i = 0; i < count; ++i) {
        loadElement(ar, "item", item);
        trait::addKeyed(read, item.first, item.second);
    }
    keyed.swap(read);
}

template <class Archive, class List>
void saveSequence(Archive &ar, const List &list)
{
    const qint64 count = static_cast<qint64>(list.size());
    ar << boost::serialization::make_nvp("count", count);
    for (const auto &item : list)
        ar << boost::serialization::make_nvp("item", item);
}

// A list gets its items at the end, a set inserts them.
template <class Archive, class List>
void loadSequence(Archive &ar, List &list)
{
    const qint64 count = loadCount(ar);
    List read;
    for (qint64 i = 0; i < count; ++i) {
        typename List::value_type item{};
        loadElement(ar, "item", item);
        trait::addValue(read, item);
    }
    list.swap(read);
}

} // namespace kz::serialization

namespace boost::serialization {

template <class Archive, class Key, class Value>
void save(Archive &ar, const kz::KzCollection<Key, Value> &collection, const unsigned int)
{
    const qint64 count = collection.count();
    ar << make_nvp("count", count);
    for (qint64 i = 0; i < count; ++i) {
        const std::pair<Key, Value> item(collection.getKeyByPosition(static_cast<long>(i)),
                                         collection.getByPosition(static_cast<long>(i)));
        ar << make_nvp("item", item);
    }
}

template <class Archive, class Key, class Value>
void load(Archive &ar, kz::KzCollection<Key, Value> &collection, const unsigned int)
{
    const qint64 count = kz::serialization::loadCount(ar);
    kz::KzCollection<Key, Value> read;
    read.reserve(kz::serialization::reserveFor(count));
    std::pair<Key, Value> item{};
    for (qint64 i = 0; i < count; ++i) {
        kz::serialization::loadElement(ar, "item", item);
        read.insert(item.first, item.second);
    }
    collection = read;
}

template <class Archive, class Key, class Value>
void serialize(Archive &ar, kz::KzCollection<Key, Value> &collection, const unsigned int version)
{
    split_free(ar, collection, version);
}

template <class Archive, class Key, class Value>
void load_construct_data(Archive &ar, kz::KzCollection<Key, Value> *collection, const unsigned int)
{
    kz::serialization::detail::constructForPointer(ar, collection);
}

// Qt's hashes and maps: "count", then one "item" per entry in key order.
template <class Archive, class Key, class Value>
void save(Archive &ar, const QHash<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value>
void load(Archive &ar, QHash<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value>
void serialize(Archive &ar, QHash<Key, Value> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

template <class Archive, class Key, class Value>
void save(Archive &ar, const QMap<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value>
void load(Archive &ar, QMap<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value>
void serialize(Archive &ar, QMap<Key, Value> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

template <class Archive, class Key, class Value>
void save(Archive &ar, const QMultiHash<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value>
void load(Archive &ar, QMultiHash<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value>
void serialize(Archive &ar, QMultiHash<Key, Value> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

template <class Archive, class Key, class Value>
void save(Archive &ar, const QMultiMap<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value>
void load(Archive &ar, QMultiMap<Key, Value> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value>
void serialize(Archive &ar, QMultiMap<Key, Value> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

// The standard library's and boost's maps and sets take the same forms as
// Qt's: maps in key order, sets in their own order.
template <class Archive, class Key, class Value, class Compare, class Allocator>
void save(Archive &ar, const std::map<Key, Value, Compare, Allocator> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value, class Compare, class Allocator>
void load(Archive &ar, std::map<Key, Value, Compare, Allocator> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value, class Compare, class Allocator>
void serialize(Archive &ar, std::map<Key, Value, Compare, Allocator> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

template <class Archive, class Key, class Value, class Hash, class Equal, class Allocator>
void save(Archive &ar, const std::unordered_map<Key, Value, Hash, Equal, Allocator> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value, class Hash, class Equal, class Allocator>
void load(Archive &ar, std::unordered_map<Key, Value, Hash, Equal, Allocator> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value, class Hash, class Equal, class Allocator>
void serialize(Archive &ar, std::unordered_map<Key, Value, Hash, Equal, Allocator> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

template <class Archive, class Key, class Value, class Hash, class Equal, class Allocator>
void save(Archive &ar, const boost::unordered_map<Key, Value, Hash, Equal, Allocator> &keyed, const unsigned int)
{
    kz::serialization::saveKeyedInKeyOrder(ar, keyed);
}

template <class Archive, class Key, class Value, class Hash, class Equal, class Allocator>
void load(Archive &ar, boost::unordered_map<Key, Value, Hash, Equal, Allocator> &keyed, const unsigned int)
{
    kz::serialization::loadKeyed(ar, keyed);
}

template <class Archive, class Key, class Value, class Hash, class Equal, class Allocator>
void serialize(Archive &ar, boost::unordered_map<Key, Value, Hash, Equal, Allocator> &keyed, const unsigned int version)
{
    split_free(ar, keyed, version);
}

template <class Archive, class Value, class Compare, class Allocator>
void save(Archive &ar, const std::set<Value, Compare, Allocator> &set, const unsigned int)
{
    kz::serialization::saveSequence(ar, set);
}

template <class Archive, class Value, class Compare, class Allocator>
void load(Archive &ar, std::set<Value, Compare, Allocator> &set, const unsigned int)
{
    kz::serialization::loadSequence(ar, set);
}

template <class Archive, class Value, class Compare, class Allocator>
void serialize(Archive &ar, std::set<Value, Compare, Allocator> &set, const unsigned int version)
{
    split_free(ar, set, version);
}

template <class Archive, class Value, class Hash, class Equal, class Allocator>
void save(Archive &ar, const std::unordered_set<Value, Hash, Equal, Allocator> &set, const unsigned int)
{
    kz::serialization::saveSequence(ar, set);
}

template <class Archive, class Value, class Hash, class Equal, class Allocator>
void load(Archive &ar, std::unordered_set<Value, Hash, Equal, Allocator> &set, const unsigned int)
{
    kz::serialization::loadSequence(ar, set);
}

template <class Archive, class Value, class Hash, class Equal, class Allocator>
void serialize(Archive &ar, std::unordered_set<Value, Hash, Equal, Allocator> &set, const unsigned int version)
{
    split_free(ar, set, version);
}

template <class Archive, class Value, class Hash, class Equal, class Allocator>
void save(Archive &ar, const boost::unordered_set<Value, Hash, Equal, Allocator> &set, const unsigned int)
{
    kz::serialization::saveSequence(ar, set);
}

template <class Archive, class Value, class Hash, class Equal, class Allocator>
void load(Archive &ar, boost::unordered_set<Value, Hash, Equal, Allocator> &set, const unsigned int)
{
    kz::serialization::loadSequence(ar, set);
}

template <class Archive, class Value, class Hash, class Equal, class Allocator>
void serialize(Archive &ar, boost::unordered_set<Value, Hash, Equal, Allocator> &set, const unsigned int version)
{
    split_free(ar, set, version);
}

template <class Archive, class Key, class Value>
void load_construct_data(Archive &ar, QHash<Key, Value> *hash, const unsigned int)
{
    kz::serialization::detail::constructForPointer(ar, hash);
}

// Lists (QList, QVector, QLinkedList) and QSet: "count", then one "item" per
// element, in list order (a set's in its own); std::vector and std::list
// take boost's own forms.
template <class Archive, class Value>
void save(Archive &ar, const QList<Value> &list, const unsigned int)
{
    kz::serialization::saveSequence(ar, list);
}

template <class Archive, class Value>
void load(Archive &ar, QList<Value> &list, const unsigned int)
{
    kz::serialization::loadSequence(ar, list);
}

template <class Archive, class Value>
void serialize(Archive &ar, QList<Value> &list, const unsigned int version)
{
    split_free(ar, list, version);
}

template <class Archive, class Value>
void save(Archive &ar, const QSet<Value> &set, const unsigned int)
{
    kz::serialization::saveSequence(ar, set);
}

template <class Archive, class Value>
void load(Archive &ar, QSet<Value> &set, const unsigned int)
{
    kz::serialization::loadSequence(ar, set);
}

template <class Archive, class Value>
void serialize(Archive &ar, QSet<Value> &set, const unsigned int version)
{
    split_free(ar, set, version);
}

#if __has_include(<QLinkedList>)
template <class Archive, class Value>
void save(Archive &ar, const QLinkedList<Value> &list, const unsigned int)
{
    kz::serialization::saveSequence(ar, list);
}

template <class Archive, class Value>
void load(Archive &ar, QLinkedList<Value> &list, const unsigned int)
{
    kz::serialization::loadSequence(ar, list);
}

template <class Archive, class Value>
void serialize(Archive &ar, QLinkedList<Value> &list, const unsigned int version)
{
    split_free(ar, list, version);
}
#endif

} // namespace boost::serialization
