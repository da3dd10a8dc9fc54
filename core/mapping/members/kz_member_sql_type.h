#pragma once

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_date_time_neutral.h"
#include "kzeron/registry/kz_sql_type_table.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QUuid>
#include <QVariant>

#include <string>
#include <type_traits>

namespace kz::trait {

namespace detail {

// The type name and the default column type under which the core's type table
// is asked for a member type; no name for types without a plain column form.
struct sql_type_question
{
    const char *className = nullptr;
    const char *defaultType = nullptr;
};

template <typename V>
constexpr sql_type_question sql_type_question_of()
{
    if constexpr (std::is_enum_v<V> || std::is_same_v<V, long>)
        return {"long", "INTEGER"};
    else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, KzBool>)
        return {"bool", "SMALLINT"};
    else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, int>)
        return {"integer", "INTEGER"};
    else if constexpr (std::is_floating_point_v<V> && !std::is_same_v<V, double>)
        return {"double", "FLOAT"};
    else if constexpr (std::is_same_v<V, QUuid> || std::is_same_v<V, QDate> || std::is_same_v<V, QTime>
                       || std::is_same_v<V, QDateTime> || std::is_same_v<V, std::string>
                       || std::is_same_v<V, std::wstring> || std::is_same_v<V, KzDateNeutral>
                       || std::is_same_v<V, KzTimeNeutral>)
        return {"text", "TEXT"};
    else if constexpr (std::is_same_v<V, QString>)
        return {"QString", "TEXT"};
    else if constexpr (std::is_same_v<V, QVariant>)
        return {"QVariant", "TEXT"};
    else if constexpr (std::is_same_v<V, QByteArray>)
        return {"QByteArray", "BLOB"};
    else if constexpr (std::is_same_v<V, int>)
        return {"int", "INTEGER"};
    else if constexpr (std::is_same_v<V, double>)
        return {"double", "FLOAT"};
    else if constexpr (std::is_same_v<V, KzDateTimeNeutral>)
        return {"kz::KzDateTimeNeutral", "TEXT"};
    else
        return {};
}

} // namespace detail

// The column type of a member of type V: the core's answer for V's type name,
// or the empty text for types the table is not asked about (containers,
// colours, fonts, related objects), which a registration may set itself.
template <typename V>
QString get_sql_type()
{
    constexpr detail::sql_type_question question = detail::sql_type_question_of<V>();
    if (!question.className)
        return QString();
    const char *answer =
        detail::get_sql_type_by_class_name(question.className, question.defaultType);
    return answer ? QString::fromUtf8(answer) : QString();
}

} // namespace kz::trait
