#pragma once

#include <QMetaType>
#include <QVariant>

namespace kz::trait::detail {

template <typename T>
struct is_valid_primary_key;

// Whether an identifier value designates a stored row: texts and byte arrays
// only need to be non-empty ("0" is valid), numbers must differ from 0.
template <>
struct is_valid_primary_key<QVariant>
{
    static bool get(const QVariant &id)
    {
        const int type = id.metaType().id();
        if (type == QMetaType::QByteArray)
            return !id.toByteArray().isEmpty();
        if (type == QMetaType::QString)
            return !id.toString().isEmpty();
        if (id.isNull())
            return false;
        return id.toLongLong() != 0;
    }
};

} // namespace kz::trait::detail
