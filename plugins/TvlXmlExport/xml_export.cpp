/*
 * Writes the open project into one XML or JSON file that carries the project's name. The export
 * path and the format live in two fields shared by the settings, the command line and the export.
 * An export first loads the stored settings, then lets the command line override them, then checks
 * the target and hands the project to the writer of the chosen format. That order matters, since
 * loading after the command line would undo its values.
 */
#include "xml_export.h"

#include "xml_export_file.h"
#include "xml_export_settings.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/export_run_helper.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/file_name_helper.h"
#include "core/tools/prompter.h"
#include "core/tools/string_helper.h"
#include "core/tools/wait_cursor.h"
#include "core/tools/app_arguments.h"
#include "core/plugin/host.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace plugin {

namespace {

const char xmlExportPathKey[] = "XML_EXPORT_PATH";
const char xmlExportJsonKey[] = "JSON_EXPORT";

} // namespace

xml_export::xml_export() = default;

xml_export::~xml_export() = default;

// The path as entered is what gets stored; the resolved form is worked out from the project file
// at the moment of use, so the export asks for that one.
QString xml_export::getXmlExportPath(bool resolved) const
{
    return resolved ? context::ctx_project::getPathFromProjectFile(m_sXmlExportPath) : m_sXmlExportPath;
}

QString xml_export::getGuid() const
{
    return QString::fromLatin1(guid::xml_export);
}

QString xml_export::getName() const
{
    return QStringLiteral("TvlXmlExport");
}

QString xml_export::getShortDesc() const
{
    return QStringLiteral("Export to XML or JSON file");
}

QString xml_export::getDescription() const
{
    return QStringLiteral("This plugin exports current opened project to a XML file or a JSON file (useful to put "
                          "it in a source control for example).");
}

QString xml_export::getVersion() const
{
    return QStringLiteral("1.1.5");
}

QString xml_export::getCommandLineInfos() const
{
    return QStringLiteral(
               "\n  !!! Note : this plugin loads automatically previous parameters values before starting the "
               "export process, but you can use following parameters to override them !!!")
           + QStringLiteral("\n  --TvlXmlExport_path=\"<Export Path>\" : [Optional] XML or JSON export path parameter")
           + QStringLiteral("\n  --TvlXmlExport_as_json=0/1 : [Optional] Export project as JSON format");
}

QIcon xml_export::getIcon() const
{
    return QIcon(QStringLiteral(":/xml_export/images/xml_export.png"));
}

QIcon xml_export::getIconSettings() const
{
    return getIcon();
}

bool xml_export::hasSettings() const
{
    return true;
}

// The dialog works on this object, so it must get the plug-in before it is run. True means it was
// accepted.
bool xml_export::showSettings()
{
    view::xml_export_settings dialog(plugin::host::window());
    dialog.setPlugin(this);
    return tools::prompter::current().execDialog(&dialog) == QDialog::Accepted;
}

// A key without a row leaves its field as it was, and unknown keys are ignored. On an error both
// fields stay untouched.
QSqlError xml_export::loadSettings()
{
    const tools::wait_cursor waiting;
    settings_rows::type_rows rows;
    const QSqlError error = settings_rows::load(getGuid(), rows);
    if (error.isValid())
        return error;
    for (const auto &row : rows) {
        if (row.first == QLatin1String(xmlExportPathKey))
            m_sXmlExportPath = row.second.toString();
        else if (row.first == QLatin1String(xmlExportJsonKey))
            m_bExportJson = row.second.toBool();
    }
    return QSqlError();
}

// Stores the path unresolved, under the same two keys that loadSettings looks for.
QSqlError xml_export::saveSettings()
{
    const tools::wait_cursor waiting;
    const settings_rows::type_rows rows = {{QLatin1String(xmlExportPathKey), QVariant(m_sXmlExportPath)},
                                           {QLatin1String(xmlExportJsonKey), QVariant(m_bExportJson)}};
    return settings_rows::save(getGuid(), rows);
}

// Clears the fields only; the stored rows remain, and the next export loads them again.
void xml_export::clearSettings()
{
    m_sXmlExportPath.clear();
    m_bExportJson = false;
}

QWidget *xml_export::getPreviewWidget()
{
    return nullptr;
}

void xml_export::terminate()
{
    export_interface::terminate();
}

// The text changes only when something was read: a file that is empty or cannot be opened leaves
// the caller's value, and nothing reports it.
void xml_export::readFile(const QString &path, QString &text) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    tools::string_helper::initTextStream(&stream);
    const QString read = stream.readAll();
    if (!read.isEmpty())
        text = read;
}

// Returns an empty text when the options are accepted, or else the reason that ends the export.
// The static flag is shared by all instances, so the options count for the first export of the
// process only; later ones use the stored settings. A call without a host window does not use up
// that one chance.
QString xml_export::readCommandLineOptions()
{
    static bool bCanGetAppArg = true;
    const plugin::host *window = plugin::host::instance();
    if (!bCanGetAppArg || !window)
        return QString();
    // Set before the options are read, so a refused one is not read again either.
    bCanGetAppArg = false;
    const QString path = window->getAppArg(QStringLiteral("--TvlXmlExport_path")).value(0);
    if (!path.isEmpty())
        m_sXmlExportPath = path;
    const QString json = QStringLiteral("--TvlXmlExport_as_json");
    return tools::app_arguments::readPluginFlag(json, window->getAppArg(json), m_bExportJson);
}

// Returns at the first failed step, and no writer is called before all checks have passed.
kz_bool xml_export::exportProject(model::project &project)
{
    const QSqlError error = loadSettings();
    if (error.isValid())
        return kz_bool(false, 0, tr("Error loading plugin settings : ") + error.text());
    const QString name = project.getName();
    if (name.isEmpty())
        return kz_bool(false, 0, tr("Cannot export project to XML or JSON file : project name is empty"));
    // The name becomes the file name: it must not lead out of the directory.
    if (!tools::file_name_helper::isFileName(name))
        return kz_bool(false, 0,
                       QStringLiteral("Cannot export project to XML or JSON file : project name '") + name
                           + QStringLiteral("' cannot be used as a file name"));
    const QString refused = readCommandLineOptions();
    if (!refused.isEmpty())
        return kz_bool(false, 0, refused);

    const kz_bool directory = export_run::checkExportDirectory(
        *this, m_sXmlExportPath, project.getLocation(),
        tr("Export path to create XML or JSON project file doesn't exist : '"));
    if (!directory)
        return export_run::exportResultWhenStopped(directory);

    const tools::wait_cursor waiting;
    // The extension is appended, not replaced: project "shop.v2" gives "shop.v2.json" or
    // "shop.v2.xml".
    const QString file = QDir(getXmlExportPath(true))
                             .absoluteFilePath(name + (m_bExportJson ? QStringLiteral(".json") : QStringLiteral(".xml")));
    kz_bool result = export_run::checkOutputPath(getXmlExportPath(true), file);
    if (!result)
        return result;
    result = m_bExportJson ? xml_export_file::writeJson(project, file) : xml_export_file::writeXml(project, file);
    // Only success is announced here; a writer's failure reaches the caller through the result
    // alone.
    if (result)
        Q_EMIT onMessage((m_bExportJson ? tr("Project exported to JSON file : '") : tr("Project exported to XML file : '"))
                             + file + QStringLiteral("'"),
                         1, 10000);
    return result;
}

} // namespace plugin
