/*
 * Holds the export settings in memory and turns them into a run. The export takes the saved
 * settings, lets the command line override them, checks the directory, reloads the user script and
 * then hands the project to a builder, which reads its options back through the plug-in pointer it
 * was given. Type mappings sit in a hash keyed by database and are filled from the dialect's
 * built-in table when first asked for.
 */
#include "ddl_export.h"

#include "ddl_export_builder_default.h"
#include "ddl_export_builder_sqlite.h"
#include "ddl_export_builder_mysql.h"
#include "ddl_export_builder_postgresql.h"
#include "ddl_export_builder_oracle.h"
#include "ddl_export_builder_mssqlserver.h"
#include "ddl_export_settings.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/trust_service.h"
#include "core/tools/wait_cursor.h"
#include "core/tools/app_arguments.h"
#include "core/plugin/host.h"


namespace plugin {

ddl_export::ddl_export() = default;

ddl_export::~ddl_export() = default;

QString ddl_export::getGuid() const
{
    return QString::fromLatin1(guid::generic_ddl_export);
}

QString ddl_export::getName() const
{
    return QStringLiteral("TvlGenericDDLExport");
}

QString ddl_export::getShortDesc() const
{
    return QStringLiteral("Export to DDL SQL script file");
}

QString ddl_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project to a DDL SQL script file.");
}

QString ddl_export::getVersion() const
{
    return QStringLiteral("1.1.7");
}

QString ddl_export::getCommandLineInfos() const
{
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlGenericDDLExport_path=\"<Export Path>\" : [Optional] DDL export path parameter")
           + QStringLiteral("\n  --TvlGenericDDLExport_db_type=<numeric value> : [Optional] Database type (0=default, "
                            "1=sqlite, 2=mysql, 3=postgresql, 4=oracle, 5=mssqlserver)")
           + QStringLiteral("\n  --TvlGenericDDLExport_relation_as_fk=0/1 : [Optional] Export relationships as "
                            "foreign keys in database")
           + QStringLiteral("\n  --TvlGenericDDLExport_schema_type=<numeric value> : [Optional] Way to export "
                            "database schema (0=full, 1=evolution, 2=full_and_evolution)")
           + QStringLiteral("\n  --TvlGenericDDLExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script "
                            "(javascript file) to change the default behaviour of the export process");
}

QIcon ddl_export::getIcon() const
{
    return QIcon(QStringLiteral(":/ddl_export/images/ddl_export.png"));
}

QIcon ddl_export::getIconSettings() const
{
    return getIcon();
}

bool ddl_export::hasSettings() const
{
    return true;
}

// The dialog is given its plug-in before it runs. The result is true only when the user accepts,
// so a cancelled dialog reports false.
bool ddl_export::showSettings()
{
    view::ddl_export_settings dialog(plugin::host::window());
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

// Puts back the starting values that the members have in the class: sqlite, full script, no
// foreign keys. With the hash emptied, the next request for a mapping builds the dialect's table
// again.
void ddl_export::clearSettings()
{
    m_sDDLExportPath.clear();
    m_eDatabaseType = sqlite;
    m_lstTypeMappingByDb.clear();
    m_eExportDatabaseSchema = full;
    m_sCustomScriptFile.clear();
    m_bExportRelationships = false;
}

QWidget *ddl_export::getPreviewWidget()
{
    return nullptr;
}

void ddl_export::terminate()
{
    export_interface::terminate();
}

// With resolve the path is worked out through the project file, which is what the builder uses to
// find the folder; without it the text comes back just as it was set.
QString ddl_export::getDDLExportPath(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sDDLExportPath) : m_sDDLExportPath;
}

ddl_export::type_lst_type_mapping ddl_export::getListTypeMappingByDb(database_type type)
{
    if (m_lstTypeMappingByDb.contains(type) && m_lstTypeMappingByDb.value(type).count() > 0)
        return m_lstTypeMappingByDb.value(type);
    // An entry can exist without rows, after an empty mapping was set. It is removed here and the
    // insert below puts the dialect's table in its place, so a second call for the same type
    // returns at the top.
    m_lstTypeMappingByDb.remove(type);
    // This builder serves only to read its default table and ends with the call; no project is
    // built with it.
    const std::shared_ptr<ddl_export_builder> builder = getBuilder(type);
    if (!builder)
        return type_lst_type_mapping();
    const type_lst_type_mapping mapping = builder->getDefaultListTypeMapping();
    m_lstTypeMappingByDb.insert(type, mapping);
    return mapping;
}

