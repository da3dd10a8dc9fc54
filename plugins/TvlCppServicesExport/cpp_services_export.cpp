/*
 * Holds the settings of the services export and runs it for a project. An export enters through
 * exportProject, which hands the shared engine one callback for the command line, the path and
 * script members, the error texts and a second callback that builds. The settings dialog edits the
 * same members through the setters in the header. Paths are kept in the form they were set and
 * resolved against the project file when a caller asks for it. The directory of the C++ entity
 * export is looked up as well, so that one output can be located from the other.
 */
#include "cpp_services_export.h"

#include "cpp_services_builder.h"
#include "cpp_services_export_settings.h"

#include "engine_export_start.h"
#include "engine_files.h"
#include "engine_options.h"
#include "engine_plugin_rows.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/plugin/accepted_guids.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/plugin/host.h"

namespace plugin {

cpp_services_export::cpp_services_export() = default;

// Defaulted here and not in the header because destroying m_pBuilder needs the complete builder
// type, which the header merely forward-declares.
cpp_services_export::~cpp_services_export() = default;

QString cpp_services_export::getGuid() const
{
    return QString::fromLatin1(guid::cpp_services_export);
}

QString cpp_services_export::getName() const
{
    return QStringLiteral("TvlCppServicesExport");
}

QString cpp_services_export::getShortDesc() const
{
    return QStringLiteral("Export to C++ services project");
}

QString cpp_services_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project to a C++ services project to transfer data "
                          "model over network using Kzeron KzService module (client/server).");
}

QString cpp_services_export::getVersion() const
{
    return QStringLiteral("1.1.9");
}

QString cpp_services_export::getCommandLineInfos() const
{
    // The part of an option after the "TvlCppServicesExport_" prefix has to match, letter for
    // letter, the key used in applyCommandLineOptions, custom_javacript included. Renaming one
    // side alone leaves a documented option that is not read.
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlCppServicesExport_path=\"<Export Path>\" : [Optional] C++ services export path "
                            "parameter")
           + QStringLiteral("\n  --TvlCppServicesExport_namespace=\"<Namespace>\" : [Optional] Namespace where to put "
                            "all services classes")
           + QStringLiteral("\n  --TvlCppServicesExport_template_type=<numeric value> : [Optional] C++ services "
                            "template type selected to build C++ files (0=default, 1=custom)")
           + QStringLiteral("\n  --TvlCppServicesExport_template_header=\"<Template Header>\" : [Optional] Custom C++ "
                            "template header file path (TvlCppServicesExport_template_type parameter must be equal "
                            "to 1, which means custom)")
           + QStringLiteral("\n  --TvlCppServicesExport_template_source=\"<Template Source>\" : [Optional] Custom C++ "
                            "template source file path (TvlCppServicesExport_template_type parameter must be equal "
                            "to 1, which means custom)")
           + QStringLiteral("\n  --TvlCppServicesExport_generate_custom_files=0/1 : [Optional] Generate a custom "
                            "directory with custom files for each entity")
           + QStringLiteral("\n  --TvlCppServicesExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script "
                            "(javascript file) to change the default behaviour of the export process")
           + QStringLiteral("\n  --TvlCppServicesExport_generate_server_app=0/1 : [Optional] Generate a sample server "
                            "application")
           + QStringLiteral("\n  --TvlCppServicesExport_server_app_path=\"<Server App Path>\" : [Required when a server "
                            "application is generated (the default) and no location is stored] Server application location");
}

QIcon cpp_services_export::getIcon() const
{
    return QIcon(QStringLiteral(":/cpp_services_export/images/cpp_services_export.png"));
}

QIcon cpp_services_export::getIconSettings() const
{
    return getIcon();
}

bool cpp_services_export::hasSettings() const
{
    return true;
}

bool cpp_services_export::showSettings()
{
    view::cpp_services_export_settings dialog(plugin::host::window());
    // Must come before the dialog is run: it reloads the stored settings and fills the widgets,
    // and without a plug-in the OK button does nothing.
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

void cpp_services_export::clearSettings()
{
    // These values repeat the member initialisers in the header, so a changed default has to be
    // changed in both places. m_sCppEntitiesPathGiven is left alone: it comes from the command
    // line, which is read once per process, and could not be recovered after a reset.
    m_sCppExportPath.clear();
    m_eCppTemplate = cpp_services_template::built_in;
    m_sCustomCppTemplate_HPP.clear();
    m_sCustomCppTemplate_CPP.clear();
    m_bUseRelativePath = true;
    m_sServicesNamespace = QStringLiteral("services");
    m_bGenerateServerApp = true;
    m_sServerAppLocation.clear();
    m_bGenerateCustomFiles = true;
    m_sCustomScriptFile.clear();
}

QWidget *cpp_services_export::getPreviewWidget()
{
    return nullptr;
}

void cpp_services_export::terminate()
{
    export_interface::terminate();
}

QString cpp_services_export::getCppExportPath(bool resolve) const
{
    // The unresolved form is what the dialog shows and stores back; the resolved one is for
    // locating files.
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sCppExportPath) : m_sCppExportPath;
}

