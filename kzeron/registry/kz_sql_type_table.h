#pragma once

#include "kzeron/support/kzeron_export.h"

namespace kz::trait::detail {

// The column type of a member type, by its type name; the default when the
// table has no entry (null when the default is null too).
KZERON_EXPORT const char *get_sql_type_by_class_name(const char *className,
                                                     const char *defaultType);

} // namespace kz::trait::detail
