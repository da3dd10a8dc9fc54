#include "source_control_export_settings.h"

#include "source_control_export.h"

#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>
#include <QShortcut>

namespace view {

source_control_export_settings::source_control_export_settings(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setupUi(this);
    init();
}

source_control_export_settings::~source_control_export_settings() = default;

void source_control_export_settings::init()
{
    connect(m_btnOk, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    connect(m_btnCancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_btnFileLocation, SIGNAL(clicked()), this, SLOT(doBtnFileLocation()));
    connect(m_btnCustomScriptLocation, SIGNAL(clicked()), this, SLOT(doBtnCustomScriptLocation()));
    connect(m_btnDebugCustomScript, SIGNAL(clicked()), this, SLOT(doBtnDebugCustomScript()));
    connect(m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

void source_control_export_settings::setPlugin(plugin::source_control_export *plugin)
{
    m_pPlugin = plugin;
    if (m_pPlugin)
        m_pPlugin->loadSettings();
    m_txtFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getExportPath(false)) : QString());
    m_txtCustomScript->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getCustomScriptFile()) : QString());
}

void source_control_export_settings::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
}

void source_control_export_settings::showWarning(const QString &text)
{
    tools::prompter::current().warning(this, m_pPlugin ? m_pPlugin->getName() : QString(), text);
}

void source_control_export_settings::doBtnFileLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_txtFileLocation);
}

void source_control_export_settings::doBtnCustomScriptLocation()
{
    plugin_settings_paths::chooseFile(this, m_txtCustomScript);
}

void source_control_export_settings::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("source_control_export_settings"));
}

void source_control_export_settings::doBtnDebugCustomScript()
{
    const QString warning = plugin_settings_paths::debugScript(m_txtCustomScript->text(), m_pPlugin);
    if (!warning.isEmpty())
        showWarning(warning);
}

void source_control_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    const QString location = m_txtFileLocation->text();
    const QString script = m_txtCustomScript->text();
    const QString warning = plugin_settings_paths::checkPaths(location, script);
    if (!warning.isEmpty()) {
        showWarning(warning);
        return;
    }
    m_pPlugin->setCustomScriptFile(QDir::fromNativeSeparators(script));
    m_pPlugin->setExportPath(QDir::fromNativeSeparators(location));
    const QSqlError error = m_pPlugin->saveSettings();
    if (error.isValid()) {
        showWarning(QStringLiteral("Error saving plugin settings : ") + error.text());
        return;
    }
    accept();
}

} // namespace view
