#pragma once

#include "core/mapping/support/kz_collection.h"
#include "core/mapping/archives/kz_convert_json_collection.h"
#include "core/mapping/members/kz_convert_composite_key.h"
#include "core/mapping/members/kz_related_id.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_related_sequence.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QJsonObject>

#include <algorithm>
#include <memory>
#include <type_traits>

namespace kz::trait {

// Collections of these related classes are written to JSON as a plain array of
// objects, keyed back by identifier when read; the others as "key"/"value"
// pairs that keep their keys.
template <class M>
struct json_collection_as_list : std::false_type
{
};

} // namespace kz::trait

namespace kz::cvt::detail {

// A related object as the JSON of its registered class; null for none.
template <class M>
QJsonValue relatedObjectToJson(const std::shared_ptr<M> &object, const QString &format)
{
    if (!object)
        return QJsonValue();
    return KzSerializeJsonRegistered_Helper::save(relatedDescriptor<M>(), object.get(), format);
}

// A new related object filled from JSON; the result is the reader's.
template <class M>
std::shared_ptr<M> relatedObjectFromJson(const QJsonValue &value, const QString &format,
                                         KzBool &result)
{
    std::shared_ptr<M> object = std::make_shared<M>();
    result = KzSerializeJsonRegistered_Helper::load(value, relatedDescriptor<M>(), object.get(),
                                                    format);
    return object;
}


// Shared containers (hashes, keyed collections): null for a null pointer. A
// JSON null resets the pointer; any other value fills a new container, so
// other holders of the previous one keep it unchanged. A failed read keeps
// the previous pointer.
template <class T>
struct KzConvert_ToJson<std::shared_ptr<T>, std::enable_if_t<trait::is_container_v<T>>>
{
    static QJsonValue toJson(const std::shared_ptr<T> &value, const QString &format)
    {
        return value ? KzConvert_ToJson<T>::toJson(*value, format) : QJsonValue();
    }
};

template <class T>
struct KzConvert_FromJson<std::shared_ptr<T>, std::enable_if_t<trait::is_container_v<T>>>
{
    static KzBool fromJson(const QJsonValue &value, std::shared_ptr<T> &member,
                           const QString &format)
    {
        if (value.isNull()) {
            member.reset();
            return KzBool(true);
        }
        std::shared_ptr<T> filled = std::make_shared<T>();
        const KzBool result = KzConvert_FromJson<T>::fromJson(value, *filled, format);
        if (result.getValue())
            member = filled;
        return result;
    }
};

// A related object: the JSON of its registered class. Reading installs a new
// object, never refills the one held before, and only when it read in full.
template <class M>
struct KzConvert_ToJson<std::shared_ptr<M>, std::enable_if_t<!trait::is_container_v<M>>>
{
    static QJsonValue toJson(const std::shared_ptr<M> &value, const QString &format)
    {
        return relatedObjectToJson(value, format);
    }
};

template <class M>
struct KzConvert_FromJson<std::shared_ptr<M>, std::enable_if_t<!trait::is_container_v<M>>>
{
    static KzBool fromJson(const QJsonValue &value, std::shared_ptr<M> &member,
                           const QString &format)
    {
        if (value.isNull()) {
            member.reset();
            return KzBool(true);
        }
        KzBool result;
        std::shared_ptr<M> object = relatedObjectFromJson<M>(value, format, result);
        if (result.getValue())
            member = std::move(object);
        return result;
    }
};

// Related objects keyed by identifier, in one of two forms (see
// json_collection_as_list). Elements are read one at a time, each under the
// collection's own lock, never holding it while an element is converted.
template <class K, class M>
struct KzConvert_ToJson<KzCollection<K, std::shared_ptr<M>>,
                        std::enable_if_t<!std::is_same_v<K, QString>>>
{
    static QJsonValue toJson(const KzCollection<K, std::shared_ptr<M>> &collection,
                             const QString &format)
    {
        QJsonArray array;
        for (long i = 0; i < collection.count(); ++i) {
            const QJsonValue element = relatedObjectToJson(collection.getByPosition(i), format);
            if (trait::json_collection_as_list<M>::value) {
                array.append(element);
                continue;
            }
            QJsonObject pair;
            pair.insert(QStringLiteral("key"), KzConvert_ToJson<K>::toJson(collection.getKeyByPosition(i), format));
            pair.insert(QStringLiteral("value"), element);
            array.append(pair);
        }
        return array;
    }
};

// Reading replaces the collection's contents. A value that is not an array,
// or an element that its class's JSON reader refuses, fails the whole read
// with a message, and the collection then keeps what it held before.
template <class K, class M>
struct KzConvert_FromJson<KzCollection<K, std::shared_ptr<M>>,
                          std::enable_if_t<!std::is_same_v<K, QString>>>
{
    using type_collection = KzCollection<K, std::shared_ptr<M>>;

    static KzBool fromJson(const QJsonValue &value, type_collection &collection,
                           const QString &format)
    {
        if (!value.isArray())
            return notAJsonArray();
        return readIntoFresh(collection, [&](type_collection &read) {
            const QJsonArray array = value.toArray();
            read.reserve(array.size());
            if constexpr (trait::is_integral_key_v<K>) {
                if (trait::json_collection_as_list<M>::value)
                    return readList(array, read, format);
            }
            return readPairs(array, read, format);
        });
    }

private:
    // Plain objects keyed by their identifier; a repeated identifier is keyed
    // -1000000, then one less for each further repeat, both taken modulo the
    // range of a narrower or unsigned key.
    static KzBool readList(const QJsonArray &array, type_collection &collection,
                           const QString &format)
    {
        auto repeatedKey = static_cast<K>(-999999);
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (array.at(index).isNull())
                continue;
            KzBool result;
            const std::shared_ptr<M> object = relatedObjectFromJson<M>(array.at(index), format, result);
            if (!result.getValue())
                return itemResult(result, index);
            K key = identifierOf(object);
            if (collection.contains(key))
                key = --repeatedKey;
            collection.insert(key, object);
        }
        return KzBool(true);
    }

