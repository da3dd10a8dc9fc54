#pragma once

// Members of type boost::optional<V>: an empty optional is a NULL column, a
// NULL JSON value and an absent archive value; a set one converts as its V.

#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/support/kz_class_name.h"

#include <QJsonValue>
#include <QVariant>

#include <boost/optional.hpp>
// optional.hpp specialises the version template without declaring it.
#include <boost/serialization/version.hpp>
#include <boost/serialization/optional.hpp>

#include <type_traits>

KZ_REGISTER_CLASS_NAME_TEMPLATE_1(boost::optional)

namespace kz::trait {

template <typename V>
struct is_optional_member : std::false_type
{
};

template <typename V>
struct is_optional_member<boost::optional<V>> : std::true_type
{
};

} // namespace kz::trait

namespace kz::cvt::detail {

template <class V>
struct KzConvert_ToVariant<boost::optional<V>>
{
    static QVariant toVariant(const boost::optional<V> &value, const QString &format, int index,
                              context::ctx_type ctx)
    {
        if (!value)
            return QVariant();
        return KzConvert_ToVariant<V>::toVariant(*value, format, index, ctx);
    }
};

template <class V>
struct KzConvert_FromVariant<boost::optional<V>>
{
    static KzBool fromVariant(const QVariant &value, boost::optional<V> &member, const QString &format,
                              int index, context::ctx_type ctx)
    {
        if (value.isNull()) {
            member = boost::none;
            return KzBool(true);
        }
        V read = V();
        const KzBool result = KzConvert_FromVariant<V>::fromVariant(value, read, format, index, ctx);
        member = read;
        return result;
    }
};

template <class V>
struct KzConvert_ToJson<boost::optional<V>>
{
    static QJsonValue toJson(const boost::optional<V> &value, const QString &format)
    {
        return value ? KzConvert_ToJson<V>::toJson(*value, format) : QJsonValue(QJsonValue::Null);
    }
};

template <class V>
struct KzConvert_FromJson<boost::optional<V>>
{
    static KzBool fromJson(const QJsonValue &value, boost::optional<V> &member, const QString &format)
    {
        if (value.isNull() || value.isUndefined()) {
            member = boost::none;
            return KzBool(true);
        }
        V read = V();
        const KzBool result = KzConvert_FromJson<V>::fromJson(value, read, format);
        member = read;
        return result;
    }
};

} // namespace kz::cvt::detail
