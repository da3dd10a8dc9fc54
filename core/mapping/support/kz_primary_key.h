#pragma once

#include "core/mapping/support/kz_stored_value.h"

#include <QMetaType>
#include <QVariant>

#include <type_traits>

namespace kz::trait::detail {

template <typename T>
struct is_valid_primary_key;

// Whether an identifier value designates a stored row: texts and byte arrays
// only need to be non-empty ("0" is valid), numbers must differ from 0 (a
// floating-point one by any amount).
template <>
struct is_valid_primary_key<QVariant>
{
    static bool get(const QVariant &id)
    {
        if (const qlonglong *stored = kz::detail::storedAs<qlonglong>(id))
            return *stored != 0;
        const int type = id.metaType().id();
        if (type == QMetaType::QByteArray)
            return !id.toByteArray().isEmpty();
        if (type == QMetaType::QString)
            return !id.toString().isEmpty();
        if (id.isNull())
            return false;
        if (type == QMetaType::Double || type == QMetaType::Float)
            return id.toDouble() != 0.0;
        return id.toLongLong() != 0;
    }
};

} // namespace kz::trait::detail

namespace kz::trait {

// The type of a mapped class's identifier: long unless the class registers
// another with KZ_REGISTER_PRIMARY_KEY. An identifier declared by Qt property
// takes its column type from it.
template <typename T>
struct get_primary_key
{
    using type = long;
};

// Whether an identifier of type K is a plain integer, of any width and sign.
template <typename K>
inline constexpr bool is_integral_key_v = std::is_integral_v<K> && !std::is_same_v<K, bool>;

} // namespace kz::trait

#define KZ_REGISTER_PRIMARY_KEY(Class, Type)                                                   \
    namespace kz::trait {                                                                      \
    template <>                                                                                \
    struct get_primary_key<Class>                                                              \
    {                                                                                          \
        using type = Type;                                                                     \
    };                                                                                         \
    }
