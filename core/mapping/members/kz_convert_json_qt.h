#pragma once

#include "core/mapping/members/kz_convert_json.h"
#include "kzeron/json/kz_qt_json.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>

#include <type_traits>

namespace kz::trait {

// Qt values whose JSON form is the core's.
template <class T>
struct json_by_core_helper : std::false_type
{
};

template <>
struct json_by_core_helper<QList<QString>> : std::true_type
{
};

template <>
struct json_by_core_helper<QColor> : std::true_type
{
};

template <>
struct json_by_core_helper<QFont> : std::true_type
{
};

} // namespace kz::trait

namespace kz::cvt::detail {

template <class T>
struct KzConvert_ToJson<T, std::enable_if_t<trait::json_by_core_helper<T>::value>>
{
    static QJsonValue toJson(const T &value, const QString &format)
    {
        return KzConvert_ToJson_Helper(value, format);
    }
};

template <class T>
struct KzConvert_FromJson<T, std::enable_if_t<trait::json_by_core_helper<T>::value>>
{
    static KzBool fromJson(const QJsonValue &value, T &member, const QString &format)
    {
        return KzConvert_FromJson_Helper(value, member, format);
    }
};

} // namespace kz::cvt::detail
