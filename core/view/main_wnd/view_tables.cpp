// The views' own tables: the window's and editors' states in the global
// database, the diagram's boxes and the project tree's state in the project
// file. They are registered while the library starts, before any database
// is created or upgraded.

#include "core/context/table_registry.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/main_wnd/widget_state.h"
#include "core/view/project_tree/project_tree.h"

namespace view {

namespace {

[[maybe_unused]] const bool viewTablesRegistered = [] {
    using context::schema::database_kind;
    context::schema::registerMappedTables<widget_state, entity_params, property_params,
                                          enumeration_params, relationship_params>(
        database_kind::global);
    context::schema::registerMappedTables<entity_item, enumeration_item, comment_item, main_view,
                                          project_tree, color_settings, namespace_item>(
        database_kind::project);
    return true;
}();

} // namespace

} // namespace view
