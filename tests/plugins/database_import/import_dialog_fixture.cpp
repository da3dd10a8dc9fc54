/*
 * Hosts the import plug-ins in a main window and builds the databases they read. A hosted_import
 * loads a new project; its run() hooks the prompter, calls the plug-in's import, passes the import
 * dialog to the test's callback and stores what a result dialog shows. The free functions work
 * inside such a dialog by finding widgets by object name. fillConnection points the dialog at the
 * databases that fixtureSqliteFile and makeFixtureServerDatabases create, so the server databases
 * must exist before a dialog connects to them. For "odbc", useFixtureDataSources has to run first,
 * because it defines the data source name that is filled in.
 */
#include "import_dialog_fixture.h"

#include "import_fixture_schema.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/import_interface.h"
#include "support/db_server_fixture.h"

#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <dlfcn.h>

using view::main_wnd_test_access;

namespace import_dialog_test {

const char *const fixtureDatabaseName = "tvl_dialog_fixture";

// The comparison is case-sensitive, and a name that matches none of the three tests gets the
// SQLite GUID, so a misspelt reader silently selects that plug-in.
QString pluginGuid(const QString &reader)
{
    if (reader == QLatin1String("mysql"))
        return QString::fromLatin1(plugin::guid::mysql_import);
    if (reader == QLatin1String("postgresql"))
        return QString::fromLatin1(plugin::guid::postgresql_import);
    if (reader == QLatin1String("odbc"))
        return QString::fromLatin1(plugin::guid::odbc_import);
    return QString::fromLatin1(plugin::guid::sqlite_import);
}

QString stateGuid(const QString &reader)
{
    // For "mysql" this gives the plug-in's GUID followed by "_WND_MYSQL_IMPORT". rows() loads by
    // this key, so it has to match the one the dialog stores under.
    return pluginGuid(reader) + QStringLiteral("_WND_") + reader.toUpper() + QStringLiteral("_IMPORT");
}

hosted_import::hosted_import(const QString &projectName)
    : m_installation(std::make_unique<main_wnd_test::installation>())
{
    const QString project = main_wnd_test::makeProjectFile(m_dir.path(), projectName);
    m_window = main_wnd_test::newWindow();
    // The list holds just the program path, so no import option is set. A test that wants options
    // calls checkAppArguments again before its first run.
    main_wnd_test_access::checkAppArguments(*m_window, {QStringLiteral("/opt/tavrelo/Tavrelo")});
    m_window->doLoadProject(project);
}

hosted_import::~hosted_import()
{
    // The window goes while the installation it was created under still exists. Both are gone
    // before the member m_dir deletes the folder with the project file.
    m_window.reset();
    m_installation.reset();
}

plugin::import_interface *hosted_import::plugin(const QString &reader) const
{
    // The cast gives null for a plug-in that is not loaded or does not implement the interface;
    // run() turns that into a failed result instead of calling it.
    return qobject_cast<plugin::import_interface *>(main_wnd_test_access::plugin(*m_window, pluginGuid(reader)));
}

kz_bool hosted_import::run(const QString &reader, const std::function<void(QDialog *)> &actions)
{
    plugin::import_interface *importer = plugin(reader);
    if (!importer)
        return kz_bool(false, 0, QStringLiteral("plug-in not loaded"));
    // The hook holds a reference to the caller's `actions`, so it must not outlive this call; it
    // is cleared below as soon as the import returns.
    prompter().dialogActions = [this, &actions](QDialog *dialog) {
        // The name's ending decides: "wnd_sqlite_import_result" is read here, while any other
        // dialog goes to `actions`. Callbacks that count dialogs therefore never count a result
        // dialog.
        if (!dialog->objectName().endsWith(QLatin1String("_result"))) {
            actions(dialog);
            return;
        }
        // The multimap keeps earlier entries, so two result dialogs of the same name give two
        // texts and a test can check how many appeared. A dialog without this widget adds nothing.
        if (const auto *text = dialog->findChild<QPlainTextEdit *>(QStringLiteral("m_txtResult")))
            m_results.insert(dialog->objectName(), text->toPlainText());
        if (const auto *group = dialog->findChild<QGroupBox *>(QStringLiteral("m_grpResult")))
            m_resultGroups.insert(dialog->objectName(), group->title());
    };
    const kz_bool result = importer->importProject(*main_wnd_test_access::project(*m_window));
    prompter().dialogActions = nullptr;
    return result;
}

plugin::settings_rows::type_rows hosted_import::rows(const QString &reader) const
{
    plugin::settings_rows::type_rows stored;
    // Rows that cannot be read compare as none.
    (void)plugin::settings_rows::load(stateGuid(reader), stored);
    return stored;
}

QStringList hosted_import::rowKeys(const QString &reader) const
{
    QStringList keys;
    for (const auto &[key, value] : rows(reader))
        keys << key;
    return keys;
}

QString fixtureSqliteFile()
{
    // Static, so the folder and the database file last until the process ends, and later calls
    // find the file already made.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dialog_fixture.db"));
    // The inner block destroys the QSqlDatabase handle before removeDatabase. Qt warns that a
    // connection is still in use when it is removed while a handle to it exists.
    if (!QFile::exists(path)) {
        {
            QSqlDatabase made = import_test::freshSqliteDatabase(
                path, import_test::fixtureSchemaScript(QStringLiteral("sqlite")), QStringLiteral("dialog_fixture"));
            made.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dialog_fixture"));
    }
    return path;
}

QString makeFixtureServerDatabases()
{
    // Both servers are started before any database is made, so a server that does not run ends the
    // function with nothing half built.
    for (const auto kind : {tvltest::db_server::server_kind::postgresql, tvltest::db_server::server_kind::mariadb}) {
        const tvltest::db_server &server = tvltest::db_server::instance(kind);
        if (!server.isRunning())
            return server.error();
    }
    QString failure;
    for (const QString &reader : {QStringLiteral("postgresql"), QStringLiteral("mysql")}) {
        const QString connection = QStringLiteral("dialog_fixture_") + reader;
        {
            QSqlDatabase made = import_test::freshServerDatabase(
                reader, QString::fromLatin1(fixtureDatabaseName), connection);
            const QString failed = import_test::runScript(made, import_test::fixtureSchemaScript(reader));
            // Keeps the first error while the loop goes on, so a failed PostgreSQL script does not
            // stop the MySQL database from being made, and its text is not overwritten by a later
            // one.
            if (failure.isEmpty())
                failure = failed;
            made.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    return failure;
}

QString useFixtureDataSources()
{
    static QTemporaryDir dir;
    // The initializer runs once and its text is kept. After a failure, later calls return the same
    // text without trying again. It can use `dir` without a capture because `dir` is static too.
    static QString failure = [] {
        const QString servers = makeFixtureServerDatabases();
        if (!servers.isEmpty())
            return servers;
        // A file of zero bytes is a valid SQLite database without tables, so opening and closing
        // it is enough for fx_empty.
        const QString empty = dir.filePath(QStringLiteral("empty.db"));
        QFile emptyFile(empty);
        if (!emptyFile.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write ") + empty;
        emptyFile.close();
        const QString drivers = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/");
        // The drivers stay loaded until the process ends, so that what they
        // leave behind is reported with their names.
        QFile odbcinst(dir.filePath(QStringLiteral("odbcinst.ini")));
        QFile odbc(dir.filePath(QStringLiteral("odbc.ini")));
        if (!odbcinst.open(QIODevice::WriteOnly) || !odbc.open(QIODevice::WriteOnly))
            return QStringLiteral("cannot write the ODBC configuration");
        // The section names are what the Driver= lines of odbc.ini refer to, so the two texts have
        // to change together. %1 ends in a slash: "%1psqlodbcw.so" becomes the full path of the
        // library.
        odbcinst.write(QStringLiteral("[PostgreSQL Unicode]\nDriver=%1psqlodbcw.so\nDontDLClose=1\n\n"
                                      "[MariaDB Unicode]\nDriver=%1libmaodbc.so\nDontDLClose=1\n\n"
                                      "[SQLite3]\nDriver=%1libsqlite3odbc.so\nDontDLClose=1\n")
                           .arg(drivers)
                           .toUtf8());
        const tvltest::db_server &pg = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
        const tvltest::db_server &maria = tvltest::db_server::instance(tvltest::db_server::server_kind::mariadb);
        const QString database = QString::fromLatin1(fixtureDatabaseName);
        // All seven values go into one arg() call, which replaces them in a single pass: %3 serves
        // both servers, and a percent sign in a path is not taken for a placeholder. Calling
        // fixtureSqliteFile here also creates that file if it is not there yet.
        odbc.write(QStringLiteral("[fx_pg]\nDriver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n\n"
                                  "[fx_maria]\nDriver=MariaDB Unicode\nServer=%4\nPort=%5\nDatabase=%3\n\n"
                                  "[fx_sqlite]\nDriver=SQLite3\nDatabase=%6\n\n"
                                  "[fx_empty]\nDriver=SQLite3\nDatabase=%7\n")
                       .arg(pg.host(), QString::number(pg.port()), database, maria.host(),
                            QString::number(maria.port()), fixtureSqliteFile(), empty)
                       .toUtf8());
        // ODBCSYSINI names the folder that holds odbcinst.ini, ODBCINI the file itself. Both files
        // are still open here; their QFile destructors write them out when the lambda returns, so
        // connect only after this function is done.
        qputenv("ODBCSYSINI", dir.path().toLocal8Bit());
        qputenv("ODBCINI", dir.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
        // The SQLite driver loads unixODBC's installer library at each
        // connect and unloads it at the disconnect: kept loaded, what that
        // library leaves behind is reported with its name too.
        dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
        return QString();
    }();
    return failure;
}

QStringList importedEntityNames(const view::main_wnd &window)
{
    QStringList names;
    const model::project_ptr project = main_wnd_test_access::project(window);
    // Without a project, or without a list, the result is empty, the same as for a project with no
    // entities.
    const model::list_of_entity_ptr entities = project ? project->getListOfAllEntities() : nullptr;
    for (long index = 0; entities && index < entities->count(); ++index)
        names << entities->getByPosition(index)->getName();
    names.sort();
    return names;
}

void setField(QDialog *dialog, const char *name, const QString &text)
{
    // A missing field is skipped without a sign; read it back with field() where its presence
    // matters.
    if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

QString field(QDialog *dialog, const char *name)
{
    const auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    // The marker tells a missing field from an empty one.
    return edit ? edit->text() : QStringLiteral("<missing>");
}

QPushButton *button(QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

QTreeWidget *tree(QDialog *dialog)
{
    return dialog->findChild<QTreeWidget *>(QStringLiteral("m_lstItemsToImport"));
}

void fillConnection(QDialog *dialog, const QString &reader)
{
    // The data source carries host, port and database name, so just the login is filled in besides
    // it.
    if (reader == QLatin1String("odbc")) {
        const tvltest::db_server &server = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
        setField(dialog, "m_txtConnectionString", QStringLiteral("fx_pg"));
        setField(dialog, "m_txtDatabaseLogin", server.user());
        setField(dialog, "m_txtDatabasePassword", server.password());
        return;
    }
    if (reader == QLatin1String("sqlite")) {
        setField(dialog, "m_txtDatabasePath", fixtureSqliteFile());
        return;
    }
    // The remaining readers need a server: "postgresql" gets PostgreSQL and any other name, such
    // as "mysql", gets MariaDB.
    const tvltest::db_server &server = tvltest::db_server::instance(
        reader == QLatin1String("postgresql") ? tvltest::db_server::server_kind::postgresql
                                              : tvltest::db_server::server_kind::mariadb);
    setField(dialog, "m_txtDatabaseServer", server.host());
    setField(dialog, "m_txtDatabasePort", QString::number(server.port()));
    setField(dialog, "m_txtDatabaseName", QString::fromLatin1(fixtureDatabaseName));
    setField(dialog, "m_txtDatabaseLogin", server.user());
    setField(dialog, "m_txtDatabasePassword", server.password());
}

QTreeWidgetItem *item(QDialog *dialog, const QString &text)
{
    // Compares the whole text of the first column and returns the first match. The dialog must
    // have its tree, since the iterator starts from it.
    for (QTreeWidgetItemIterator it(tree(dialog)); *it; ++it)
        if ((*it)->text(0) == text)
            return *it;
    return nullptr;
}

void setChecked(QDialog *dialog, const QString &text, bool checked)
{
    // When no item has the text nothing is checked, so a wrong text shows up later as an import
    // with missing entities.
    if (QTreeWidgetItem *found = item(dialog, text))
        found->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

QStringList childTexts(QTreeWidgetItem *parent)
{
    QStringList texts;
    // A null parent gives an empty list, so the result of item() can be passed on unchecked.
    for (int index = 0; parent && index < parent->childCount(); ++index)
        texts << parent->child(index)->text(0);
    return texts;
}

} // namespace import_dialog_test
