#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_date_time_neutral.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <cmath>
#include <exception>
#include <limits>
#include <type_traits>
#include <utility>

namespace kz::cvt::detail {

// A member value to and from JSON. Specialised per value type; the format is
// handed on to the converters of related objects and string lists.
template <class T, class Enable = void>
struct KzConvert_ToJson;

template <class T, class Enable = void>
struct KzConvert_FromJson;

// A JSON number rounded half away from zero, clamped into the range of T so
// that an out-of-range number cannot overflow the conversion.
template <class T>
T roundJsonNumber(const QJsonValue &value)
{
    const double number = value.toDouble();
    if (std::isnan(number))
        return T(0);
    const double rounded = std::trunc(number + (number < 0.0 ? -0.5 : 0.5));
    constexpr double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double highest = static_cast<double>(std::numeric_limits<T>::max());
    if (rounded <= lowest)
        return std::numeric_limits<T>::lowest();
    if (rounded >= highest)
        return std::numeric_limits<T>::max();
    return static_cast<T>(rounded);
}

// Runs `read` on a new container and hands the container over only when the
// read succeeds, so that a failed read leaves the target as it was. Whatever
// the read raises (allocation failures included) becomes a failed result.
template <class Container, class Read>
KzBool readIntoFresh(Container &target, Read read)
{
    try {
        Container fresh;
        const KzBool result = read(fresh);
        if (result.getValue())
            target = std::move(fresh);
        return result;
    } catch (const std::exception &error) {
        return KzBool(false, 0, QStringLiteral("Unable to read JSON: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        return KzBool(false, 0, QStringLiteral("Unable to read JSON: unknown error"));
    }
}

// The failure of reading a list or a collection from a value that is not a
// JSON array.
inline KzBool notAJsonArray()
{
    return KzBool(false, 0,
                  QStringLiteral("Unable to read a collection from JSON: the value is not an array"));
}

// The failure of item `index` of a JSON array or object, or true.
inline KzBool itemResult(const KzBool &result, qsizetype index)
{
    if (result.getValue())
        return result;
    return KzBool(false, result.getCode(),
                  QStringLiteral("Unable to read item %1 from JSON: %2").arg(index).arg(result.getDescription()));
}

// An integer keeps its exact value: a JSON integer, or the decimal text of an
// unsigned one above the range of a signed 64-bit integer, which JSON
// integers do not reach.
template <class T>
struct KzConvert_ToJson<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    static QJsonValue toJson(T value, const QString &)
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(qint64)) {
            if (value > static_cast<T>(std::numeric_limits<qint64>::max()))
                return QJsonValue(QString::number(value));
        }
        return QJsonValue(static_cast<qint64>(value));
    }
};

// A JSON integer is read exactly, clamped into the range of T; any other
// number (JSON written through a double) rounded half away from zero and
// clamped. A text is a number only for an unsigned 64-bit integer, which
// reads its decimal text; for the others, and when it is no number, 0.
template <class T>
struct KzConvert_FromJson<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>>
{
    static KzBool fromJson(const QJsonValue &value, T &member, const QString &)
    {
        if (value.isString()) {
            member = fromText(value.toString());
            return KzBool(true);
        }
        const QVariant number = value.toVariant();
        if (number.typeId() == QMetaType::LongLong)
            member = clamped(number.toLongLong());
        else
            member = roundJsonNumber<T>(value);
        return KzBool(true);
    }

private:
    static T clamped(qint64 number)
    {
        if constexpr (std::is_unsigned_v<T>) {
            if (number < 0)
                return T(0);
            if (static_cast<quint64>(number) > std::numeric_limits<T>::max())
                return std::numeric_limits<T>::max();
        } else {
            if (number < std::numeric_limits<T>::lowest())
                return std::numeric_limits<T>::lowest();
            if (number > std::numeric_limits<T>::max())
                return std::numeric_limits<T>::max();
        }
        return static_cast<T>(number);
    }

