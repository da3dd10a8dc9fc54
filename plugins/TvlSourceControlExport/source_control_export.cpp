/*
 * Runs the export of the open project as JSON files and answers what the host asks about the
 * plug-in. exportProject() loads the stored settings, lays the command-line options over them,
 * checks the directory, prepares the script engine and hands over to a builder that lives for that
 * run only. The order counts, because the later steps use what the earlier ones left in
 * m_sExportPath and m_sCustomScriptFile.
 */
#include "source_control_export.h"

#include "source_control_export_builder.h"
#include "source_control_export_settings.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_run_helper.h"
#include "core/tools/custom_javascript.h"
#include "core/tools/prompter.h"
#include "core/tools/string_helper.h"
#include "core/tools/trust_service.h"
#include "core/tools/wait_cursor.h"
#include "core/plugin/host.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

namespace plugin {

namespace {

source_control_export::type_modifiers_query &scModifiersQuery()
{
    // Created on first use and shared by every instance of the plug-in, so a query set once holds
    // for later exports as well.
    static source_control_export::type_modifiers_query query;
    return query;
}

} // namespace

source_control_export::source_control_export() = default;

source_control_export::~source_control_export() = default;

QString source_control_export::getExportPath(bool resolve) const
{
    // The stored path stays as it was entered; a relative one is resolved anew on each call and so
    // follows the project file.
    return resolve ? context::ctx_project::getPathFromProjectFile(m_sExportPath) : m_sExportPath;
}

QString source_control_export::getGuid() const
{
    return QString::fromLatin1(guid::source_control_export);
}

QString source_control_export::getName() const
{
    return QStringLiteral("TvlSourceControlExport");
}

QString source_control_export::getShortDesc() const
{
    return QStringLiteral("Export to Source Control repository (Git, Perforce, CVS, etc...) as JSON files");
}

QString source_control_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project as JSON files to be injected in a Source "
                          "Control repository (Git, Perforce, CVS, etc...).");
}

QString source_control_export::getVersion() const
{
    return QStringLiteral("1.1.0");
}

QString source_control_export::getCommandLineInfos() const
{
    // The option names in this text are the ones that readCommandLineOptions() looks up, letter
    // for letter; change both places together.
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlSourceControlExport_path=\"<Export Path>\" : [Optional] Source Control export "
                            "path parameter")
           + QStringLiteral("\n  --TvlSourceControlExport_custom_javacript=\"<Custom JS>\" : [Optional] Custom script "
                            "(javascript file) to change the default behaviour of the export process");
}

QIcon source_control_export::getIcon() const
{
    return QIcon(QStringLiteral(":/source_control_export/images/source_control_export.png"));
}

QIcon source_control_export::getIconSettings() const
{
    return getIcon();
}

bool source_control_export::hasSettings() const
{
    return true;
}

bool source_control_export::showSettings()
{
    view::source_control_export_settings dialog(plugin::host::window());
    // The dialog works on this plug-in itself, so it has to get the pointer before it is run.
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

void source_control_export::clearSettings()
{
    // Empties the values in memory only; exportProject() loads the stored settings again at its
    // start.
    m_sExportPath.clear();
    m_sCustomScriptFile.clear();
}

QWidget *source_control_export::getPreviewWidget()
{
    return nullptr;
}

void source_control_export::terminate()
{
    export_interface::terminate();
}

void source_control_export::readFile(const QString &path, QString &text) const
{
    QFile file(path);
    // Text mode turns line ends into "\n" while reading, whatever the file uses.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    tools::string_helper::initTextStream(&stream);
    const QString read = stream.readAll();
    if (!read.isEmpty())
        text = read;
}

void source_control_export::setKeyboardModifiersQuery(const type_modifiers_query &query)
{
    scModifiersQuery() = query;
}

void source_control_export::readCommandLineOptions()
{
    static bool bCanGetAppArg = true;
    const plugin::host *window = plugin::host::instance();
    // Without a main window the flag stays true, so a later run that has one can still take the
    // options.
    if (!bCanGetAppArg || !window)
        return;
    bCanGetAppArg = false;
    // value(0) of an empty list is an empty string, so an option that was not given leaves the
    // loaded setting as it is.
    const QString path = window->getAppArg(QStringLiteral("--TvlSourceControlExport_path")).value(0);
    if (!path.isEmpty())
        m_sExportPath = path;
    const QString script = window->getAppArg(QStringLiteral("--TvlSourceControlExport_custom_javacript")).value(0);
    if (!script.isEmpty()) {
        m_sCustomScriptFile = script;
        // A script named on this run's command line is the user's own choice.
        tools::trust_service::instance().trustForRun(context::ctx_project::getPathFromProjectFile(script));
    }
}

kz_bool source_control_export::prepareCustomScript()
{
    // The engine of the previous run goes first; otherwise an export after the script setting was
    // emptied would still run the old script.
    setCustomScript(nullptr);
    if (m_sCustomScriptFile.isEmpty())
        return kz_bool(true);
    const auto engine = std::make_shared<tools::custom_javascript>();
    setCustomScript(engine);
    const kz_bool loaded = engine->initEngine(m_sCustomScriptFile, this);
    // On failure the engine stays set on the plug-in, but exportProject() stops before it creates
    // a builder, and the next call here replaces it.
    if (!loaded)
        return loaded;
    // The first pair of parentheses fetches the stored query, the second runs it.
    const Qt::KeyboardModifiers modifiers =
        scModifiersQuery() ? scModifiersQuery()() : QGuiApplication::keyboardModifiers();
    // An exact comparison: SHIFT alone opens the debugger, CTRL and SHIFT together do not.
    if (modifiers == Qt::ShiftModifier)
        return engine->runDebugger();
    return kz_bool(true);
}

kz_bool source_control_export::exportProject(model::project &project)
{
    // Loaded before the command line is read, since loading afterwards would overwrite the
    // options.
    const QSqlError error = loadSettings();
    if (error.isValid())
        return kz_bool(false, 0, tr("Error loading plugin settings : ") + error.text());
    // The project name becomes the base name of the root file, so it cannot be empty.
    if (project.getName().isEmpty())
        return kz_bool(false, 0, tr("Cannot export project to source control JSON files : project name is empty"));
    readCommandLineOptions();

    const kz_bool directory = export_run::checkExportDirectory(
        *this, m_sExportPath, project.getLocation(), tr("Export path to create source control JSON files doesn't exist : '"));
    if (!directory)
        return export_run::exportResultWhenStopped(directory);
    kz_bool result = prepareCustomScript();
    if (!result)
        return result;

    // Starts after the script step, so loading the script and its debugger run under the normal
    // cursor.
    const tools::wait_cursor waiting;
    source_control_export_builder builder(this);
    // Connected before build() so that no message is lost; the connection ends with the builder
    // when this method returns.
    connect(&builder, &source_control_export_builder::onMessage, this, &base_interface::onMessage);
    return builder.build(project);
}

} // namespace plugin
