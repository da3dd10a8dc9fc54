#pragma once

// Forward declarations of the imported-schema model and its keyed lists
// (keyed by object id, in insertion order).

#include "core/mapping/support/kz_collection.h"

#include <memory>

namespace model {

class app_version;
class app_table;
class app_column;
class app_primary_key;
class app_foreign_key;

typedef std::shared_ptr<app_version> app_version_ptr;
typedef std::shared_ptr<app_table> app_table_ptr;
typedef std::shared_ptr<app_column> app_column_ptr;
typedef std::shared_ptr<app_primary_key> app_primary_key_ptr;
typedef std::shared_ptr<app_foreign_key> app_foreign_key_ptr;

typedef kz::KzCollection<long, app_table_ptr> list_of_app_table;
typedef kz::KzCollection<long, app_column_ptr> list_of_app_column;
typedef kz::KzCollection<long, app_foreign_key_ptr> list_of_app_foreign_key;

typedef std::shared_ptr<list_of_app_table> list_of_app_table_ptr;
typedef std::shared_ptr<list_of_app_column> list_of_app_column_ptr;
typedef std::shared_ptr<list_of_app_foreign_key> list_of_app_foreign_key_ptr;

} // namespace model
