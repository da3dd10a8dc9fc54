#pragma once

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_related_sequence.h"
#include "core/mapping/support/kz_value_collection.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "kzeron/archives/kz_archive_text_memo.h"
#include "kzeron/archives/kz_archive_value_memo.h"
#include "kzeron/archives/kz_plain_meta_data_text.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QList>
#include <QString>

#include <boost/archive/detail/oserializer.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/singleton.hpp>

#include <type_traits>
#include <utility>

namespace kz::trait {

// Values without a plain column form: stored as their archive text without
// header, whose root element is named by the value type's XML tag.
template <class T, class = void>
struct variant_as_archive_text : std::false_type
{
};

template <>
struct variant_as_archive_text<QList<QString>> : std::true_type
{
};

template <>
struct variant_as_archive_text<QColor> : std::true_type
{
};

template <>
struct variant_as_archive_text<QFont> : std::true_type
{
};

template <class Key, class Value>
struct variant_as_archive_text<QHash<Key, Value>> : std::true_type
{
};

// Sequences, sets and maps of related objects (QHash has its form above),
// and collections of plain values.
template <class C>
constexpr bool containerAsText()
{
    if constexpr (is_related_map_v<C>)
        return !std::is_same_v<C, QHash<typename C::key_type, typename C::mapped_type>>;
    return is_related_sequence_v<C> || is_related_set_v<C> || is_value_collection_v<C>;
}

template <class C>
struct variant_as_archive_text<C, std::enable_if_t<containerAsText<C>()>> : std::true_type
{
};

template <class Key, class Value>
struct variant_as_archive_text<KzCollection<Key, Value>> : std::true_type
{
};

} // namespace kz::trait

namespace kz::cvt::detail {

// Archive text flags of the column form: no archive header.
constexpr unsigned int columnArchiveFlags = 1;

// Whether the XML archive tracks the objects of type U that it writes now:
// a type tracked selectively is, once the program can write it through a
// pointer, and its elements then carry an object id.
template <class U>
bool xmlArchiveTracks()
{
    using serializer = boost::archive::detail::oserializer<boost::archive::xml_oarchive, U>;
    return boost::serialization::singleton<serializer>::get_const_instance().tracking(columnArchiveFlags);
}

// The meta data's text written straight, as the archive writes it: a null
// string when a value is not plain, or when the archive tracks its pairs,
// texts or variants.
inline QString plainMetaDataText(const KzArchiveTextMemo::meta_data &value)
{
    if (xmlArchiveTracks<std::pair<QString, QVariant>>() || xmlArchiveTracks<QString>()
        || xmlArchiveTracks<QVariant>())
        return QString();
    using meta_data = KzArchiveTextMemo::meta_data;
    return KzPlainMetaDataText::write(value, trait::get_class_name<meta_data>::get_xml_tag(),
                                      xmlArchiveTracks<meta_data>());
}

template <class T>
struct KzConvert_ToVariant<T, std::enable_if_t<trait::variant_as_archive_text<T>::value>>
{
    static QVariant toVariant(const T &value, const QString &, int, context::ctx_type)
    {
        // Meta data repeats from row to row: its text is written once, and
        // straight when its values are plain.
        if constexpr (std::is_same_v<T, KzArchiveTextMemo::meta_data>) {
            const QString kept = KzArchiveTextMemo::find(value);
            if (!kept.isNull())
                return QVariant(kept);
            QString text = plainMetaDataText(value);
            if (text.isNull())
                text = KzArchive_ToString<T>::toString(value, columnArchiveFlags);
            KzArchiveTextMemo::keep(value, text);
            return QVariant(text);
        }
        return QVariant(KzArchive_ToString<T>::toString(value, columnArchiveFlags));
    }
};

// The value is replaced only by a text that reads in full.
template <class T>
struct KzConvert_FromVariant<T, std::enable_if_t<trait::variant_as_archive_text<T>::value>>
{
    static KzBool fromVariant(const QVariant &value, T &member, const QString &, int,
                              context::ctx_type)
    {
        const QString text = value.toString();
        // Meta data repeats from row to row: a text is parsed once.
        if constexpr (std::is_same_v<T, KzArchiveValueMemo::meta_data>) {
            if (KzArchiveValueMemo::find(text, member))
                return KzBool(true);
            const KzBool read = KzArchive_FromString<T>::fromString(member, text, columnArchiveFlags);
            if (read)
                KzArchiveValueMemo::keep(text, member);
            return read;
        }
        return KzArchive_FromString<T>::fromString(member, text, columnArchiveFlags);
    }
};

} // namespace kz::cvt::detail
