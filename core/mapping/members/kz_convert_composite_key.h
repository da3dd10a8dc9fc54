#pragma once

#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/support/kz_class_name.h"
#include "kzeron/registry/jz_data_member.h"

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/utility.hpp>

#include <QHashFunctions>
#include <QJsonArray>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

// Keys of several columns: a std::pair or a std::tuple whose elements are
// the column values in column order. Column i of the key is element i; the
// whole key is the texts of its elements joined by "|" (the form in which
// data access names a row of several key columns), or the list of its
// column values.

namespace kz::trait {

template <class T>
struct is_composite_key : std::false_type
{
};

template <class A, class B>
struct is_composite_key<std::pair<A, B>> : std::true_type
{
};

template <class... T>
struct is_composite_key<std::tuple<T...>> : std::true_type
{
};

template <class T>
inline constexpr bool is_composite_key_v = is_composite_key<T>::value;

} // namespace kz::trait

namespace kz::cvt::detail {

// Calls visit(element, position) for each element of the key, first to last.
template <class K, class Visit>
void visitKeyElements(K &key, Visit visit)
{
    std::apply([&visit](auto &...element) {
        int position = 0;
        (visit(element, position++), ...);
    },
               key);
}

// The column values of a whole key: the list itself, or the joined text cut
// into `size` fields (the last one keeps any further "|"); empty when the
// text holds fewer fields.
inline QVariantList keyColumnsOf(const QVariant &value, int size)
{
    if (value.metaType().id() == QMetaType::QVariantList)
        return value.toList().size() == size ? value.toList() : QVariantList();
    const QString text = value.toString();
    QVariantList columns;
    qsizetype start = 0;
    for (int i = 0; i + 1 < size; ++i) {
        const qsizetype bar = text.indexOf(QLatin1Char('|'), start);
        if (bar < 0)
            return QVariantList();
        columns.append(text.mid(start, bar - start));
        start = bar + 1;
    }
    columns.append(text.mid(start));
    return columns;
}

template <class K>
struct KzConvert_ToVariant<K, std::enable_if_t<trait::is_composite_key_v<K>>>
{
    // Column `index`, or the whole key for a negative index; an invalid
    // variant beyond the last column.
    static QVariant toVariant(const K &value, const QString &format, int index, context::ctx_type ctx)
    {
        QVariant column;
        QStringList texts;
        visitKeyElements(value, [&](const auto &element, int position) {
            using E = std::decay_t<decltype(element)>;
            const QVariant one = KzConvert_ToVariant<E>::toVariant(element, format, -1, ctx);
            if (position == index)
                column = one;
            texts.append(one.toString());
        });
        return index < 0 ? QVariant(texts.join(QLatin1Char('|'))) : column;
    }
};

template <class K>
struct KzConvert_FromVariant<K, std::enable_if_t<trait::is_composite_key_v<K>>>
{
    // Column `index` sets its element alone; a negative index reads the whole
    // key, and leaves the key unchanged when the value holds too few columns.
    static KzBool fromVariant(const QVariant &value, K &member, const QString &format, int index,
                              context::ctx_type ctx)
    {
        constexpr int size = static_cast<int>(std::tuple_size_v<K>);
        if (index >= size)
            return KzBool(false, 0, QStringLiteral("A key of %1 columns has no column %2").arg(size).arg(index));
        QVariantList columns;
        if (index < 0) {
            columns = keyColumnsOf(value, size);
            if (columns.isEmpty())
                return KzBool(false, 0,
                              QStringLiteral("'%1' is not a key of %2 columns").arg(value.toString()).arg(size));
        }
        bool read = true;
        visitKeyElements(member, [&](auto &element, int position) {
            if (index >= 0 && position != index)
                return;
            using E = std::decay_t<decltype(element)>;
            const QVariant &one = index >= 0 ? value : columns.at(position);
            if (!KzConvert_FromVariant<E>::fromVariant(one, element, format, -1, ctx).getValue())
                read = false;
        });
        return KzBool(read);
    }
};

// JSON: an array of the elements' JSON values in column order.
template <class K>
struct KzConvert_ToJson<K, std::enable_if_t<trait::is_composite_key_v<K>>>
{
    static QJsonValue toJson(const K &value, const QString &format)
    {
        QJsonArray elements;
        visitKeyElements(value, [&](const auto &element, int) {
            elements.append(KzConvert_ToJson<std::decay_t<decltype(element)>>::toJson(element, format));
        });
        return elements;
    }
};

// An array of another length, or an element that does not read, leaves the
// key as it was.
template <class K>
struct KzConvert_FromJson<K, std::enable_if_t<trait::is_composite_key_v<K>>>
{
    static KzBool fromJson(const QJsonValue &value, K &member, const QString &format)
    {
        constexpr qsizetype size = static_cast<qsizetype>(std::tuple_size_v<K>);
        const QJsonArray elements = value.toArray();
        if (!value.isArray() || elements.size() != size)
            return KzBool(false, 0, QStringLiteral("A key of %1 columns is read from an array of %1 values").arg(size));
        K fresh = member;
        bool read = true;
        visitKeyElements(fresh, [&](auto &element, int position) {
            using E = std::decay_t<decltype(element)>;
            if (!KzConvert_FromJson<E>::fromJson(elements.at(position), element, format).getValue())
                read = false;
        });
        if (read)
            member = fresh;
        return KzBool(read);
    }
};

// The key that the identifier member `id` holds in `object`, read column by
// column, so that a text column holding "|" keeps its value; a default key
// when the member spans another number of columns.
template <class K>
K compositeKeyFrom(const JzDataMember &id, const void *object)
{
    K key{};
    if (id.getNameCount() != static_cast<int>(std::tuple_size_v<K>))
        return key;
    QVariantList columns;
    for (int i = 0; i < id.getNameCount(); ++i)
        columns.append(id.toVariant(object, i, context::e_ctx_database));
    // The member's own columns, in the key's shape: they convert.
    (void)KzConvert_FromVariant<K>::fromVariant(QVariant(columns), key, QString(), -1, context::e_ctx_database);
    return key;
}

} // namespace kz::cvt::detail