QString cpp_services_export::getServerAppLocation(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sServerAppLocation) : m_sServerAppLocation;
}

bool cpp_services_export::canCreateService(const model::entity &entity) const
{
    if (entity.isAbstract())
        return false;
    // Upper-casing lets "false" and "False" refuse the entity just as "FALSE" does. Other values
    // let it through: an empty text, "1" and even "no" all pass both comparisons.
    const QString value = entity.getMetaData(QStringLiteral("CPP_SERVICES_EXPORT")).toString().toUpper();
    return value != QLatin1String("0") && value != QLatin1String("FALSE");
}

QVariant cpp_services_export::getCppExportPluginParameterValue(const QString &key) const
{
    // The guid selects the settings of the C++ entity export, not those of this plug-in.
    return tools::cpp_engine::pluginParameterValue(QString::fromLatin1(guid::cpp_export), key);
}

QString cpp_services_export::getCppEntitiesExportPath() const
{
    return tools::cpp_engine::cppEntitiesDirectory(m_sCppEntitiesPathGiven);
}

QString cpp_services_export::getCppEntitiesRelativePath() const
{
    // Both sides are in resolved form, since the stored forms may be relative to the project file
    // and could not be compared with each other directly.
    return tools::cpp_engine::relativeDirectory(getCppExportPath(true), getCppEntitiesExportPath());
}

void cpp_services_export::readFile(const QString &path, QString &text) const
{
    tools::cpp_engine::readFile(path, text);
}

kz_bool cpp_services_export::readCommandLineOptions()
{
    // Static, so the flag is shared by all instances of the plug-in and lasts as long as the
    // process.
    static bool bCanGetAppArg = true;
    const plugin::host *window = plugin::host::instance();
    // Without a host the call succeeds and leaves the flag set, so a later run that does find one
    // still takes the options.
    if (!bCanGetAppArg || !window)
        return kz_bool(true);
    // Spent before the options are applied, so it stays spent whatever applying them returns.
    bCanGetAppArg = false;
    return applyCommandLineOptions(*window);
}

kz_bool cpp_services_export::applyCommandLineOptions(const plugin::host &window)
{
    const tools::cpp_engine::command_line_options options(window, QStringLiteral("TvlCppServicesExport"));
    options.applyText("path", m_sCppExportPath);
    // Looked up under the entity export's own prefix: a --TvlCppExport_path meant for that plug-in
    // also tells this one where the entity classes are.
    m_sCppEntitiesPathGiven = tools::cpp_engine::command_line_options(window, QStringLiteral("TvlCppExport")).value("path");
    options.applyText("namespace", m_sServicesNamespace);
    options.applyKind("template_type", m_eCppTemplate);
    // The option names a file, while the member holds the text of the template, the same text the
    // dialog edits.
    options.applyFileText("template_header", m_sCustomCppTemplate_HPP);
    options.applyFileText("template_source", m_sCustomCppTemplate_CPP);
    options.applyFlag("generate_custom_files", m_bGenerateCustomFiles);
    options.applyScript("custom_javacript", m_sCustomScriptFile);
    options.applyFlag("generate_server_app", m_bGenerateServerApp);
    options.applyText("server_app_path", m_sServerAppLocation);
    // Asked for last, so that a bad value in either of the yes/no options above is part of the
    // answer.
    return options.result();
}

kz_bool cpp_services_export::exportProject(model::project &project)
{
    const tools::cpp_engine::export_start_texts texts{
        tr("Error loading plugin settings : "),
        tr("Cannot export project to C++ services files : project name is empty"),
        tr("Export path to create C++ services files doesn't exist : '")};
    // The command line is passed as a callback, so the engine decides when the options are taken,
    // and the build is a callback too, run if the engine gets that far.
    return tools::cpp_engine::runExport(
        *this, project, [this] { return readCommandLineOptions(); }, m_sCppExportPath, m_sCustomScriptFile, texts,
        [this, &project] {
            if (!m_pBuilder) {
                m_pBuilder = std::make_unique<cpp_services_builder>(this);
                // Connected in the block that creates the builder, because the builder is kept
                // between exports: connecting on each run would forward a message twice on the
                // second run and three times on the third. The signatures are matched as text at
                // run time, so they must be changed together with the signals.
                connect(m_pBuilder.get(), SIGNAL(onMessage(const QString &, int, int)), this,
                        SIGNAL(onMessage(const QString &, int, int)));
            }
            // Lives until the lambda returns, so the cursor covers the whole build and is restored
            // on every way out.
            const tools::wait_cursor waiting;
            return m_pBuilder->build(project);
        });
}

} // namespace plugin