    static T fromText(const QString &text)
    {
        if constexpr (std::is_unsigned_v<T> && sizeof(T) >= sizeof(quint64)) {
            bool ok = false;
            const quint64 number = text.trimmed().toULongLong(&ok);
            return ok ? static_cast<T>(number) : T(0);
        } else {
            return T(0);
        }
    }
};

template <class T>
struct KzConvert_ToJson<T, std::enable_if_t<std::is_floating_point_v<T>>>
{
    static QJsonValue toJson(T value, const QString &) { return QJsonValue(static_cast<double>(value)); }
};

template <class T>
struct KzConvert_FromJson<T, std::enable_if_t<std::is_floating_point_v<T>>>
{
    static KzBool fromJson(const QJsonValue &value, T &member, const QString &)
    {
        member = static_cast<T>(value.toDouble());
        return KzBool(true);
    }
};

template <>
struct KzConvert_ToJson<bool>
{
    static QJsonValue toJson(bool value, const QString &) { return QJsonValue(value); }
};

template <>
struct KzConvert_FromJson<bool>
{
    static KzBool fromJson(const QJsonValue &value, bool &member, const QString &)
    {
        member = value.toBool(false);
        return KzBool(true);
    }
};

template <>
struct KzConvert_ToJson<QString>
{
    static QJsonValue toJson(const QString &value, const QString &) { return QJsonValue(value); }
};

template <>
struct KzConvert_FromJson<QString>
{
    static KzBool fromJson(const QJsonValue &value, QString &member, const QString &)
    {
        member = value.toString();
        return KzBool(true);
    }
};

// Byte arrays travel as standard Base64 text with "=" padding.
template <>
struct KzConvert_ToJson<QByteArray>
{
    static QJsonValue toJson(const QByteArray &value, const QString &)
    {
        return QJsonValue(QString::fromUtf8(value.toBase64()));
    }
};

template <>
struct KzConvert_FromJson<QByteArray>
{
    static KzBool fromJson(const QJsonValue &value, QByteArray &member, const QString &)
    {
        member = QByteArray::fromBase64(value.toString().toLatin1());
        return KzBool(true);
    }
};

// A variant's JSON is Qt's, except that an unsigned 64-bit integer keeps its
// exact value as integers do.
template <>
struct KzConvert_ToJson<QVariant>
{
    static QJsonValue toJson(const QVariant &value, const QString &format)
    {
        if (value.typeId() == QMetaType::ULongLong)
            return KzConvert_ToJson<qulonglong>::toJson(value.toULongLong(), format);
        return QJsonValue::fromVariant(value);
    }
};

template <>
struct KzConvert_FromJson<QVariant>
{
    static KzBool fromJson(const QJsonValue &value, QVariant &member, const QString &)
    {
        member = value.toVariant();
        return KzBool(true);
    }
};

template <>
struct KzConvert_ToJson<KzDateTimeNeutral>
{
    static QJsonValue toJson(const KzDateTimeNeutral &value, const QString &)
    {
        return QJsonValue(value.toString());
    }
};

template <>
struct KzConvert_FromJson<KzDateTimeNeutral>
{
    static KzBool fromJson(const QJsonValue &value, KzDateTimeNeutral &member, const QString &)
    {
        KzDateTimeNeutral parsed;
        parsed.setString(value.toString());
        member = parsed;
        return KzBool(true);
    }
};

// Enumerations travel as their number unless their own converter names them.
template <class T>
struct KzConvert_ToJson<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static QJsonValue toJson(T value, const QString &)
    {
        return QJsonValue(static_cast<double>(static_cast<qint32>(value)));
    }
};

template <class T>
struct KzConvert_FromJson<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static KzBool fromJson(const QJsonValue &value, T &member, const QString &)
    {
        member = static_cast<T>(roundJsonNumber<qint32>(value));
        return KzBool(true);
    }
};

} // namespace kz::cvt::detail
