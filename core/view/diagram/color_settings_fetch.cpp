// Reading the colour records of the open project file into the lists.

#include "core/view/diagram/color_settings.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/context/database_schema.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/support/kz_singleton.h"

namespace view {

// Without an open project this returns a default QSqlError, which counts as success, and leaves
// the lists as they are.
QSqlError color_settings::fetchAll()
{
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    // Emptied before any record is merged, so that entries of a previously read project do not
    // stay beside the new ones.
    for (type_lst_color *list : {&m_lstColorByProject, &m_lstColorByNamespace, &m_lstColorByEntity,
                                 &m_lstColorByEnum, &m_lstColorByComment})
        list->clear();
    // Runs before the stored rows are merged, so a row from the table is applied last.
    initListOfColorByProject(true);
    // A project file that lacks the table gets one here; the fetch below would otherwise fail on
    // it.
    if (!context::schema::hasTable(kz::KzSingleton<kz::KzClass<color_settings>>::getSingleton()->getName())) {
        const QSqlError created = kz::dao::create_table<color_settings>(nullptr);
        if (created.isValid())
            return created;
    }
    kz::KzCollection<long, color_settings_ptr> records;
    const QSqlError error = kz::dao::fetch_all(records);
    if (error.isValid())
        return error;
    for (const auto &pair : records)
        insertOrUpdateColor(pair.second);
    return QSqlError();
}

} // namespace view
