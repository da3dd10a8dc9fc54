// The import plug-ins hosted by a window (offscreen), as loaded from the
// program's plug-ins folder: the command-line run, one undo step that undo
// and redo replay, the end message, and what batch mode refuses.
#include "support/test_registry.h"

#include "import_dialog_fixture.h"
#include "import_fixture_schema.h"
#include "main_wnd_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/import_interface.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/db_server_fixture.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using import_dialog_test::importedEntityNames;
using view::main_wnd_test_access;

// Runs import plug-ins inside a real main window and judges each run from outside: by the returned
// result, the names of the imported entities, the undo stack and the calls recorded by the
// prompter. The tests share a pattern whose order matters: make a project file, create a window,
// hand it the command line, load the project, fetch the plug-in by its guid, then start the
// import. The schema file is built once for the class, while the installation is renewed for each
// test and data row.
class ImportWindowTest : public QObject
{
    Q_OBJECT

private:
    // Set by init() and dropped by cleanup(). The windows are locals of the test methods, so they
    // are gone before the installation is.
    std::unique_ptr<main_wnd_test::installation> m_installation;
    // Lives as long as the test object and holds the schema file, so that file outlasts the single
    // tests. Tests that make further files mostly use a temporary directory of their own.
    QTemporaryDir m_dir;
    QString m_schemaFile;