    // Objects with "key" and "value"; other items are skipped. The key is
    // "key" read as a member of the key's type reads it (a number that is no
    // integer rounded half away from zero into an integer key's range, 0 when
    // absent or not a number), or a key of several columns read from its
    // array (a default key when it does not read); a null "value" is an empty pointer
    // and an absent one a new default object, with nothing to read; a
    // repeated key is inserted again.
    static KzBool readPairs(const QJsonArray &array, type_collection &collection,
                            const QString &format)
    {
        for (qsizetype index = 0; index < array.size(); ++index) {
            if (!array.at(index).isObject())
                continue;
            const QJsonObject pair = array.at(index).toObject();
            const K key = keyOf(pair.value(QStringLiteral("key")), format);
            const QJsonValue json = pair.value(QStringLiteral("value"));
            if (json.isNull()) {
                collection.insert(key, std::shared_ptr<M>());
                continue;
            }
            if (json.isUndefined()) {
                collection.insert(key, std::make_shared<M>());
                continue;
            }
            KzBool result;
            const std::shared_ptr<M> object = relatedObjectFromJson<M>(json, format, result);
            if (!result.getValue())
                return itemResult(result, index);
            collection.insert(key, object);
        }
        return KzBool(true);
    }

    static K keyOf(const QJsonValue &json, const QString &format)
    {
        K key{};
        (void)KzConvert_FromJson<K>::fromJson(json, key, format); // unread: the default key
        return key;
    }

    static K identifierOf(const std::shared_ptr<M> &object)
    {
        K key{};
        if (JzDataMember *idMember = relatedIdMember<M>())
            // Unconverted: the key stays 0, and a repeated key gets a new one.
            (void)KzConvert_FromVariant<K>::fromVariant(
                idMember->toVariant(object.get(), QString(), -1, context::e_ctx_none), key, QString(), -1,
                context::e_ctx_none);
        return key;
    }
};

