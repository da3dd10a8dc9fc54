#pragma once

// Meta-data collections and their column text, as the archive writes them.

#include "core/mapping/members/kz_convert_variant_archive_text.h"

#include <QList>
#include <QMetaType>

#include <utility>

namespace meta_data_test {

using meta_data = kz::KzCollection<QString, QVariant>;

inline meta_data metaData(const QList<std::pair<QString, QVariant>> &pairs)
{
    meta_data made;
    for (const auto &pair : pairs)
        made.insert(pair.first, pair.second);
    return made;
}

inline QString archiveText(const meta_data &value)
{
    return kz::KzArchive_ToString<meta_data>::toString(value, kz::cvt::detail::columnArchiveFlags);
}

} // namespace meta_data_test

Q_DECLARE_METATYPE(meta_data_test::meta_data)