void ddl_export::setListTypeMappingByDb(database_type type, const type_lst_type_mapping &mapping)
{
    m_lstTypeMappingByDb.insert(type, mapping);
}

// default_db (0) and a number outside the enum, such as 9 cast from the command line, both pass
// every test and reach the last line. Each builder keeps a pointer to this plug-in, so it must not
// outlive it.
std::shared_ptr<ddl_export_builder> ddl_export::getBuilder(database_type type)
{
    if (type == sqlite)
        return std::make_shared<ddl_export_builder_sqlite>(this);
    if (type == mysql)
        return std::make_shared<ddl_export_builder_mysql>(this);
    if (type == postgresql)
        return std::make_shared<ddl_export_builder_postgresql>(this);
    if (type == oracle)
        return std::make_shared<ddl_export_builder_oracle>(this);
    if (type == mssqlserver)
        return std::make_shared<ddl_export_builder_mssqlserver>(this);
    return std::make_shared<ddl_export_builder_default>(this);
}

QString ddl_export::readCommandLineOptions()
{
    // Static, so the options are taken once for the whole process, not once for each plug-in
    // object. Without a host the flag stays true and a later call can still read them.
    static bool bCanGetAppArg = true;
    const plugin::host *window = plugin::host::instance();
    if (!bCanGetAppArg || !window)
        return QString();
    bCanGetAppArg = false;
    // Joins the common prefix and the option's name and takes the first value. An empty value
    // leaves the setting as it was loaded.
    const auto option = [window](const char *name) {
        return window->getAppArg(QStringLiteral("--TvlGenericDDLExport_") + QLatin1String(name)).value(0);
    };
    const QString path = option("path");
    if (!path.isEmpty())
        m_sDDLExportPath = path;
    const QString databaseType = option("db_type");
    if (!databaseType.isEmpty())
        m_eDatabaseType = static_cast<database_type>(databaseType.toInt());
    // The yes/no option does not go through the lambda: its whole argument is passed on together
    // with the setting, and a refusal comes back as text for the caller to report.
    const QString relationships = QStringLiteral("--TvlGenericDDLExport_relation_as_fk");
    const QString refused =
        tools::app_arguments::readPluginFlag(relationships, window->getAppArg(relationships), m_bExportRelationships);
    const QString schema = option("schema_type");
    if (!schema.isEmpty())
        m_eExportDatabaseSchema = static_cast<export_db_schema>(schema.toInt());
    const QString script = option("custom_javacript");
    if (!script.isEmpty()) {
        // The setting keeps the path as typed, while trust is registered for the path resolved
        // through the project file.
        m_sCustomScriptFile = script;
        // A script named on this run's command line is the user's own choice.
        tools::trust_service::instance().trustForRun(context::ctx_project::getPathFromProjectFile(script));
    }
    return refused;
}

// The order matters: saved settings come first, since loading them after the command line would
// overwrite its values. Each failed step returns before a builder exists, so no script is started.
kz_bool ddl_export::exportProject(model::project &project)
{
    const QSqlError error = loadSettings();
    if (error.isValid())
        return kz_bool(false, 0, tr("Error loading plugin settings : ") + error.text());
    if (project.getName().isEmpty())
        return kz_bool(false, 0, tr("Cannot export project to DDL file : project name is empty"));
    const QString refused = readCommandLineOptions();
    if (!refused.isEmpty())
        return kz_bool(false, 0, refused);

    const kz_bool directory = export_run::checkExportDirectory(*this, m_sDDLExportPath, project.getLocation(),
                                                               tr("Export path to create DDL SQL script doesn't exist : '"));
    if (!directory)
        return export_run::exportResultWhenStopped(directory);
    // Must follow the command line, which may have just replaced the script file. The builder
    // later picks up the loaded script from this plug-in.
    kz_bool result = export_run::reloadCustomScript(*this, m_sCustomScriptFile);
    if (!result)
        return result;

    const tools::wait_cursor waiting;
    const std::shared_ptr<ddl_export_builder> builder = getBuilder(m_eDatabaseType);
    if (!builder)
        return kz_bool(false, 0, tr("Cannot create a builder to generate DDL SQL script"));
    // Passes the builder's messages on as the plug-in's own, so a listener needs to know only the
    // plug-in. The connection ends with the builder, when this method returns.
    connect(builder.get(), SIGNAL(onMessage(const QString &, int, int)), this,
            SIGNAL(onMessage(const QString &, int, int)));
    return builder->build(project);
}

} // namespace plugin
