/*
 * Connects the widgets of a derived settings dialog to shared slots and runs the load, check and
 * save steps around its plug-in. The derived dialog passes its widgets to initPathFields() and its
 * plug-in to setSettingsPlugin(); the plug-in must be set before loadSettings() or
 * saveAndAccept(), which call it directly. Path work is left to plugin_settings_paths, whose
 * warnings come back as text and are shown by showWarning().
 */
#include "core/view/plugin/plugin_settings_dialog.h"

#include "core/plugin/export_interface.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSqlError>

namespace view {

plugin_settings_dialog::plugin_settings_dialog(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

plugin_settings_dialog::~plugin_settings_dialog() = default;

void plugin_settings_dialog::initPathFields(const path_fields &fields, const QString &helpAnchor)
{
    m_fields = fields;
    m_sHelpAnchor = helpAnchor;
    // The string form finds the slot by name at run time. It is needed for doBtnOk(), which this
    // class does not declare: the derived dialog must have it as a slot with exactly this
    // signature, or the button does nothing and only a runtime message tells of it.
    connect(m_fields.ok, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    connect(m_fields.cancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_fields.locationButton, SIGNAL(clicked()), this, SLOT(doBtnFileLocation()));
    connect(m_fields.scriptButton, SIGNAL(clicked()), this, SLOT(doBtnCustomScriptLocation()));
    connect(m_fields.debugButton, SIGNAL(clicked()), this, SLOT(doBtnDebugCustomScript()));
    connect(m_fields.help, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

void plugin_settings_dialog::showWarning(const QString &text)
{
    // The box has an empty title while no plug-in is set.
    tools::prompter::current().warning(this, m_pSettingsPlugin ? m_pSettingsPlugin->getName() : QString(), text);
}

bool plugin_settings_dialog::checkPathFields()
{
    const QString warning = plugin_settings_paths::checkPaths(m_fields.location->text(), m_fields.script->text());
    // An empty text means that both paths passed.
    if (warning.isEmpty())
        return true;
    showWarning(warning);
    return false;
}

QString plugin_settings_dialog::typedLocation() const
{
    // The fields show native separators. On Windows "C:\out\doc" is returned as "C:/out/doc"; on
    // other systems the text is unchanged.
    return QDir::fromNativeSeparators(m_fields.location->text());
}

QString plugin_settings_dialog::typedScript() const
{
    return QDir::fromNativeSeparators(m_fields.script->text());
}

void plugin_settings_dialog::loadSettings()
{
    const QSqlError error = m_pSettingsPlugin->loadSettings();
    if (error.isValid())
        showWarning(QStringLiteral("Error loading plugin settings : ") + error.text());
}

void plugin_settings_dialog::saveAndAccept()
{
    const QSqlError error = m_pSettingsPlugin->saveSettings();
    if (error.isValid()) {
        showWarning(QStringLiteral("Error saving plugin settings : ") + error.text());
        // Returning before accept() keeps the dialog and its typed values open for another try.
        return;
    }
    accept();
}

void plugin_settings_dialog::doBtnFileLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_fields.location);
}

void plugin_settings_dialog::doBtnCustomScriptLocation()
{
    plugin_settings_paths::chooseFile(this, m_fields.script);
}

void plugin_settings_dialog::doClickBtnHelpManual()
{
    tools::help_manual::open(m_sHelpAnchor);
}

void plugin_settings_dialog::doBtnDebugCustomScript()
{
    // The script is taken as typed, so it can be tried before the settings are saved.
    const QString warning = plugin_settings_paths::debugScript(m_fields.script->text(), m_pSettingsPlugin);
    if (!warning.isEmpty())
        showWarning(warning);
}

} // namespace view
