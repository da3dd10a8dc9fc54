#pragma once

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"

namespace archive_test {

// The stored archive text form: flags 1, no header.
template <class T>
QString textOf(const T &value)
{
    return kz::KzArchive_ToString<T>::toString(value, 1);
}

template <class T>
kz::KzBool readText(T &value, const QString &text)
{
    return kz::KzArchive_FromString<T>::fromString(value, text, 1);
}

} // namespace archive_test
