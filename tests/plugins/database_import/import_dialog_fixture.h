#pragma once

// Runs an import plug-in hosted by a window (offscreen) with its dialog, and
// acts inside the dialog: fills its fields, connects, checks tree items, and
// reads its tree, its state rows and what it hands over.

#include "main_wnd_fixture.h"

#include "core/mapping/support/kz_bool.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/plugin/plugin_settings_rows.h"

#include <QDialog>
#include <QMultiMap>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace plugin {
class import_interface;
}

namespace import_dialog_test {

// The state-row GUID of a plug-in's dialog: "mysql", "postgresql", "sqlite"
// or "odbc".
QString stateGuid(const QString &reader);
QString pluginGuid(const QString &reader);

// A window on a new project file, with the import plug-ins loaded.
class hosted_import
{
public:
    explicit hosted_import(const QString &projectName = QStringLiteral("shop"));
    ~hosted_import();

    view::main_wnd &window() { return *m_window; }
    plugin::import_interface *plugin(const QString &reader) const;
    tvltest::recording_prompter &prompter() { return m_installation->prompter; }
    QList<QUrl> openedUrls() const { return m_installation->openedUrls; }
    // Runs the plug-in's import; `actions` acts in its import dialog. A
    // result dialog is only read: its text and group title are kept under
    // its object name.
    kz_bool run(const QString &reader, const std::function<void(QDialog *)> &actions);
    plugin::settings_rows::type_rows rows(const QString &reader) const;
    QStringList rowKeys(const QString &reader) const;
    QStringList resultTexts(const QString &resultName) const { return m_results.values(resultName); }
    QStringList resultGroups(const QString &resultName) const { return m_resultGroups.values(resultName); }

private:
    std::unique_ptr<main_wnd_test::installation> m_installation;
    QTemporaryDir m_dir;
    std::unique_ptr<view::main_wnd> m_window;
    QMultiMap<QString, QString> m_results;
    QMultiMap<QString, QString> m_resultGroups;
};

// The fixture schema in a database of each kind, made once per process;
// the SQLite file's path.
QString fixtureSqliteFile();
// Starts both servers and makes the fixture databases; the first failure's
// text, else empty.
QString makeFixtureServerDatabases();
// Once per process: the fixture databases, and unixODBC pointed (ODBCSYSINI,
// ODBCINI) at the test's own drivers and data sources in a private folder,
// never /etc: fx_pg, fx_maria and fx_sqlite lead to the fixture databases,
// fx_empty to an SQLite file without tables. The failure's text, else empty.
QString useFixtureDataSources();

// The class names of the window's project entities, sorted.
QStringList importedEntityNames(const view::main_wnd &window);
extern const char *const fixtureDatabaseName;

// Dialog fields and actions.
void setField(QDialog *dialog, const char *name, const QString &text);
QString field(QDialog *dialog, const char *name);
QPushButton *button(QDialog *dialog, const char *name);
QTreeWidget *tree(QDialog *dialog);
// Fills the connection fields to the fixture database of the reader ("odbc":
// the data source fx_pg with the server's login).
void fillConnection(QDialog *dialog, const QString &reader);
// The item of the tree with that text (depth first); null when none.
QTreeWidgetItem *item(QDialog *dialog, const QString &text);
void setChecked(QDialog *dialog, const QString &text, bool checked);
// The texts of the items below `parent` (the root's children by default).
QStringList childTexts(QTreeWidgetItem *parent);

} // namespace import_dialog_test
