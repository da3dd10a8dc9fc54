#pragma once

#include "core/mapping/support/kz_collection.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_checked_xml_iarchive.h"
#include "kzeron/archives/kz_qt_serialization.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/list.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/vector.hpp>

#include <QHash>
#include <QList>
#include <QString>
#if __has_include(<QLinkedList>)
#include <QLinkedList>
#endif

#include <algorithm>
#include <string>
#include <utility>

// Archive forms of keyed collections and hashes: the element "count" (a
// signed 64-bit integer; 8 raw bytes in binary archives), then one "item" per
// pair, each a std::pair with "first" (key) and "second" (value). Collections
// keep their insertion order and repeated keys; hashes are written in key
// order so that equal hashes give equal text. A reader fills a new container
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

template <class Archive, class Key, class Value>
void saveHashInKeyOrder(Archive &ar, const QHash<Key, Value> &hash)
{
    QList<Key> keys = hash.keys();
    std::sort(keys.begin(), keys.end());
    const qint64 count = keys.size();
    ar << boost::serialization::make_nvp("count", count);
    for (const Key &key : std::as_const(keys)) {
        const std::pair<Key, Value> item(key, hash.value(key));
        ar << boost::serialization::make_nvp("item", item);
    }
}

template <class Archive, class Key, class Value>
void loadHash(Archive &ar, QHash<Key, Value> &hash)
{
    const qint64 count = loadCount(ar);
    QHash<Key, Value> read;
    read.reserve(reserveFor(count));
    std::pair<Key, Value> item;
    for (qint64 i = 0; i < count; ++i) {
        loadElement(ar, "item", item);
        read.insert(item.first, item.second);
    }
    hash.swap(read);
}

template <class Archive, class List>
void saveSequence(Archive &ar, const List &list)
{
    const qint64 count = static_cast<qint64>(list.size());
    ar << boost::serialization::make_nvp("count", count);
    for (const auto &item : list)
        ar << boost::serialization::make_nvp("item", item);
}

template <class Archive, class List>
void loadSequence(Archive &ar, List &list)
{
    const qint64 count = loadCount(ar);
    List read;
    for (qint64 i = 0; i < count; ++i) {
        typename List::value_type item{};
        loadElement(ar, "item", item);
        read.push_back(item);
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

template <class Archive, class Key, class Value>
void save(Archive &ar, const QHash<Key, Value> &hash, const unsigned int)
{
    kz::serialization::saveHashInKeyOrder(ar, hash);
}

template <class Archive, class Key, class Value>
void load(Archive &ar, QHash<Key, Value> &hash, const unsigned int)
{
    kz::serialization::loadHash(ar, hash);
}

template <class Archive, class Key, class Value>
void serialize(Archive &ar, QHash<Key, Value> &hash, const unsigned int version)
{
    split_free(ar, hash, version);
}

template <class Archive, class Key, class Value>
void load_construct_data(Archive &ar, QHash<Key, Value> *hash, const unsigned int)
{
    kz::serialization::detail::constructForPointer(ar, hash);
}

// Lists (QList, QVector, QLinkedList): "count", then one "item" per element,
// in list order; std::vector and std::list take boost's own forms.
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
