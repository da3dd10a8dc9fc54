/*
 * Holds the settings of the C++ model/view export and starts an export from them. exportProject
 * goes through the shared runExport, giving it the command-line reader, the path and script fields
 * and a callback that runs the builder. The builder reads the settings back through this object's
 * getters, so command-line values written into the same fields take effect in the run. The
 * settings dialog fills those fields too, through the setters. Entities and services locations
 * belong to other exports and are looked up through the engine's helpers on each call.
 */
#include "cpp_model_view_export.h"

#include "cpp_model_view_builder.h"
#include "cpp_model_view_export_settings.h"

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

cpp_model_view_export::cpp_model_view_export() = default;

cpp_model_view_export::~cpp_model_view_export() = default;

// The identifier comes from the shared guid constants, as do those used below to look up the
// entities and services exports.
QString cpp_model_view_export::getGuid() const
{
    return QString::fromLatin1(guid::cpp_model_view_export);
}

QString cpp_model_view_export::getName() const
{
    return QStringLiteral("TvlCppModelViewExport");
}

QString cpp_model_view_export::getShortDesc() const
{
    return QStringLiteral("Export to C++ model/view project");
}

QString cpp_model_view_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project to a C++ model/view project to use all "
                          "entities with the Qt model/view architecture (Qt widgets and/or QML views) using "
                          "KzModelView module of Kzeron library.");
}

QString cpp_model_view_export::getVersion() const
{
    return QStringLiteral("1.1.7");
}

// The option names after the TvlCppModelViewExport_ prefix must match, letter for letter, the keys
// in applyCommandLineOptions, custom_javacript included. The numbers listed for template_type are
// the same as in checkRun's refusal text.
QString cpp_model_view_export::getCommandLineInfos() const
{
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlCppModelViewExport_path=\"<Export Path>\" : [Optional] C++ model/view export "
                            "path parameter")
           + QStringLiteral("\n  --TvlCppModelViewExport_namespace=\"<Namespace>\" : [Optional] Namespace where to "
                            "put all model/view classes")
           + QStringLiteral("\n  --TvlCppModelViewExport_template_type=<numeric value> : [Optional] C++ model/view "
                            "template type selected to build C++ files (0=default, 1=custom, 2=kz_model_service)")
           + QStringLiteral("\n  --TvlCppModelViewExport_template_header=\"<Template Header>\" : [Optional] Custom "
                            "C++ template header file path (TvlCppModelViewExport_template_type parameter must be "
                            "equal to 1, which means custom)")
           + QStringLiteral("\n  --TvlCppModelViewExport_template_source=\"<Template Source>\" : [Optional] Custom "
                            "C++ template source file path (TvlCppModelViewExport_template_type parameter must be "
                            "equal to 1, which means custom)")
           + QStringLiteral("\n  --TvlCppModelViewExport_generate_custom_files=0/1 : [Optional] Generate a custom "
                            "directory with custom files for each entity")
           + QStringLiteral("\n  --TvlCppModelViewExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script "
                            "(javascript file) to change the default behaviour of the export process");
}

QIcon cpp_model_view_export::getIcon() const
{
    return QIcon(QStringLiteral(":/cpp_model_view_export/images/cpp_model_view_export.png"));
}

QIcon cpp_model_view_export::getIconSettings() const
{
    return getIcon();
}

bool cpp_model_view_export::hasSettings() const
{
    return true;
}

// Runs the dialog modally and returns true only when it was accepted. setPlugin has to come first,
// because it loads the stored settings and fills the widgets.
bool cpp_model_view_export::showSettings()
{
    view::cpp_model_view_export_settings dialog(plugin::host::window());
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

// Sets the defaults. The namespace gets a real value, since the dialog refuses an empty one.
// m_sCppEntitiesPathGiven is not touched: it comes from the command line, not from these settings.
void cpp_model_view_export::clearSettings()
{
    m_sCppExportPath.clear();
    m_eCppTemplate = cpp_model_view_template::built_in;
    m_sCustomCppTemplate_HPP.clear();
    m_sCustomCppTemplate_CPP.clear();
    m_bUseRelativePath = true;
    m_sModelViewNamespace = QStringLiteral("model_view");
    m_bGenerateCustomFiles = true;
    m_sCustomScriptFile.clear();
}

QWidget *cpp_model_view_export::getPreviewWidget()
{
    return nullptr;
}

void cpp_model_view_export::terminate()
{
    export_interface::terminate();
}

// With resolve true the path goes through getPathFromProjectFile, which is what the builder asks
// for when it writes. With false it is the text as stored, which is what the dialog shows and
// edits.
QString cpp_model_view_export::getCppExportPath(bool resolve) const
{
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sCppExportPath) : m_sCppExportPath;
}

// Abstract entities are left out. Any other is exported unless its CPP_MODEL_VIEW_EXPORT metadata
// says 0 or false in any letter case: "False" becomes FALSE and excludes it, while missing
// metadata gives an empty text and keeps it.
bool cpp_model_view_export::canCreateModelView(const model::entity &entity) const
{
    if (entity.isAbstract())
        return false;
    const QString value = entity.getMetaData(QStringLiteral("CPP_MODEL_VIEW_EXPORT")).toString().toUpper();
    return value != QLatin1String("0") && value != QLatin1String("FALSE");
}