    // Gives null when the object found under the guid does not implement the import interface, so
    // callers verify the pointer before using it.
    plugin::import_interface *sqlitePlugin(const view::main_wnd &window) const
    {
        return qobject_cast<plugin::import_interface *>(
            main_wnd_test_access::plugin(window, QString::fromLatin1(plugin::guid::sqlite_import)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_schemaFile = m_dir.filePath(QStringLiteral("schema.db"));
        {
            // The inner block ends the life of the handle before removeDatabase() is called. Qt
            // warns that a connection is still in use if a QSqlDatabase copy of it exists at that
            // moment.
            QSqlDatabase schema = import_test::freshSqliteDatabase(
                m_schemaFile, import_test::fixtureSchemaScript(QStringLiteral("sqlite")), QStringLiteral("window_schema"));
            QVERIFY(schema.isOpen());
            schema.close();
        }
        // Takes the connection name given above, not the file name. The schema file stays on disk
        // for the tests.
        QSqlDatabase::removeDatabase(QStringLiteral("window_schema"));
    }

    // Qt Test calls init() and cleanup() around each test method and, in a data-driven one, around
    // each row, so recorded prompter calls do not carry over from one to the next.
    void init() { m_installation = std::make_unique<main_wnd_test::installation>(); }
    void cleanup() { m_installation.reset(); }

    void commandLineImportIsOneUndoStep()
    {
        const QString project = main_wnd_test::makeProjectFile(m_dir.path(), QStringLiteral("shop"));
        const auto window = main_wnd_test::newWindow();
        // The list has the shape of argv, with the program path first and the options after it. It
        // is handed over before the project is loaded and the plug-in is run.
        main_wnd_test_access::checkAppArguments(
            *window, {QStringLiteral("/opt/tavrelo/Tavrelo"), QStringLiteral("--TvlSQLiteImport_db_path=") + m_schemaFile,
                      QStringLiteral("--TvlSQLiteImport_organize_diagram=0")});
        window->doLoadProject(project);
        plugin::import_interface *importer = sqlitePlugin(*window);
        QVERIFY(importer);
        // The SIGNAL() form looks the signal up by its text in the object's own class at run time,
        // so a changed signature shows as an invalid spy and not as a build error.
        QSignalSpy messages(importer, SIGNAL(onMessage(QString, int, int)));

        const kz_bool result = importer->importProject(*main_wnd_test_access::project(*window));

        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        // Checked before last(), which must not be called on an empty list.
        QVERIFY(!messages.isEmpty());
        // The last message is the one that ends the run. Its first argument is the text, and the 4
        // in it matches the four names compared below.
        QCOMPARE(messages.last().first().toString(),
                 QStringLiteral("SQLite plugin import process to current project finished (4 entities imported)"));
        const QStringList imported{"customer", "order_line", "orders", "v_customer"};
        QCOMPARE(importedEntityNames(*window), imported);
        QUndoStack *stack = window->getUndoStack();
        // The whole run is one command on the stack, so a single undo() must take away all four
        // entities and a single redo() must bring them back. A command per entity would give a
        // count of 4 and leave three entities after the undo.
        QCOMPARE(stack->count(), 1);
        QCOMPARE(stack->text(0), QStringLiteral("import from SQLite database"));
        stack->undo();
        QCOMPARE(importedEntityNames(*window), QStringList());
        stack->redo();
        QCOMPARE(importedEntityNames(*window), imported);
    }

    // The ODBC plug-in: the command line on its first run in the process
    // only, one undo step, the end message; the next run opens the dialog.
    void odbcCommandLineThenDialog()
    {
        // Returns an empty text when the data sources are ready, otherwise the reason, which the
        // next line prints.
        const QString failure = import_dialog_test::useFixtureDataSources();
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QTemporaryDir dir;
        const QString project = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
        const auto window = main_wnd_test::newWindow();
        // The data source name and the type let the first run go ahead without the dialog.
        main_wnd_test_access::checkAppArguments(
            *window, {QStringLiteral("/opt/tavrelo/Tavrelo"), QStringLiteral("--TvlOdbcImport_dsn=fx_sqlite"),
                      QStringLiteral("--TvlOdbcImport_db_type=5"), QStringLiteral("--TvlOdbcImport_organize_diagram=0")});
        window->doLoadProject(project);
        auto *importer = qobject_cast<plugin::import_interface *>(
            main_wnd_test_access::plugin(*window, QString::fromLatin1(plugin::guid::odbc_import)));
        QVERIFY(importer);
        QSignalSpy messages(importer, SIGNAL(onMessage(QString, int, int)));

        const kz_bool result = importer->importProject(*main_wnd_test_access::project(*window));

        QVERIFY2(result.getValue(), qPrintable(result.getDescription()));
        QCOMPARE(messages.last().first().toString(),
                 QStringLiteral("ODBC plugin import process to current project finished (4 entities imported)"));
        QCOMPARE(window->getUndoStack()->count(), 1);
        QCOMPARE(window->getUndoStack()->text(0), QStringLiteral("import from database using ODBC driver"));
        QCOMPARE(importedEntityNames(*window), (QStringList{"customer", "order_line", "orders", "v_customer"}));

        // The answer is queued before the second run, because the prompter needs it while
        // importProject() is still executing.
        m_installation->prompter.dialogResults << QDialog::Rejected;
        // A rejected dialog is not a failure: the result is still true. The one "execDialog" entry
        // shows that the options of the first run were not used again, and the undo count stays at
        // 1 because nothing was imported.
        QVERIFY(importer->importProject(*main_wnd_test_access::project(*window)).getValue());
        QCOMPARE(m_installation->prompter.texts(QStringLiteral("execDialog")).count(), 1);
        QCOMPARE(window->getUndoStack()->count(), 1);
    }

    // Two sizes, with the same signal counts expected for both. A signal sent per entity would
    // show up as 3 in one row and 12 in the other.
    void importReachesTheViewsByOneReload_data()
    {
        QTest::addColumn<int>("tables");
        QTest::newRow("3 tables") << 3;
        QTest::newRow("12 tables") << 12;
    }

    // A run of the plug-in from its menu action, as the user starts it: the
    // views hear nothing per imported entity, and read them all in the one
    // reload that ends the run.
    void importReachesTheViewsByOneReload()
    {
        QFETCH(int, tables);
        QTemporaryDir dir;
        QStringList script;
        // The references form a ring. With 3 tables, t0 points to (0 + 3 - 1) % 3 = t2, t1 to t0
        // and t2 to t1. Adding tables - 1 instead of subtracting 1 keeps the index from becoming
        // negative for t0. SQLite accepts a reference to a table that is created later, so t0 can
        // come first.
        for (int n = 0; n < tables; ++n)
            script << QStringLiteral("CREATE TABLE t%1 (id INTEGER PRIMARY KEY, name TEXT NOT NULL, "
                                     "previous_id INTEGER REFERENCES t%2 (id))")
                          .arg(n)
                          .arg((n + tables - 1) % tables);
        const QString schemaFile = dir.filePath(QStringLiteral("chain.db"));
        {
            QSqlDatabase schema = import_test::freshSqliteDatabase(schemaFile, script, QStringLiteral("chain_schema"));
            QVERIFY(schema.isOpen());
            schema.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("chain_schema"));
        const QString project = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
        const auto window = main_wnd_test::newWindow();
        main_wnd_test_access::checkAppArguments(
            *window, {QStringLiteral("/opt/tavrelo/Tavrelo"), QStringLiteral("--TvlSQLiteImport_db_path=") + schemaFile,
                      QStringLiteral("--TvlSQLiteImport_organize_diagram=0")});
        window->doLoadProject(project);
        // The spies are made after doLoadProject(), so the load of the project itself is not
        // counted among the reloads.
        QSignalSpy inserts(window.get(), &view::main_wnd::onInsertEntity);
        QSignalSpy updates(window.get(), &view::main_wnd::onUpdateEntity);
        QSignalSpy loads(window.get(), &view::main_wnd::onLoadProject);

        // Goes through the window's menu action instead of calling importProject() as the other
        // tests do, because the reload at the end is part of what is measured. trigger() returns
        // when the directly connected slots have run, so the counts can be read next.
        main_wnd_test::pluginRunAction(*window, QString::fromLatin1(plugin::guid::sqlite_import))->trigger();

        // No recorded call means that the path on the command line stood in for the dialog.
        QVERIFY(m_installation->prompter.calls.isEmpty());
        QCOMPARE(importedEntityNames(*window).count(), tables);
        QCOMPARE(inserts.count(), 0);
        QCOMPARE(updates.count(), 0);
        QCOMPARE(loads.count(), 1);
        // As with the direct call, the run leaves one undo step, whatever the number of tables.
        QCOMPARE(window->getUndoStack()->count(), 1);
    }

    // Words in angle brackets are placeholders that the test replaces with the values of the
    // running server. The "message" column holds the start of the expected text, not necessarily
    // all of it.
    void commandLineRefusals_data()
    {
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("noGui");
        QTest::addColumn<QString>("message");
        const QString postgresql = QString::fromLatin1(plugin::guid::postgresql_import);
        const QString sqlite = QString::fromLatin1(plugin::guid::sqlite_import);
        const QString mysql = QString::fromLatin1(plugin::guid::mysql_import);
        // The one row with the GUI allowed: all the options are given, so the run gets as far as
        // connecting. The driver's words vary, so the expected text stops after ": ".
        QTest::newRow("wrong password: the driver's text")
            << postgresql
            << QStringList{"--TvlPostgreSQLImport_db_ip=<host>", "--TvlPostgreSQLImport_db_port=<port>",
                           "--TvlPostgreSQLImport_db_name=<name>", "--TvlPostgreSQLImport_login=<user>",
                           "--TvlPostgreSQLImport_pwd=wrong"}
            << false << QStringLiteral("Error connecting to database : ");
        // Without arguments the plug-in would have to ask for the path. In batch mode it must
        // return the name of the required option instead.
        QTest::newRow("batch without SQLite path: no dialog")
            << sqlite << QStringList() << true
            << QStringLiteral("Cannot show the import dialog in no-GUI mode (required options : --TvlSQLiteImport_db_path)");
        // An option that is present but empty counts as not given. The message names all three
        // required options, including the two that do have a value here.
        QTest::newRow("batch with an empty database name: no dialog")
            << postgresql
            << QStringList{"--TvlPostgreSQLImport_db_ip=<host>", "--TvlPostgreSQLImport_db_port=<port>",
                           "--TvlPostgreSQLImport_db_name="}
            << true
            << QStringLiteral("Cannot show the import dialog in no-GUI mode (required options : "
                              "--TvlPostgreSQLImport_db_ip, --TvlPostgreSQLImport_db_port, --TvlPostgreSQLImport_db_name)");
        QTest::newRow("batch without MySQL options: no dialog")
            << mysql << QStringList() << true
            << QStringLiteral("Cannot show the import dialog in no-GUI mode (required options : "
                              "--TvlMySQLImport_db_ip, --TvlMySQLImport_db_port, --TvlMySQLImport_db_name)");
    }

    // Each refusal leaves the project as it was, with its database current.
    void commandLineRefusals()
    {
        QFETCH(QString, guid);
        QFETCH(QStringList, arguments);
        QFETCH(bool, noGui);
        QFETCH(QString, message);
        // The server is needed for all the rows, also for those that do not connect, since its
        // values are read while the arguments are built.
        const tvltest::db_server &server = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
        QVERIFY2(server.isRunning(), qPrintable(server.error()));
        QTemporaryDir dir;
        QStringList line{QStringLiteral("/opt/tavrelo/Tavrelo")};
        // The loop takes a copy of each argument because replace() changes the string in place.
        for (QString argument : arguments)
            line << argument.replace(QStringLiteral("<host>"), server.host())
                        .replace(QStringLiteral("<port>"), QString::number(server.port()))
                        .replace(QStringLiteral("<name>"), server.databaseName())
                        .replace(QStringLiteral("<user>"), server.user())
                        .replace(QStringLiteral("<dir>"), dir.path());
        const QString project = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
        const auto window = main_wnd_test::newWindow();
        main_wnd_test_access::checkAppArguments(*window, line);
        window->doLoadProject(project);
        // Set after the project is loaded and before the import, so batch mode governs the import
        // run.
        main_wnd_test_access::setNoGui(*window, noGui);
        auto *importer = qobject_cast<plugin::import_interface *>(main_wnd_test_access::plugin(*window, guid));
        QVERIFY(importer);

        const kz_bool result = importer->importProject(*main_wnd_test_access::project(*window));

        QVERIFY(!result.getValue());
        // Compared by its start, so that the driver's text may follow the fixed part.
        QVERIFY2(result.getDescription().startsWith(message), qPrintable(result.getDescription()));
        // For a message ending in ": " the description must be longer than that prefix, which
        // proves that some driver text was added. For the complete messages the second half of the
        // condition is already true.
        QVERIFY(result.getDescription().length() > message.length() || !message.endsWith(QLatin1String(": ")));
        // The program's shared database must still be the project file. If the import left its own
        // source in place, later reads and writes of the project would go to the wrong database.
        QCOMPARE(kz::KzSqlDatabase::getSingleton()->getDatabaseName(), project);
        QCOMPARE(window->getUndoStack()->count(), 0);
        QCOMPARE(importedEntityNames(*window), QStringList());
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.db"))));
        // Holds for the wrong password too: the error comes back in the result and is not shown by
        // the plug-in through the prompter.
        QVERIFY(m_installation->prompter.calls.isEmpty());
    }
};

TVL_TEST_CLASS(ImportWindowTest);

#include "import_window_test.moc"
