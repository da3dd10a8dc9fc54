#pragma once

// The default type mappings of the five SQL dialects: one table whose rows
// are C++ type names and whose columns are the dialects' SQL types.

#include "ddl_export_builder.h"

namespace plugin {

enum class ddl_export_type_column { sqlite, mysql, postgresql, oracle, mssqlserver };

// The 37 rows of one dialect's column, in the table's order; the first key,
// "<default type>", is the type of a C++ type that has no row.
ddl_export_builder::type_lst_type_mapping ddlExportDefaultTypeMapping(ddl_export_type_column column);

} // namespace plugin