QVariant cpp_model_view_export::getCppExportPluginParameterValue(const QString &key) const
{
    return tools::cpp_engine::pluginParameterValue(QString::fromLatin1(guid::cpp_export), key);
}

QVariant cpp_model_view_export::getCppServicesExportPluginParameterValue(const QString &key) const
{
    return tools::cpp_engine::pluginParameterValue(QString::fromLatin1(guid::cpp_services_export), key);
}

// Passes on the path read from the entities export's own command-line option, so that the lookup
// can take it into account.
QString cpp_model_view_export::getCppEntitiesExportPath() const
{
    return tools::cpp_engine::cppEntitiesDirectory(m_sCppEntitiesPathGiven);
}

// Uses the resolved export path, not the stored one, which may itself be relative to the project
// file.
QString cpp_model_view_export::getCppEntitiesRelativePath() const
{
    return tools::cpp_engine::relativeDirectory(getCppExportPath(true), getCppEntitiesExportPath());
}

// Takes no command-line value, unlike the entities location: only the plug-in's identifier and
// parameter name go into the lookup.
QString cpp_model_view_export::getCppServicesExportPath() const
{
    return tools::cpp_engine::pluginDirectory(QString::fromLatin1(guid::cpp_services_export),
                                              QStringLiteral("CPP_SERVICES_EXPORT_PATH"));
}

QString cpp_model_view_export::getCppServicesRelativePath() const
{
    return tools::cpp_engine::relativeDirectory(getCppExportPath(true), getCppServicesExportPath());
}

void cpp_model_view_export::readFile(const QString &path, QString &text) const
{
    tools::cpp_engine::readFile(path, text);
}

// Applies the command line at most once per process. Later exports therefore keep what the user
// has since changed in the dialog instead of being reset to the options given at start.
kz_bool cpp_model_view_export::readCommandLineOptions()
{
    // Static inside the method, so the once-only rule is shared by all instances of this class.
    static bool bCanGetAppArg = true;
    const plugin::host *window = plugin::host::instance();
    // Without a host the flag stays true, so a later call can still apply the options. Both cases
    // return success, as there is nothing to report.
    if (!bCanGetAppArg || !window)
        return kz_bool(true);
    // Cleared before the options are applied, so a failing option is reported once and not tried
    // again at the next export.
    bCanGetAppArg = false;
    return applyCommandLineOptions(*window);
}

// Runs through all the options before asking for the outcome, which options.result() gives for the
// whole set.
kz_bool cpp_model_view_export::applyCommandLineOptions(const plugin::host &window)
{
    const tools::cpp_engine::command_line_options options(window, QStringLiteral("TvlCppModelViewExport"));
    options.applyText("path", m_sCppExportPath);
    // Read under the prefix of the entities export, TvlCppExport, because that location is not an
    // option of this plug-in. The value is assigned directly, not through an apply call.
    m_sCppEntitiesPathGiven = tools::cpp_engine::command_line_options(window, QStringLiteral("TvlCppExport")).value("path");
    options.applyText("namespace", m_sModelViewNamespace);
    options.applyKind("template_type", m_eCppTemplate);
    // The option names a file, whereas the field holds the template's text, as the dialog stores
    // it; hence applyFileText here and for the source.
    options.applyFileText("template_header", m_sCustomCppTemplate_HPP);
    options.applyFileText("template_source", m_sCustomCppTemplate_CPP);
    options.applyFlag("generate_custom_files", m_bGenerateCustomFiles);
    options.applyScript("custom_javacript", m_sCustomScriptFile);
    return options.result();
}

// Hands the run to the shared runExport. The command-line reader and the build are passed as
// callbacks, so that function decides when each is called.
kz_bool cpp_model_view_export::exportProject(model::project &project)
{
    // The last text ends with an open quote, ready for the path to follow it.
    const tools::cpp_engine::export_start_texts texts{
        tr("Error loading plugin settings : "),
        tr("Cannot export project to C++ model/view files : project name is empty"),
        tr("Export path to create C++ model/view files doesn't exist : '")};
    return tools::cpp_engine::runExport(
        *this, project, [this] { return readCommandLineOptions(); }, m_sCppExportPath, m_sCustomScriptFile, texts,
        [this, &project] {
            // The builder is made at the first export and kept. Connecting inside this branch
            // matters: doing it on each run would deliver every message once more per earlier
            // export.
            if (!m_pBuilder) {
                m_pBuilder = std::make_unique<cpp_model_view_builder>(this);
                // Forwards the builder's signal as this object's own. The signatures are matched
                // as text at run time, so a change to onMessage must be repeated in both strings.
                connect(m_pBuilder.get(), SIGNAL(onMessage(const QString &, int, int)), this,
                        SIGNAL(onMessage(const QString &, int, int)));
            }
            const tools::wait_cursor waiting;
            return m_pBuilder->build(project);
        });
}

} // namespace plugin
