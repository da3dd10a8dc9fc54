#pragma once

// What the primary and foreign keys of an imported schema do with their
// column lists.

#include "core/model/app_schema/app_fwd.h"

#include <QString>

#include <functional>

namespace model::detail {

// The non-empty texts of the non-null columns, in list order, joined by the
// separator; empty without a list.
QString joinColumns(const list_of_app_column_ptr &columns, const QString &separator,
                    const std::function<QString(const app_column &)> &textOf);
// More than one entry in the list.
bool hasSeveralColumns(const list_of_app_column_ptr &columns);
// Terminates every non-null column of the list.
void terminateColumns(const list_of_app_column_ptr &columns);

} // namespace model::detail
