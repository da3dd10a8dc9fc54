// The tables of the temporary copy that an import empties before it fills
// them: those of the project model, then the settings and diagram tables.

#include "source_control_import_process.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project_params.h"
#include "core/model/settings/plugin_params.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"

namespace plugin {

QList<project_import_copy::table> source_control_import_process::tablesToEmpty()
{
    QList<project_import_copy::table> tables = project_import_copy::projectTables();
    tables.append({QStringLiteral("t_plugin_params"), []() { return kz::dao::delete_all<model::plugin_params>(); }});
    tables.append({QStringLiteral("t_project_params"), []() { return kz::dao::delete_all<model::project_params>(); }});
    tables.append({QStringLiteral("t_view_color_settings"), []() { return kz::dao::delete_all<view::color_settings>(); }});
    tables.append({QStringLiteral("t_view_comment_item"), []() { return kz::dao::delete_all<view::comment_item>(); }});
    tables.append({QStringLiteral("t_view_entity_item"), []() { return kz::dao::delete_all<view::entity_item>(); }});
    tables.append(
        {QStringLiteral("t_view_enumeration_item"), []() { return kz::dao::delete_all<view::enumeration_item>(); }});
    return tables;
}

} // namespace plugin
