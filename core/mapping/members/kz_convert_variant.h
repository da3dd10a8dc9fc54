#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_date_time_neutral.h"
#include "core/mapping/support/kz_stored_value.h"
#include "kzeron/registry/kz_cvt_context.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <type_traits>

namespace kz::cvt::detail {

// A member value to and from its column value. Specialised per value type;
// the format and index only matter to related objects, which hand them on to
// the related class's id member.
template <class T, class Enable = void>
struct KzConvert_ToVariant;

template <class T, class Enable = void>
struct KzConvert_FromVariant;

// Numbers: integers up to the size of int as int (unsigned ones as uint),
// wider ones as 64-bit integers, floating-point ones as double. A value that
// does not convert stores 0 and reports false.
template <class T>
struct KzConvert_ToVariant<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
{
    static QVariant toVariant(T value, const QString &, int, context::ctx_type)
    {
        if constexpr (std::is_floating_point_v<T>)
            return QVariant(static_cast<double>(value));
        else if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int))
            return QVariant(static_cast<int>(value));
        else if constexpr (std::is_signed_v<T>)
            return QVariant(static_cast<qlonglong>(value));
        else if constexpr (sizeof(T) <= sizeof(uint))
            return QVariant(static_cast<uint>(value));
        else
            return QVariant(static_cast<qulonglong>(value));
    }
};

template <class T>
struct KzConvert_FromVariant<T,
                             std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>>
{
    static KzBool fromVariant(const QVariant &value, T &member, const QString &, int,
                              context::ctx_type)
    {
        // An integer column's value, cut as QVariant's conversions cut it.
        if (const qlonglong *stored = kz::detail::storedAs<qlonglong>(value)) {
            if constexpr (std::is_floating_point_v<T>)
                member = static_cast<T>(static_cast<double>(*stored));
            else if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int))
                member = static_cast<T>(static_cast<int>(*stored));
            else if constexpr (std::is_signed_v<T>)
                member = static_cast<T>(*stored);
            else
                member = static_cast<T>(static_cast<qulonglong>(*stored));
            return KzBool(true);
        }
        bool ok = false;
        if constexpr (std::is_floating_point_v<T>)
            member = static_cast<T>(value.toDouble(&ok));
        else if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(int))
            member = static_cast<T>(value.toInt(&ok));
        else if constexpr (std::is_signed_v<T>)
            member = static_cast<T>(value.toLongLong(&ok));
        else
            member = static_cast<T>(value.toULongLong(&ok));
        return KzBool(ok);
    }
};

template <>
struct KzConvert_ToVariant<bool>
{
    static QVariant toVariant(bool value, const QString &, int, context::ctx_type)
    {
        return QVariant(value);
    }
};

template <>
struct KzConvert_FromVariant<bool>
{
    static KzBool fromVariant(const QVariant &value, bool &member, const QString &, int,
                              context::ctx_type)
    {
        const qlonglong *stored = kz::detail::storedAs<qlonglong>(value);
        member = stored ? *stored != 0 : value.toBool();
        return KzBool(true);
    }
};

template <>
struct KzConvert_ToVariant<QString>
{
    static QVariant toVariant(const QString &value, const QString &, int, context::ctx_type)
    {
        return QVariant(value);
    }
};

template <>
struct KzConvert_FromVariant<QString>
{
    static KzBool fromVariant(const QVariant &value, QString &member, const QString &, int,
                              context::ctx_type)
    {
        const QString *stored = kz::detail::storedAs<QString>(value);
        member = stored ? *stored : value.toString();
        return KzBool(true);
    }
};

template <>
struct KzConvert_ToVariant<QByteArray>
{
    static QVariant toVariant(const QByteArray &value, const QString &, int, context::ctx_type)
    {
        return QVariant(value);
    }
};

template <>
struct KzConvert_FromVariant<QByteArray>
{
    static KzBool fromVariant(const QVariant &value, QByteArray &member, const QString &, int,
                              context::ctx_type)
    {
        member = value.toByteArray();
        return KzBool(true);
    }
};

// A neutral date-time is stored as its "yyyyMMddhhmmss" text; reading parses
// the text back, and a text that does not parse leaves an invalid date-time.
template <>
struct KzConvert_ToVariant<KzDateTimeNeutral>
{
    static QVariant toVariant(const KzDateTimeNeutral &value, const QString &, int,
                              context::ctx_type)
    {
        return QVariant(value.toString());
    }
};

template <>
struct KzConvert_FromVariant<KzDateTimeNeutral>
{
    static KzBool fromVariant(const QVariant &value, KzDateTimeNeutral &member, const QString &,
                              int, context::ctx_type)
    {
        KzDateTimeNeutral parsed;
        parsed.setString(value.toString());
        member = parsed;
        return KzBool(true);
    }
};

// Enumerations: the number as a qlonglong; read back cut to 32 bits and kept
// as read, listed among the enumerators or not. This program's own stored
// enumerations have a fixed underlying type, so that any such number is one of
// their values; generated user code may declare its enumerations without one.
template <class T>
struct KzConvert_ToVariant<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static QVariant toVariant(T value, const QString &, int, context::ctx_type)
    {
        return QVariant(static_cast<qlonglong>(static_cast<std::underlying_type_t<T>>(value)));
    }
};

template <class T>
struct KzConvert_FromVariant<T, std::enable_if_t<std::is_enum_v<T>>>
{
    static KzBool fromVariant(const QVariant &value, T &member, const QString &, int,
                              context::ctx_type)
    {
        bool ok = false;
        member = static_cast<T>(static_cast<qint32>(value.toLongLong(&ok)));
        return KzBool(ok);
    }
};

} // namespace kz::cvt::detail