// A sequence of related objects (std::vector, std::list, QList,
// QLinkedList): an array of the objects' JSON, null for an empty pointer, in
// sequence order.
template <class C>
struct KzConvert_ToJson<C, std::enable_if_t<trait::is_related_sequence_v<C>>>
{
    static QJsonValue toJson(const C &list, const QString &format)
    {
        QJsonArray array;
        for (const auto &object : list)
            array.append(relatedObjectToJson(object, format));
        return array;
    }
};

// Reading replaces the sequence's contents. A null item is an empty pointer;
// any other item is read into a new object. A value that is not an array, or
// an item that its class's JSON reader refuses, fails the whole read with a
// message, leaving the sequence as it was.
template <class C>
struct KzConvert_FromJson<C, std::enable_if_t<trait::is_related_sequence_v<C>>>
{
    using M = typename C::value_type::element_type;

    static KzBool fromJson(const QJsonValue &value, C &list, const QString &format)
    {
        if (!value.isArray())
            return notAJsonArray();
        return readIntoFresh(list, [&](C &read) {
            const QJsonArray array = value.toArray();
            for (qsizetype index = 0; index < array.size(); ++index) {
                if (array.at(index).isNull()) {
                    read.push_back(std::shared_ptr<M>());
                    continue;
                }
                KzBool result;
                read.push_back(relatedObjectFromJson<M>(array.at(index), format, result));
                if (!result.getValue())
                    return itemResult(result, index);
            }
            return KzBool(true);
        });
    }
};

// Whether related objects in C are written as an array: sets, and maps keyed
// by identifier; a hash keyed by text is a JSON object instead (see
// kz_convert_json_collection.h).
template <class C>
constexpr bool relatedAsJsonArray()
{
    if constexpr (trait::is_related_map_v<C>)
        return !std::is_same_v<C, QHash<QString, typename C::mapped_type>>;
    return trait::is_related_set_v<C>;
}

// Related objects in a set, or in a map keyed by identifier: an array of the
// objects' JSON, a map's in key order. Reading keys each object of a map by
// its identifier; empty pointers are dropped, as they have none.
template <class C>
struct KzConvert_ToJson<C, std::enable_if_t<relatedAsJsonArray<C>()>>
{
    static QJsonValue toJson(const C &container, const QString &format)
    {
        QJsonArray array;
        for (const auto &object : trait::relatedElements(container))
            array.append(relatedObjectToJson(object, format));
        return array;
    }
};

template <class C>
struct KzConvert_FromJson<C, std::enable_if_t<relatedAsJsonArray<C>()>>
{
    using M = typename trait::related_element<C>::type;

    static KzBool fromJson(const QJsonValue &value, C &container, const QString &format)
    {
        if (!value.isArray())
            return notAJsonArray();
        return readIntoFresh(container, [&](C &read) {
            const QJsonArray array = value.toArray();
            JzDataMember *idMember = relatedIdMember<M>();
            for (qsizetype index = 0; index < array.size(); ++index) {
                if (array.at(index).isNull())
                    continue;
                KzBool result;
                const std::shared_ptr<M> object = relatedObjectFromJson<M>(array.at(index), format, result);
                if (!result.getValue())
                    return itemResult(result, index);
                if constexpr (trait::is_related_set_v<C>) {
                    read.insert(object);
                } else if constexpr (trait::is_composite_key_v<typename C::key_type>) {
                    trait::addKeyed(read, idMember ? compositeKeyFrom<typename C::key_type>(*idMember, object.get())
                                                   : typename C::key_type{},
                                    object);
                } else {
                    const QVariant id = idMember ? idMember->toVariant(object.get(), QString(), -1, context::e_ctx_none)
                                                 : QVariant();
                    trait::addKeyed(read, id.value<typename C::key_type>(), object);
                }
            }
            return KzBool(true);
        });
    }
};

} // namespace kz::cvt::detail
