/*
 * Moves the printing settings between the plug-in and the dialog's widgets. setPlugin() has to be
 * called before the dialog is shown: it loads the stored settings and fills the fields. Ok checks
 * the directories, hands the values to the plug-in and has it save them, and closes the dialog
 * only when that succeeds.
 */
#include "printer_settings.h"

#include "printer.h"

#include "core/context/ctx_project.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/view/plugin/plugin_settings_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QShortcut>

namespace view {

printer_settings::printer_settings(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    // Creates the widgets that init() connects, so it has to come first.
    setupUi(this);
    init();
}

printer_settings::~printer_settings() = default;

void printer_settings::init()
{
    // These connections are matched by name at run time: a renamed slot still compiles, but its
    // button stops working.
    connect(m_btnOk, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    connect(m_btnCancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_btnPngFileLocation, SIGNAL(clicked()), this, SLOT(doBtnPngFileLocation()));
    connect(m_btnPdfFileLocation, SIGNAL(clicked()), this, SLOT(doBtnPdfFileLocation()));
    connect(m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 works whichever field of the dialog has the focus.
    help->setContext(Qt::WindowShortcut);
    connect(help, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

// A null plug-in gives empty fields and unticked boxes. After a load error the fields still show
// what the plug-in holds.
void printer_settings::setPlugin(plugin::printer *plugin)
{
    m_pPlugin = plugin;
    // Shown, so that Ok does not store the defaults over unread settings.
    if (const QSqlError error = m_pPlugin ? m_pPlugin->loadSettings() : QSqlError(); error.isValid())
        showWarning(tr("Error loading plugin settings : ") + error.text());
    // Asks for the path as entered; a resolved one would be saved by Ok as an absolute path.
    m_txtPngFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getPngPrinterPath(false)) : QString());
    m_txtPdfFileLocation->setText(m_pPlugin ? QDir::toNativeSeparators(m_pPlugin->getPdfPrinterPath(false)) : QString());
    m_grpPngPrinterSettings->setChecked(m_pPlugin && m_pPlugin->getPngPrinter());
    m_grpPdfPrinterSettings->setChecked(m_pPlugin && m_pPlugin->getPdfPrinter());
}

void printer_settings::showWarning(const QString &text)
{
    tools::prompter::current().warning(this, m_pPlugin ? m_pPlugin->getName() : QString(), text);
}

bool printer_settings::checkDirectory(const QGroupBox *box, const QLineEdit *field, const QString &prefix)
{
    const QString typed = field->text();
    // An unticked box passes whatever its field holds, so an outdated directory does not block Ok.
    if (!box->isChecked() || QFileInfo::exists(context::ctx_project::getPathFromProjectFile(typed)))
        return true;
    showWarning(prefix + typed + QStringLiteral("'"));
    return false;
}

void printer_settings::doBtnOk()
{
    const tools::wait_cursor waiting;
    if (!m_pPlugin)
        return;
    // Both checks come before the first setter, so a refused directory leaves the plug-in
    // unchanged. A PNG failure skips the PDF check, which gives one warning at a time.
    if (!checkDirectory(m_grpPngPrinterSettings, m_txtPngFileLocation, tr("Directory for PNG doesn't exist : '"))
        || !checkDirectory(m_grpPdfPrinterSettings, m_txtPdfFileLocation, tr("Directory for PDF doesn't exist : '")))
        return;
    m_pPlugin->setPngPrinterPath(QDir::fromNativeSeparators(m_txtPngFileLocation->text()));
    m_pPlugin->setPdfPrinterPath(QDir::fromNativeSeparators(m_txtPdfFileLocation->text()));
    m_pPlugin->setPngPrinter(m_grpPngPrinterSettings->isChecked());
    m_pPlugin->setPdfPrinter(m_grpPdfPrinterSettings->isChecked());
    const QSqlError error = m_pPlugin->saveSettings();
    // The dialog stays open so that Ok can be tried again; the plug-in already holds the new
    // values in memory.
    if (error.isValid()) {
        showWarning(tr("Error saving plugin settings : ") + error.text());
        return;
    }
    // Closes with QDialog::Accepted, the result that the plug-in's showSettings() tests for.
    accept();
}

void printer_settings::doBtnPngFileLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_txtPngFileLocation);
}

void printer_settings::doBtnPdfFileLocation()
{
    plugin_settings_paths::chooseDirectory(this, m_txtPdfFileLocation);
}

void printer_settings::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("printer_settings"));
}

} // namespace view
