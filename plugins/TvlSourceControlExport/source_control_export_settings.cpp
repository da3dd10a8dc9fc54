/*
 * Lets the user edit the export path and the script path of the plug-in. setPlugin() has to be
 * called first: it loads the stored values and fills the fields, and doBtnOk() does nothing
 * without a plug-in. Values go back to the plug-in only on Ok.
 */
#include "source_control_export_settings.h"

#include "source_control_export.h"

#include "core/tools/wait_cursor.h"

#include <QDir>

namespace view {

source_control_export_settings::source_control_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : plugin_settings_dialog(parent, flags)
{
    setupUi(this);
    init();
}

source_control_export_settings::~source_control_export_settings() = default;

void source_control_export_settings::init()
{
    initPathFields({m_txtFileLocation, m_btnFileLocation, m_txtCustomScript, m_btnCustomScriptLocation,
                    m_btnDebugCustomScript, m_btnOk, m_btnCancel, m_btnHelpManual},
                   QStringLiteral("source_control_export_settings"));
}

void source_control_export_settings::setPlugin(plugin::source_control_export *plugin)
{
    m_pPlugin = plugin;
    setSettingsPlugin(plugin);
    // Loading comes before the fields are filled, since they show what loadSettings() puts into
    // the plug-in.
    if (m_pPlugin)
        loadSettings();
    m_txtFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getExportPath(false)) : QString());
    m_txtCustomScript->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getCustomScriptFile()) : QString());
}

void source_control_export_settings::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void source_control_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    // Checked before the setters, so a refused path leaves the plug-in with its former values and
    // the dialog open.
    if (!checkPathFields())
        return;
    m_pPlugin->setCustomScriptFile(typedScript());
    m_pPlugin->setExportPath(typedLocation());
    // Comes after both setters, because saving writes the values the plug-in holds.
    saveAndAccept();
}

} // namespace view
