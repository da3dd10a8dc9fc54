// The plug-in's two settings rows in the project file's "t_plugin_params",
// keyed by the plug-in's GUID.

#include "source_control_export.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/settings/plugin_params.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

namespace plugin {

namespace {

typedef kz::KzCollection<long, std::shared_ptr<model::plugin_params>> type_lst_sc_params;

const char scPathKey[] = "SOURCE_CONTROL_EXPORT_PATH";
const char scScriptKey[] = "SOURCE_CONTROL_EXPORT_CUSTOM_JAVASCRIPT";

// Loading and deleting share this filter, so a save removes exactly the rows a load would see.
kz::KzSqlQuery scParamsQuery(const QString &guid)
{
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_plugin_params.plugin_guid")).isEqualTo(guid);
    return query;
}

} // namespace

QSqlError source_control_export::loadSettings()
{
    const tools::wait_cursor waiting;
    // Without an open project there is nothing to read: the call succeeds and the current values
    // stay.
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    type_lst_sc_params rows;
    const QSqlError error = kz::dao::fetch_by_query(scParamsQuery(getGuid()), rows);
    if (error.isValid())
        return error;
    // Rows with other keys are ignored. A key with no row leaves its field as it was, so loading
    // does not reset a value, and if a key occurs twice the later row wins.
    for (const auto &pair : rows) {
        const std::shared_ptr<model::plugin_params> row = pair.second;
        if (!row)
            continue;
        if (row->getParamKey() == QLatin1String(scPathKey))
            m_sExportPath = row->getParamValue().toString();
        else if (row->getParamKey() == QLatin1String(scScriptKey))
            m_sCustomScriptFile = row->getParamValue().toString();
    }
    return QSqlError();
}

QSqlError source_control_export::saveSettings()
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    kz::KzSession session(kz::KzSqlDatabase::getDatabase());

    type_lst_sc_params rows;
    const auto addRow = [this, &rows](const char *key, const QString &value) {
        auto row = std::make_shared<model::plugin_params>();
        row->setGuid(getGuid());
        row->setParamKey(QLatin1String(key));
        row->setParamValue(value);
        // The current count serves as the key, so the two rows get 0 and 1.
        rows.insert(rows.count(), row);
    };
    // Both rows are written even when the value is empty, so a cleared path replaces the stored
    // one at the next load.
    addRow(scPathKey, m_sExportPath);
    addRow(scScriptKey, m_sCustomScriptFile);

    // The old rows go first, since the new ones are inserted and not updated. The filter names
    // only the GUID, so a row of this plug-in under some other key is removed too.
    session += kz::dao::delete_by_query<model::plugin_params>(scParamsQuery(getGuid()), session.database());
    // The insert is skipped when the delete has failed; the caller then gets the delete's error
    // from firstError().
    if (session.isValid())
        session += kz::dao::insert(rows, session.database());
    session.close();
    return session.firstError();
}

} // namespace plugin
