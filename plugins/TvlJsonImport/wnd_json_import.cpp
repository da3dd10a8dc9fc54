/*
 * Lets the user choose the JSON file and hands the choice to the plug-in. The text field holds the
 * path: setPlugin fills it from the plug-in and then from the project's settings row, which wins
 * if there is one, and doBtnOk passes it back. Saving and restoring do nothing, and report no
 * error, without a plug-in or an open project.
 */
#include "wnd_json_import.h"

#include "json_import.h"

#include "core/context/ctx_project.h"
#include "core/plugin/plugin_settings_rows.h"
#include "core/tools/help_manual.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"

#include <QCloseEvent>
#include <QDir>
#include <QShortcut>

namespace view {

namespace {

const char jsonImportFileKey[] = "JSON_IMPORT_FILE";

} // namespace

wnd_json_import::wnd_json_import(QWidget *parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setupUi(this);
    init();
}

wnd_json_import::~wnd_json_import() = default;

void wnd_json_import::init()
{
    connect(m_btnOk, SIGNAL(clicked()), this, SLOT(doBtnOk()));
    // Cancel goes through close() and so through closeEvent, which saves the path. Ok ends with
    // accept(), which sends no close event, so doBtnOk saves by itself.
    connect(m_btnCancel, SIGNAL(clicked()), this, SLOT(close()));
    connect(m_btnFileLocation, SIGNAL(clicked()), this, SLOT(doBtnFileLocation()));
    connect(m_btnHelpManual, SIGNAL(clicked()), this, SLOT(doClickBtnHelpManual()));

    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // F1 works whichever field of the dialog has the focus.
    help->setContext(Qt::WindowShortcut);
    connect(help, SIGNAL(activated()), this, SLOT(doClickBtnHelpManual()));
}

// Needs m_pPlugin to be set; both callers test it first.
QString wnd_json_import::rowsGuid() const
{
    return m_pPlugin->getGuid() + QStringLiteral("_WND_JSON_IMPORT");
}

void wnd_json_import::setPlugin(plugin::json_import *plugin)
{
    m_pPlugin = plugin;
    if (m_pPlugin)
        m_txtFileLocation->setText(m_pPlugin->getImportFile(false));
    (void)restoreWndState(); // a remembered file only: the field keeps the plug-in's
}

QSqlError wnd_json_import::restoreWndState()
{
    if (!m_pPlugin || !context::ctx_project::getProject())
        return QSqlError();
    const tools::wait_cursor waiting;
    plugin::settings_rows::type_rows rows;
    const QSqlError error = plugin::settings_rows::load(rowsGuid(), rows);
    if (error.isValid())
        return error;
    // Rows with other keys are ignored, and without a matching row the field keeps its text.
    for (const auto &row : rows) {
        if (row.first == QLatin1String(jsonImportFileKey))
            m_txtFileLocation->setText(row.second.toString());
    }
    return QSqlError();
}

QSqlError wnd_json_import::saveWndState()
{
    if (!m_pPlugin || !context::ctx_project::getProject())
        return QSqlError();
    const tools::wait_cursor waiting;
    return plugin::settings_rows::save(
        rowsGuid(), {{QLatin1String(jsonImportFileKey), QVariant(m_txtFileLocation->text())}});
}

void wnd_json_import::closeEvent(QCloseEvent *event)
{
    (void)saveWndState(); // remembers the file for next time, best effort
    QDialog::closeEvent(event);
}

void wnd_json_import::doBtnOk()
{
    // Without a plug-in the dialog stays open, as accept() is not reached.
    if (!m_pPlugin)
        return;
    const tools::wait_cursor waiting;
    // The path is passed on unchecked; json_import_process::import refuses an empty one or a file
    // that doesn't exist.
    m_pPlugin->setImportFile(m_txtFileLocation->text());
    (void)saveWndState(); // the import reads the plug-in's file set above
    accept();
}

void wnd_json_import::doBtnFileLocation()
{
    const QString file = tools::prompter::current().openFileName(this, QString(), QString(), QString());
    // An empty answer, as after a cancelled choice, keeps the present path. On Windows
    // C:/data/a.json is shown with backslashes.
    if (!file.isEmpty())
        m_txtFileLocation->setText(QDir::toNativeSeparators(file));
}

void wnd_json_import::doClickBtnHelpManual()
{
    tools::help_manual::open(QStringLiteral("wnd_json_import"));
}

} // namespace view