namespace kz::trait::detail {

template <class A, class B>
struct registered_class_name<std::pair<A, B>>
{
    static constexpr bool exists = true;
    static void build(std::string &name)
    {
        compose_template_name(name, "std::pair", {get_class_name<A>::get(), get_class_name<B>::get()});
    }
};

template <class... T>
struct registered_class_name<std::tuple<T...>>
{
    static constexpr bool exists = true;
    static void build(std::string &name) { compose_template_name(name, "std::tuple", {get_class_name<T>::get()...}); }
};

} // namespace kz::trait::detail

namespace boost::serialization {

// A tuple in an archive: its elements in order, named "element_0",
// "element_1", ...
template <class Archive, class... T>
void serialize(Archive &archive, std::tuple<T...> &key, const unsigned int)
{
    static const char *const names[] = {"element_0", "element_1", "element_2", "element_3", "element_4",
                                        "element_5", "element_6", "element_7", "element_8", "element_9"};
    static_assert(sizeof...(T) <= std::size(names), "a key has at most ten columns");
    kz::cvt::detail::visitKeyElements(key, [&archive](auto &element, int position) {
        archive &boost::serialization::make_nvp(names[position], element);
    });
}

} // namespace boost::serialization

namespace std {

// Hashes keyed by a tuple (the key index of a keyed collection): found by
// argument-dependent lookup wherever such a hash is made.
template <class... T>
size_t qHash(const tuple<T...> &key, size_t seed = 0)
{
    return apply([seed](const auto &...element) { return qHashMulti(seed, element...); }, key);
}

} // namespace std
