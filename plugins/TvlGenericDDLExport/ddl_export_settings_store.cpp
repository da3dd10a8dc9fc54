// The plug-in's settings rows in the project file's "t_plugin_params",
// keyed by the plug-in's GUID.

#include "ddl_export.h"

#include "core/context/ctx_project.h"
#include "core/context/ctx_scoped.h"
#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/plugin_params.h"
#include "core/tools/wait_cursor.h"
#include "kzeron/kz_session.h"
#include "kzeron/kz_sql_database.h"
#include "kzeron/kz_sql_query.h"

#include <algorithm>

namespace plugin {

namespace {

typedef kz::KzCollection<long, std::shared_ptr<model::plugin_params>> type_lst_ddl_params;

const QString &ddlMappingKeyPrefix()
{
    static const QString prefix = QStringLiteral("DDL_EXPORT_LIST_TYPE_MAPPING_BY_DB_");
    return prefix;
}

kz::KzSqlQuery ddlParamsQuery(const QString &guid)
{
    kz::KzSqlQuery query;
    query.where(QStringLiteral("t_plugin_params.plugin_guid")).isEqualTo(guid);
    return query;
}

} // namespace

QSqlError ddl_export::loadSettings()
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    type_lst_ddl_params rows;
    const QSqlError error = kz::dao::fetch_by_query(ddlParamsQuery(getGuid()), rows);
    if (error.isValid())
        return error;

    m_lstTypeMappingByDb.clear();
    for (const auto &pair : rows) {
        const std::shared_ptr<model::plugin_params> row = pair.second;
        if (!row)
            continue;
        const QString key = row->getParamKey();
        const QVariant value = row->getParamValue();
        if (key == QLatin1String("DDL_EXPORT_PATH"))
            m_sDDLExportPath = value.toString();
        else if (key == QLatin1String("DDL_EXPORT_DATABASE_TYPE"))
            m_eDatabaseType = static_cast<database_type>(value.toInt());
        else if (key == QLatin1String("DDL_EXPORT_DATABASE_SCHEMA"))
            m_eExportDatabaseSchema = static_cast<export_db_schema>(value.toInt());
        else if (key == QLatin1String("DDL_EXPORT_CUSTOM_JAVASCRIPT"))
            m_sCustomScriptFile = value.toString();
        else if (key == QLatin1String("DDL_EXPORT_RELATIONSHIPS"))
            m_bExportRelationships = value.toBool();
        else if (key.startsWith(ddlMappingKeyPrefix()) && !value.toString().isEmpty()) {
            const database_type type = static_cast<database_type>(key.mid(ddlMappingKeyPrefix().length()).toInt());
            type_lst_type_mapping mapping;
            kz::KzArchive_FromString<type_lst_type_mapping>::fromString(mapping, value.toString(), 1);
            m_lstTypeMappingByDb.remove(type);
            if (mapping.count() > 0)
                m_lstTypeMappingByDb.insert(type, mapping);
        }
    }
    return QSqlError();
}

QSqlError ddl_export::saveSettings()
{
    const tools::wait_cursor waiting;
    if (!context::ctx_project::getProject())
        return QSqlError();
    const context::ctx_scoped scoped(kz::KzSingleton<context::ctx_project>::getSingleton());
    kz::KzSession session(kz::KzSqlDatabase::getDatabase());

    type_lst_ddl_params rows;
    const auto addRow = [this, &rows](const QString &key, const QVariant &value) {
        auto row = std::make_shared<model::plugin_params>();
        row->setGuid(getGuid());
        row->setParamKey(key);
        row->setParamValue(value);
        rows.insert(rows.count(), row);
    };
    addRow(QStringLiteral("DDL_EXPORT_PATH"), m_sDDLExportPath);
    addRow(QStringLiteral("DDL_EXPORT_DATABASE_TYPE"), static_cast<int>(m_eDatabaseType));
    // The mappings in database order, so that equal settings give equal rows.
    QList<database_type> types = m_lstTypeMappingByDb.keys();
    std::sort(types.begin(), types.end());
    for (const database_type type : types) {
        const type_lst_type_mapping mapping = m_lstTypeMappingByDb.value(type);
        if (mapping.count() > 0)
            addRow(ddlMappingKeyPrefix() + QString::number(type),
                   kz::KzArchive_ToString<type_lst_type_mapping>::toString(mapping, 1));
    }
    addRow(QStringLiteral("DDL_EXPORT_DATABASE_SCHEMA"), static_cast<int>(m_eExportDatabaseSchema));
    addRow(QStringLiteral("DDL_EXPORT_CUSTOM_JAVASCRIPT"), m_sCustomScriptFile);
    addRow(QStringLiteral("DDL_EXPORT_RELATIONSHIPS"), m_bExportRelationships);

    session += kz::dao::delete_by_query<model::plugin_params>(ddlParamsQuery(getGuid()), session.database());
    if (session.isValid())
        session += kz::dao::insert(rows, session.database());
    session.close();
    return session.firstError();
}

} // namespace plugin
