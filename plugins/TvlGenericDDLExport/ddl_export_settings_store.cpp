// The plug-in's settings rows in the project file's "t_plugin_params",
// keyed by the plug-in's GUID.

#include "ddl_export.h"

#include "core/mapping/archives/kz_archive_string.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "core/plugin/plugin_settings_rows.h"

#include <algorithm>

namespace plugin {

namespace {

// Start of a mapping row's key; the number of the database type follows. Type 2, for example,
// gives DDL_EXPORT_LIST_TYPE_MAPPING_BY_DB_2. Saving and loading both take the text from here,
// which keeps them in step.
const QString &ddlMappingKeyPrefix()
{
    static const QString prefix = QStringLiteral("DDL_EXPORT_LIST_TYPE_MAPPING_BY_DB_");
    return prefix;
}

} // namespace

// A setting without a row keeps its present value, and a key that matches no branch is skipped
// without an error. The mappings differ: they are cleared first, so a database type without a row
// ends up with no entry.
QSqlError ddl_export::loadSettings()
{
    settings_rows::type_rows rows;
    // A failed read returns before any member has changed.
    const QSqlError error = settings_rows::load(getGuid(), rows);
    if (error.isValid())
        return error;

    m_lstTypeMappingByDb.clear();
    for (const auto &[key, value] : std::as_const(rows)) {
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
            // A mapping that does not read in full leaves the default one.
            const bool read = kz::KzArchive_FromString<type_lst_type_mapping>::fromString(mapping, value.toString(), 1);
            // Removing first lets a later row of the same type replace an earlier one. If the
            // later row is unreadable or empty, the type is left without an entry.
            m_lstTypeMappingByDb.remove(type);
            if (read && mapping.count() > 0)
                m_lstTypeMappingByDb.insert(type, mapping);
        }
    }
    return QSqlError();
}

// The keys must equal the literals that loadSettings() compares with. Enums are stored as their
// numbers, so renumbering an enum changes the meaning of rows already saved.
QSqlError ddl_export::saveSettings()
{
    settings_rows::type_rows rows;
    const auto addRow = [&rows](const QString &key, const QVariant &value) { rows.append({key, value}); };
    addRow(QStringLiteral("DDL_EXPORT_PATH"), m_sDDLExportPath);
    addRow(QStringLiteral("DDL_EXPORT_DATABASE_TYPE"), static_cast<int>(m_eDatabaseType));
    // The mappings in database order, so that equal settings give equal rows.
    QList<database_type> types = m_lstTypeMappingByDb.keys();
    std::sort(types.begin(), types.end());
    for (const database_type type : types) {
        const type_lst_type_mapping mapping = m_lstTypeMappingByDb.value(type);
        // An empty mapping gets no row, which loadSettings() treats the same way as a type that
        // was never edited.
        if (mapping.count() > 0)
            addRow(ddlMappingKeyPrefix() + QString::number(type),
                   kz::KzArchive_ToString<type_lst_type_mapping>::toString(mapping, 1));
    }
    addRow(QStringLiteral("DDL_EXPORT_DATABASE_SCHEMA"), static_cast<int>(m_eExportDatabaseSchema));
    addRow(QStringLiteral("DDL_EXPORT_CUSTOM_JAVASCRIPT"), m_sCustomScriptFile);
    addRow(QStringLiteral("DDL_EXPORT_RELATIONSHIPS"), m_bExportRelationships);
    return settings_rows::save(getGuid(), rows);
}

} // namespace plugin
