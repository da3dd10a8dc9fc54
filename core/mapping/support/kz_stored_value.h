#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace kz::detail {

// The value that a variant holds as type T (qlonglong, as SQLite's driver
// reads every integer column, or QString, as it reads text), when it holds a
// non-null one of exactly that type; null otherwise. Read in place, without
// the calls and the conversion look-up that QVariant's own accessors make for
// every column of every row; any other variant takes those accessors.
template <class T>
const T *storedAs(const QVariant &value)
{
    const QVariant::Private &stored = value.data_ptr();
    if (stored.is_null || stored.type().id() != QMetaType::fromType<T>().id())
        return nullptr;
    return static_cast<const T *>(value.constData());
}

} // namespace kz::detail
