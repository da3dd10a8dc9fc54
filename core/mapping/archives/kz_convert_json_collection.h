#pragma once

#include "core/mapping/support/kz_collection.h"
#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/support/kz_value_collection.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <type_traits>

namespace kz::trait {

// The container values that members hold, alone or through a shared pointer.
template <class T>
struct is_container : std::false_type
{
};

template <class Key, class Value>
struct is_container<KzCollection<Key, Value>> : std::true_type
{
};

template <class Key, class Value>
struct is_container<QHash<Key, Value>> : std::true_type
{
};

template <class T>
constexpr bool is_container_v = is_container<T>::value;

} // namespace kz::trait

namespace kz::cvt::detail {

// A hash keyed by text is a JSON object, one member per entry; JSON objects
// list their members by name, so equal hashes give equal JSON. A value that
// is not an object reads as an empty hash. An entry that fails fails the read
// and leaves the hash as it was.
template <class Value>
struct KzConvert_ToJson<QHash<QString, Value>>
{
    static QJsonValue toJson(const QHash<QString, Value> &hash, const QString &format)
    {
        QJsonObject object;
        for (auto it = hash.cbegin(); it != hash.cend(); ++it)
            object.insert(it.key(), KzConvert_ToJson<Value>::toJson(it.value(), format));
        return object;
    }
};

template <class Value>
struct KzConvert_FromJson<QHash<QString, Value>>
{
    static KzBool fromJson(const QJsonValue &value, QHash<QString, Value> &hash,
                           const QString &format)
    {
        return readIntoFresh(hash, [&](QHash<QString, Value> &read) {
            const QJsonObject object = value.toObject();
            read.reserve(object.size());
            qsizetype index = 0;
            for (auto it = object.constBegin(); it != object.constEnd(); ++it, ++index) {
                Value entry{};
                const KzBool result = KzConvert_FromJson<Value>::fromJson(it.value(), entry, format);
                if (!result.getValue())
                    return itemResult(result, index);
                read.insert(it.key(), entry);
            }
            return KzBool(true);
        });
    }
};

// A keyed collection of texts keeps the order and the repeats of its pairs:
// an array of objects with "key" and "value". Reading also accepts the object
// form, one member per key in the order of the names; items that are not
// objects are skipped, and any other value reads as an empty collection. A
// value that fails fails the read and leaves the collection as it was.
template <class Value>
struct KzConvert_ToJson<KzCollection<QString, Value>>
{
    static QJsonValue toJson(const KzCollection<QString, Value> &collection, const QString &format)
    {
        QJsonArray pairs;
        for (long i = 0; i < collection.count(); ++i) {
            QJsonObject pair;
            pair.insert(QStringLiteral("key"), collection.getKeyByPosition(i));
            pair.insert(QStringLiteral("value"),
                        KzConvert_ToJson<Value>::toJson(collection.getByPosition(i), format));
            pairs.append(pair);
        }
        return pairs;
    }
};

template <class Value>
struct KzConvert_FromJson<KzCollection<QString, Value>>
{
    using type_collection = KzCollection<QString, Value>;

    static KzBool fromJson(const QJsonValue &value, type_collection &collection,
                           const QString &format)
    {
        return readIntoFresh(collection, [&](type_collection &read) {
            if (value.isArray())
                return readPairs(value.toArray(), read, format);
            if (value.isObject())
                return readObject(value.toObject(), read, format);
            return KzBool(true);
        });
    }

private:
    static KzBool readPairs(const QJsonArray &pairs, type_collection &collection,
                            const QString &format)
    {
        collection.reserve(pairs.size());
        for (qsizetype index = 0; index < pairs.size(); ++index) {
            if (!pairs.at(index).isObject())
                continue;
            const QJsonObject pair = pairs.at(index).toObject();
            const KzBool result = insertEntry(pair.value(QStringLiteral("key")).toString(),
                                              pair.value(QStringLiteral("value")), collection, format);
            if (!result.getValue())
                return itemResult(result, index);
        }
        return KzBool(true);
    }

    static KzBool readObject(const QJsonObject &object, type_collection &collection,
                             const QString &format)
    {
        collection.reserve(object.size());
        qsizetype index = 0;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it, ++index) {
            const KzBool result = insertEntry(it.key(), it.value(), collection, format);
            if (!result.getValue())
                return itemResult(result, index);
        }
        return KzBool(true);
    }

    static KzBool insertEntry(const QString &key, const QJsonValue &json,
                              type_collection &collection, const QString &format)
    {
        Value entry{};
        const KzBool result = KzConvert_FromJson<Value>::fromJson(json, entry, format);
        if (result.getValue())
            collection.insert(key, entry);
        return result;
    }
};

// A collection of plain values is an array of the values' JSON, in the
// collection's order. Reading replaces the collection; a value that is not
// an array, or an item that fails, fails the read and leaves the collection
// as it was.
template <class C>
struct KzConvert_ToJson<C, std::enable_if_t<trait::is_value_collection_v<C>>>
{
    static QJsonValue toJson(const C &collection, const QString &format)
    {
        QJsonArray array;
        for (const auto &value : collection)
            array.append(KzConvert_ToJson<typename C::value_type>::toJson(value, format));
        return array;
    }
};

template <class C>
struct KzConvert_FromJson<C, std::enable_if_t<trait::is_value_collection_v<C>>>
{
    static KzBool fromJson(const QJsonValue &value, C &collection, const QString &format)
    {
        if (!value.isArray())
            return notAJsonArray();
        return readIntoFresh(collection, [&](C &read) {
            const QJsonArray array = value.toArray();
            for (qsizetype index = 0; index < array.size(); ++index) {
                typename C::value_type item{};
                const KzBool result = KzConvert_FromJson<typename C::value_type>::fromJson(array.at(index), item, format);
                if (!result.getValue())
                    return itemResult(result, index);
                trait::addValue(read, item);
            }
            return KzBool(true);
        });
    }
};

} // namespace kz::cvt::detail
