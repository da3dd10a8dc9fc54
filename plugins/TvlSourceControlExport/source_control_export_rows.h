#pragma once

// Reading the stored rows of one kind of the tree before its files are
// written.

#include "source_control_export_builder.h"

#include "core/mapping/data_access/kz_dao.h"

namespace plugin {

template <class C>
kz_bool source_control_export_builder::fetchRows(C &rows, const QString &subPath, QString &outputLocation)
{
    outputLocation.clear();
    const QSqlError error = kz::dao::fetch_all(rows);
    if (error.isValid())
        return kz_bool(false, 0, error.text());
    if (rows.count() <= 0)
        return kz_bool(true);
    return checkOutputPath(subPath, &outputLocation);
}

} // namespace plugin
