/*
 * Loads and replaces the settings rows of one plug-in, selected by its guid, in the open project's
 * storage. Both functions put a ctx_scoped on the project context before they touch the data.
 * Without a project they do nothing and return an empty error, so a result without error does not
 * prove that rows were read or written.
 */
#include "core/plugin/plugin_settings_rows.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/settings/plugin_params.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

namespace plugin {
namespace settings_rows {

namespace {

typedef kz::KzCollection<long, std::shared_ptr<model::plugin_params>> type_lst_plugin_params;

kz::KzSqlQuery settingsRowsQuery(const QString &guid)
{
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_plugin_params.plugin_guid")).isEqualTo(guid);
    return query;
}

} // namespace

[[nodiscard]] QSqlError load(const QString &guid, type_rows &rows)
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    type_lst_plugin_params stored;
    const QSqlError error = kz::dao::fetch_by_query(settingsRowsQuery(guid), stored);
    if (error.isValid())
        return error;
    for (const auto &pair : stored) {
        // Rows are appended, so whatever the caller's list already holds stays in front.
        if (pair.second)
            rows.append({pair.second->getParamKey(), pair.second->getParamValue()});
    }
    return QSqlError();
}

[[nodiscard]] QSqlError save(const QString &guid, const type_rows &rows)
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    kz::KzSession session(kz::KzSqlDatabase::getDatabase());
    type_lst_plugin_params inserted;
    for (const auto &[key, value] : rows) {
        auto row = std::make_shared<model::plugin_params>();
        row->setGuid(guid);
        row->setParamKey(key);
        row->setParamValue(value);
        // The running count serves as key: 0, 1, 2 ... in the order of the given rows.
        inserted.insert(inserted.count(), row);
    }
    // All stored rows of the guid go first, so a key absent from the new rows is gone afterwards.
    // The insert runs only if the session is still valid after the delete.
    session += kz::dao::delete_by_query<model::plugin_params>(settingsRowsQuery(guid), session.database());
    if (session.isValid())
        session += kz::dao::insert(inserted, session.database());
    session.close();
    return session.firstError();
}

} // namespace settings_rows
} // namespace plugin
