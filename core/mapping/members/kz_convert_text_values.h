#pragma once

// Member values whose column, JSON and archive forms are one text: QUuid
// ("{...}"), QDate, QTime and QDateTime (ISO 8601, milliseconds kept),
// std::string (UTF-8) and std::wstring, and the neutral date and time
// ("yyyyMMdd", "hhmmss"). An invalid or null value is a NULL column and a
// JSON null; reading a NULL gives the type's empty value. A text that does
// not parse reports false and leaves the empty value.

#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/support/kz_date_time_neutral.h"

#include <QDate>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QTime>
#include <QUuid>
#include <QVariant>

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/string.hpp>

#include <string>
#include <type_traits>

KZ_REGISTER_CLASS_NAME(QUuid)
KZ_REGISTER_CLASS_NAME(QDate)
KZ_REGISTER_CLASS_NAME(QTime)
KZ_REGISTER_CLASS_NAME(QDateTime)
KZ_REGISTER_CLASS_NAME(kz::KzDateNeutral)
KZ_REGISTER_CLASS_NAME(kz::KzTimeNeutral)

namespace kz::trait {

template <class T>
struct text_form
{
    static constexpr bool exists = false;
};

template <>
struct text_form<QUuid>
{
    static constexpr bool exists = true;
    static bool isNull(const QUuid &value) { return value.isNull(); }
    static QString toText(const QUuid &value) { return value.toString(QUuid::WithBraces); }
    static bool fromText(const QString &text, QUuid &value)
    {
        value = QUuid::fromString(text);
        return !value.isNull() || text.isEmpty() || text == QUuid().toString(QUuid::WithBraces);
    }
};

// QDate, QTime and QDateTime share their ISO text form (a date has no
// milliseconds to keep).
template <class T>
struct iso_text_form
{
    static constexpr bool exists = true;
    static constexpr Qt::DateFormat format = std::is_same_v<T, QDate> ? Qt::ISODate : Qt::ISODateWithMs;
    static bool isNull(const T &value) { return !value.isValid(); }
    static QString toText(const T &value) { return value.toString(format); }
    static bool fromText(const QString &text, T &value)
    {
        value = T::fromString(text, format);
        return value.isValid() || text.isEmpty();
    }
};

template <>
struct text_form<QDate> : iso_text_form<QDate>
{
};

template <>
struct text_form<QTime> : iso_text_form<QTime>
{
};

template <>
struct text_form<QDateTime> : iso_text_form<QDateTime>
{
};

template <class V>
struct text_form<KzNeutral<V>>
{
    static constexpr bool exists = true;
    static bool isNull(const KzNeutral<V> &value) { return value.toString().isEmpty(); }
    static QString toText(const KzNeutral<V> &value) { return value.toString(); }
    static bool fromText(const QString &text, KzNeutral<V> &value)
    {
        value.setString(text);
        return value.isValid() || text.isEmpty();
    }
};

// Standard strings are never null: an empty one is an empty text.
template <class Char>
struct text_form<std::basic_string<Char>>
{
    static constexpr bool exists = std::is_same_v<Char, char> || std::is_same_v<Char, wchar_t>;
    static bool isNull(const std::basic_string<Char> &) { return false; }
    static QString toText(const std::basic_string<Char> &value)
    {
        if constexpr (std::is_same_v<Char, char>)
            return QString::fromStdString(value);
        else
            return QString::fromStdWString(value);
    }
    static bool fromText(const QString &text, std::basic_string<Char> &value)
    {
        if constexpr (std::is_same_v<Char, char>)
            value = text.toStdString();
        else
            value = text.toStdWString();
        return true;
    }
};

template <class T>
inline constexpr bool has_text_form_v = text_form<T>::exists;

} // namespace kz::trait

namespace kz::cvt::detail {

template <class T>
struct KzConvert_ToVariant<T, std::enable_if_t<trait::has_text_form_v<T>>>
{
    static QVariant toVariant(const T &value, const QString &, int, context::ctx_type)
    {
        if (trait::text_form<T>::isNull(value))
            return QVariant(QMetaType::fromType<QString>());
        return QVariant(trait::text_form<T>::toText(value));
    }
};

template <class T>
struct KzConvert_FromVariant<T, std::enable_if_t<trait::has_text_form_v<T>>>
{
    static KzBool fromVariant(const QVariant &value, T &member, const QString &, int, context::ctx_type)
    {
        T read{};
        const bool ok = value.isNull() || trait::text_form<T>::fromText(value.toString(), read);
        member = ok ? read : T{};
        return KzBool(ok);
    }
};

template <class T>
struct KzConvert_ToJson<T, std::enable_if_t<trait::has_text_form_v<T>>>
{
    static QJsonValue toJson(const T &value, const QString &)
    {
        if (trait::text_form<T>::isNull(value))
            return QJsonValue(QJsonValue::Null);
        return QJsonValue(trait::text_form<T>::toText(value));
    }
};

template <class T>
struct KzConvert_FromJson<T, std::enable_if_t<trait::has_text_form_v<T>>>
{
    static KzBool fromJson(const QJsonValue &value, T &member, const QString &)
    {
        T read{};
        const bool ok = value.isNull() || value.isUndefined()
                        || (value.isString() && trait::text_form<T>::fromText(value.toString(), read));
        member = ok ? read : T{};
        return KzBool(ok);
    }
};

} // namespace kz::cvt::detail

// The archive form of the values that the core has none for: the element
// "text" holding the text form (empty for a null value).
namespace boost::serialization {

template <class Archive, class T>
void saveAsText(Archive &ar, const T &value)
{
    const std::string text =
        kz::trait::text_form<T>::isNull(value) ? std::string() : kz::trait::text_form<T>::toText(value).toStdString();
    ar << make_nvp("text", text);
}

template <class Archive, class T>
void loadAsText(Archive &ar, T &value)
{
    std::string text;
    ar >> make_nvp("text", text);
    T read{};
    value = kz::trait::text_form<T>::fromText(QString::fromStdString(text), read) ? read : T{};
}

template <class Archive>
void serialize(Archive &ar, QUuid &value, const unsigned int version)
{
    split_free(ar, value, version);
}

template <class Archive>
void save(Archive &ar, const QUuid &value, const unsigned int)
{
    saveAsText(ar, value);
}

template <class Archive>
void load(Archive &ar, QUuid &value, const unsigned int)
{
    loadAsText(ar, value);
}

template <class Archive, class V>
void serialize(Archive &ar, kz::KzNeutral<V> &value, const unsigned int version)
{
    split_free(ar, value, version);
}

template <class Archive, class V>
void save(Archive &ar, const kz::KzNeutral<V> &value, const unsigned int)
{
    saveAsText(ar, value);
}

template <class Archive, class V>
void load(Archive &ar, kz::KzNeutral<V> &value, const unsigned int)
{
    loadAsText(ar, value);
}

} // namespace boost::serialization
