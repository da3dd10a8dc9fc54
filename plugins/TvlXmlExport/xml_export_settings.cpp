/*
 * Fills the dialog from the plug-in's settings and, on Ok, checks the directory, hands both values
 * back and has them saved. setPlugin must come before Ok can do anything, since doBtnOk returns at
 * once without a plug-in. The dialog is accepted only after a save without error; a wrong
 * directory or a failed save shows a warning and leaves it open with the user's input.
 */
#include "xml_export_settings.h"

#include "xml_export.h"

#include "core/context/ctx_project.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>

namespace view {

xml_export_settings::xml_export_settings(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    // Must follow setupUi, which creates the widgets that init connects.
    init();
}

xml_export_settings::~xml_export_settings() = default;

void xml_export_settings::init()
{
    connect(m_btnOk, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    connect(m_btnCancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_btnFileLocation, SIGNAL(clicked()), this, SLOT(doBtnFileLocation()));
    connect(m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

void xml_export_settings::setPlugin(plugin::xml_export *plugin)
{
    m_pPlugin = plugin;
    // Shown, so that Ok does not store the defaults over unread settings.
    if (const QSqlError error = m_pPlugin ? m_pPlugin->loadSettings() : QSqlError(); error.isValid())
        showWarning(tr("Error loading plugin settings : ") + error.text());
    // The path is asked for unresolved, so that a relative path is still relative when Ok stores
    // it again.
    m_txtFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getXmlExportPath(false)) : QString());
    m_chkExportJson->setChecked(m_pPlugin && m_pPlugin->getExportJson());
}

void xml_export_settings::showWarning(const QString &text)
{
    tools::prompter::current().warning(this, m_pPlugin ? m_pPlugin->getName() : QString(), text);
}

void xml_export_settings::doBtnFileLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_txtFileLocation);
}

void xml_export_settings::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("xml_export_settings"));
}

void xml_export_settings::doBtnOk()
{
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    const QString location = m_txtFileLocation->text();
    // Only the check uses the path resolved against the project file; the text stored below stays
    // as it was typed, apart from its separators.
    if (!QFileInfo(context::ctx_project::getPathFromProjectFile(location)).isDir()) {
        showWarning(tr("Directory doesn't exist : '") + location + QStringLiteral("'"));
        return;
    }
    // The plug-in takes the new values first, because saveSettings() has no parameters through
    // which to receive them.
    m_pPlugin->setXmlExportPath(QDir::fromNativeSeparators(location));
    m_pPlugin->setExportJson(m_chkExportJson->isChecked());
    const QSqlError error = m_pPlugin->saveSettings();
    if (error.isValid()) {
        showWarning(tr("Error saving plugin settings : ") + error.text());
        return;
    }
    accept();
}

} // namespace view
