// The real program without a window, a copy of it beside a plugins folder
// holding the three database import plug-ins, run on an empty project made
// by the test against the fixture schema on the test servers and in files.
#include "support/test_registry.h"

#include "import_fixture_schema.h"
#include "support/db_server_fixture.h"
#include "support/program_run.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"
#include "kzeron/database/kz_sql_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The CREATE ROLE statement in initTestCase and the ODBC rows spell this value out again, so all
// of them have to change together; the tests also search the program's output for it.
const char *const batchPassword = "s3cret";
// The same name is used on both servers and in the fx_pg data source; initTestCase makes the
// database afresh on each server.
const char *const batchDatabase = "tvl_import_batch";

struct batch_run_result
{
    // Stays -1 unless the program ends by itself, so a crashed or killed run can be mistaken
    // neither for success (0) nor for a refusal (1).
    int status = -1;
    QString output;
};

// Rows of a statement on a project file, the columns of each row joined by "|".
QStringList batchProjectRows(const QString &file, const QString &sql)
{
    QStringList rows;
    const QString connection = QStringLiteral("batch_import_probe");
    {
        // The connection and the query live in a block of their own because Qt wants no object
        // still using a connection when removeDatabase is called on its name.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(file);
        QSqlQuery query(database);
        if (database.open() && query.exec(sql)) {
            while (query.next()) {
                QStringList columns;
                // NULL and empty text both come out as nothing between the separators: a customer
                // table without namespace reads "|customer".
                for (int column = 0; column < query.record().count(); ++column)
                    columns << query.value(column).toString();
                rows << columns.join(QLatin1Char('|'));
            }
        } else {
            // A failure becomes a row of its own, so a comparison shows the reason and an
            // unreadable project cannot pass for one without rows.
            rows << QStringLiteral("error: ") + query.lastError().text();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

} // namespace

// Runs the copied program as a separate process and judges it by three things: its exit status,
// its printed text and the rows it left in the project file. initTestCase prepares what the runs
// share (program copy, server databases, SQLite file, ODBC files); after that each run gets an
// empty project of its own, so what one run imports does not show in the next one's result.
class ImportBatchRunTest : public QObject
{
    Q_OBJECT

private:
    // Holds the program copy, the projects, the database files, the ODBC files and the program's
    // home folder, and is removed with its content when the test object goes.
    QTemporaryDir m_work;
    QTemporaryDir m_runtime;
    QString m_program;
    int m_projects = 0;

    // A new empty project file; its path.
    QString makeEmptyProject()
    {
        // The counter is raised before use, giving import_1, import_2 and so on. A data-driven
        // slot runs once per row, so each row gets a new file too.
        return import_test::emptyProjectFile(m_work.path(), QStringLiteral("import_%1").arg(++m_projects));
    }

    // Blocks until the program has ended or the hang guard has passed, and reports either outcome
    // in the result; the callers do the judging.
    batch_run_result runProgram(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The display settings of the session that started the tests are not passed on, so the
        // runs do not depend on it.
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        // Keeps the tester's own data, configuration and cache folders out of the runs. The folder
        // is the same for all runs of this class, so whatever one run stores there is still
        // present for the next.
        const QString home = m_work.filePath(QStringLiteral("home"));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // The copy lies outside the build folder, so the loader is told where the built libraries
        // are. The insert replaces an inherited value, it does not extend it.
        environment.insert(QStringLiteral("LD_LIBRARY_PATH"), QStringLiteral(TVL_BUILD_BIN_DIR));
        // The test's own ODBC drivers and data sources, never /etc.
        environment.insert(QStringLiteral("ODBCSYSINI"), m_work.path());
        // unixODBC takes ODBCSYSINI as the folder that holds odbcinst.ini, but ODBCINI as the path
        // of the data source file itself.
        environment.insert(QStringLiteral("ODBCINI"), m_work.filePath(QStringLiteral("odbc.ini")));
        // The SQLite driver loads unixODBC's installer library at each
        // connect and unloads it at the disconnect: preloaded, it stays, and
        // what it leaves behind is reported with its name.
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral("libodbcinst.so.2"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(m_work.path());
        process.start(m_program, arguments);
        batch_run_result result;
        if (!process.waitForFinished(tvltest::programHangGuardMs)) {
            process.kill();
            // The second wait lets the killed process really end before its output is read and the
            // QProcess object is destroyed.
            process.waitForFinished();
            result.output = QStringLiteral("no end within %1 s, killed\n").arg(tvltest::programHangGuardMs / 1000);
        } else if (process.exitStatus() == QProcess::NormalExit) {
            // A crash also counts as finished, but not as a normal exit, so its status stays at
            // -1.
            result.status = process.exitCode();
        }
        // QProcess buffers both channels while it waits, so reading after the end loses nothing.
        // Standard error is put behind standard output, so the order of the text is not the order
        // of printing; a note about a killed run stays in front.
        result.output += QString::fromLocal8Bit(process.readAllStandardOutput())
                         + QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QString m_sqliteFile;

    // odbcinst.ini and odbc.ini of the runs: the data sources fx_pg and
    // fx_sqlite lead to the fixture database on the server and in a file.
    void writeOdbcFiles() const
    {
        // The folder is fixed to the layout of Debian-like systems on x86-64; both driver
        // libraries are expected in it.
        const QString drivers = QStringLiteral("/usr/lib/x86_64-linux-gnu/odbc/");
        // The drivers stay loaded until the process ends, so that what they
        // leave behind is reported with their names.
        QFile odbcinst(m_work.filePath(QStringLiteral("odbcinst.ini")));
        // A failing QVERIFY leaves only this method, not its caller. The call is the last step of
        // initTestCase, so nothing there runs on after a failure.
        QVERIFY(odbcinst.open(QIODevice::WriteOnly));
        odbcinst.write(QStringLiteral("[PostgreSQL Unicode]\nDriver=%1psqlodbcw.so\nDontDLClose=1\n\n"
                                      "[SQLite3]\nDriver=%1libsqlite3odbc.so\nDontDLClose=1\n")
                           .arg(drivers)
                           .toUtf8());
        const tvltest::db_server &server = tvltest::db_server::instance(tvltest::db_server::server_kind::postgresql);
        QFile odbc(m_work.filePath(QStringLiteral("odbc.ini")));
        QVERIFY(odbc.open(QIODevice::WriteOnly));
        // All four values go in through one arg call, so a "%1" inside a path would not be
        // replaced a second time. The fx_pg source names no login: the run passes it as options.
        odbc.write(QStringLiteral("[fx_pg]\nDriver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n\n"
                                  "[fx_sqlite]\nDriver=SQLite3\nDatabase=%4\n")
                       .arg(server.host(), QString::number(server.port()), QLatin1String(batchDatabase), m_sqliteFile)
                       .toUtf8());
    }

    // Each option carries the plug-in's name, so for TvlMySQLImport the database is given as
    // "--TvlMySQLImport_db_name=tvl_import_batch".
    static QStringList serverArguments(const QString &plugin, tvltest::db_server::server_kind kind)
    {
        const tvltest::db_server &server = tvltest::db_server::instance(kind);
        // On PostgreSQL the import logs in with the role that initTestCase creates; for another
        // kind of server it uses the fixture's own account.
        const bool ownLogin = kind == tvltest::db_server::server_kind::postgresql;
        const QString prefix = QStringLiteral("--") + plugin + QLatin1Char('_');
        return {QStringLiteral("--plugin=") + plugin,
                prefix + QStringLiteral("db_ip=") + server.host(),
                prefix + QStringLiteral("db_port=") + QString::number(server.port()),
                prefix + QStringLiteral("db_name=") + QLatin1String(batchDatabase),
                prefix + QStringLiteral("login=") + (ownLogin ? QStringLiteral("tvl_importer") : server.user()),
                prefix + QStringLiteral("pwd=") + (ownLogin ? QString::fromLatin1(batchPassword) : server.password()),
                prefix + QStringLiteral("verbose=1"),
                prefix + QStringLiteral("organize_diagram=0")};
    }

private slots:
    // Qt Test runs this before the other slots and skips them when it fails, so they can rely on
    // everything made here.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        // Owner-only access is what the XDG base directory rules ask of a runtime folder.
        QVERIFY(QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QDir work(m_work.path());
        // Makes bin as well as bin/plugins; it has to come before the copies, since QFile::copy
        // creates no folders.
        QVERIFY(work.mkpath(QStringLiteral("bin/plugins")));
        const QString built = QStringLiteral(TVL_BUILD_BIN_DIR);
        m_program = work.filePath(QStringLiteral("bin/Tavrelo"));
        QVERIFY(QFile::copy(built + QStringLiteral("/Tavrelo"), m_program));
        QVERIFY(QFile::setPermissions(m_program, QFile::permissions(built + QStringLiteral("/Tavrelo"))));
        // The name is turned into the library's file name, for example TvlOdbcImport into
        // libTvlOdbcImport.so. The folder was just made, so the program finds no plug-ins beside
        // it but these.
        for (const char *plugin : {"TvlMySQLImport", "TvlPostgreSQLImport", "TvlSQLiteImport", "TvlOdbcImport"}) {
            const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(plugin));
            QVERIFY(QFile::copy(built + QStringLiteral("/plugins/") + file, work.filePath(QStringLiteral("bin/plugins/")) + file));
        }

        // Paired by index with the readers below: entry 0 belongs to postgresql, entry 1 to mysql.
        // A PostgreSQL role belongs to the whole server and outlives a database that is made
        // afresh, hence the DROP before the CREATE.
        const QStringList users[] = {
            {"DROP ROLE IF EXISTS tvl_importer", "CREATE ROLE tvl_importer LOGIN PASSWORD 's3cret'"},
            // The fixture's account may not grant: MariaDB runs with its login.
            {},
        };
        const char *readers[] = {"postgresql", "mysql"};
        for (int index = 0; index < 2; ++index) {
            const QString reader = QString::fromLatin1(readers[index]);
            const QString connection = QStringLiteral("batch_setup_") + reader;
            {
                // As in batchProjectRows, the block ends the handle's life before the connection
                // is removed by name.
                QSqlDatabase database = import_test::freshServerDatabase(reader, QLatin1String(batchDatabase), connection);
                QVERIFY2(database.isOpen(), qPrintable(database.lastError().text()));
                // The account statements are appended to the schema script and run last. The
                // returned text is the failure; empty means that the whole script went through.
                const QString failed = import_test::runScript(database, import_test::fixtureSchemaScript(reader) + users[index]);
                QVERIFY2(failed.isEmpty(), qPrintable(failed));
                database.close();
            }
            QSqlDatabase::removeDatabase(connection);
        }
        m_sqliteFile = m_work.filePath(QStringLiteral("fixture.db"));
        {
            QSqlDatabase made = import_test::freshSqliteDatabase(
                m_sqliteFile, import_test::fixtureSchemaScript(QStringLiteral("sqlite")), QStringLiteral("batch_sqlite"));
            QVERIFY(made.isOpen());
            made.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("batch_sqlite"));
        // Has to follow the assignment of m_sqliteFile, whose path is written into the fx_sqlite
        // data source.
        writeOdbcFiles();
    }

    void postgresqlImportsTheFourTables()
    {
        const QString project = makeEmptyProject();
        const batch_run_result run = runProgram(QStringList{QStringLiteral("--no_gui"), project}
                                                + serverArguments(QStringLiteral("TvlPostgreSQLImport"),
                                                                  tvltest::db_server::server_kind::postgresql));
        // Shows just the last 1500 characters; standard error stands at the end of the output, so
        // its latest lines are among them.
        QVERIFY2(run.status == 0, qPrintable(run.output.right(1500)));
        // The password goes in on the command line and must not come back in the text, even with
        // verbose=1.
        QVERIFY2(!run.output.contains(QLatin1String(batchPassword)), qPrintable(run.output));
        QVERIFY2(run.output.contains(QLatin1String("[Tavrelo] TvlPostgreSQLImport plugin : database tables/views found (4)")),
                 qPrintable(run.output));
        // Sorted by name alone, the namespace playing no part; order_line comes before orders
        // because "_" sorts before "s".
        QCOMPARE(batchProjectRows(project, QStringLiteral("SELECT namespace, name FROM t_entity ORDER BY name")),
                 (QStringList{"|customer", "sales|order_line", "sales|orders", "|v_customer"}));
        // One row is expected, not three: the key's three columns are held by a single property,
        // and the "|" between them is part of its stored column_name, not the separator that
        // batchProjectRows adds.
        QCOMPARE(batchProjectRows(project, QStringLiteral(
                     "SELECT p.column_name FROM t_property p JOIN t_entity e ON e.id = p.entity_id "
                     "WHERE e.name = 'order_line' AND p.is_primary_key = 1")),
                 QStringList{"cust_id|num|line"});
    }

    void mysqlFilterKeepsTwoTables()
    {
        const QString project = makeEmptyProject();
        // The anchors matter: without them "customer" would also match v_customer. The arguments
        // reach the program as a list without a shell, so the brackets, "|" and "$" need no
        // quoting.
        const batch_run_result run = runProgram(
            QStringList{QStringLiteral("--no_gui"), project}
            + serverArguments(QStringLiteral("TvlMySQLImport"), tvltest::db_server::server_kind::mariadb)
            + QStringList{QStringLiteral("--TvlMySQLImport_filter_regexp=^(customer|orders)$")});
        QVERIFY2(run.status == 0, qPrintable(run.output.right(1500)));
        // Empty text is contained in any string, so this check needs the MariaDB account to have a
        // password.
        const QString password = tvltest::db_server::instance(tvltest::db_server::server_kind::mariadb).password();
        QVERIFY2(!run.output.contains(password), qPrintable(run.output));
        QCOMPARE(batchProjectRows(project, QStringLiteral("SELECT name FROM t_entity ORDER BY name")),
                 (QStringList{"customer", "orders"}));
        // COUNT(*) yields a row even when nothing matches, so a missing relationship would show as
        // "0" rather than as an empty list.
        QCOMPARE(batchProjectRows(project, QStringLiteral("SELECT COUNT(*) FROM t_relationship WHERE type_relation = 2")),
                 QStringList{"1"});
    }

    void odbcRuns_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("entities");
        QTest::addColumn<QString>("output");
        // Listed in the order in which the query of odbcRuns sorts the names.
        const QStringList fourEntities{"customer", "order_line", "orders", "v_customer"};
        QTest::newRow("fx_pg, PostgreSQL catalogue")
            << QStringList{"--TvlOdbcImport_dsn=fx_pg", "--TvlOdbcImport_db_type=1", "--TvlOdbcImport_login=tvl_importer",
                           "--TvlOdbcImport_pwd=s3cret"}
            << 0 << fourEntities << QStringLiteral("[Tavrelo] TvlOdbcImport plugin : connect to database (fx_pg)");
        QTest::newRow("fx_sqlite without a database type: no dialog in batch mode")
            << QStringList{"--TvlOdbcImport_dsn=fx_sqlite"} << 1 << QStringList()
            << QStringLiteral("Cannot show the import dialog in no-GUI mode (required options : "
                              "--TvlOdbcImport_dsn, --TvlOdbcImport_db_type)");
        // The dsn option is given twice. The expected message names fx_sqlite, so the first one
        // counts, while the second brings in a password that odbcRuns then looks for in the
        // output.
        QTest::newRow("fx_sqlite, SQLite catalogue; a connection string's password is never shown")
            << QStringList{"--TvlOdbcImport_dsn=fx_sqlite", "--TvlOdbcImport_db_type=5",
                           "--TvlOdbcImport_dsn=DRIVER={SQLite3};DATABASE=<file>;PWD=s3cret"}
            << 0 << fourEntities << QStringLiteral("[Tavrelo] TvlOdbcImport plugin : connect to database (fx_sqlite)");
        // A type that is not a number does not stop the run: the generic reader is expected to
        // find the same four entities.
        QTest::newRow("fx_sqlite, generic reader") << QStringList{"--TvlOdbcImport_dsn=fx_sqlite", "--TvlOdbcImport_db_type=abc"}
                                                   << 0 << fourEntities
                                                   << QStringLiteral("database tables/views found (4)");
    }

    void odbcRuns()
    {
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QStringList, entities);
        QFETCH(QString, output);
        const QString project = makeEmptyProject();
        // QFETCH gives a local copy, so the row itself is not changed; options without the
        // placeholder stay as they are.
        options.replaceInStrings(QStringLiteral("<file>"), m_sqliteFile);
        const batch_run_result run = runProgram(QStringList{QStringLiteral("--no_gui"), project,
                                                            QStringLiteral("--plugin=TvlOdbcImport"),
                                                            QStringLiteral("--TvlOdbcImport_verbose=1"),
                                                            QStringLiteral("--TvlOdbcImport_organize_diagram=0")}
                                                + options);
        QVERIFY2(run.status == status, qPrintable(run.output.right(1500)));
        QVERIFY2(run.output.contains(output), qPrintable(run.output.right(1500)));
        QVERIFY2(!run.output.contains(QLatin1String(batchPassword)), qPrintable(run.output));
        // For a refused run the expected list is empty. That still proves the project readable, as
        // a failed query would return an "error: " row.
        QCOMPARE(batchProjectRows(project, QStringLiteral("SELECT name FROM t_entity ORDER BY name")), entities);
    }

    // Options of a run without dialog, read from what the import made: the
    // relationship decoration and collection of every relationship property,
    // and the description of customer.name (commented on PostgreSQL).
    void optionRuns_data()
    {
        // The options are written without the plug-in's prefix, which optionRuns adds:
        // "import_comment=off" is sent as "--TvlPostgreSQLImport_import_comment=off". SQLite has
        // no column comments, so its rows expect an empty description.
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("relationTypes");
        QTest::addColumn<QString>("description");
        // Many-to-one properties carry no collection; their inverses the option's.
        QTest::newRow("absent decoration and collection: std::shared_ptr and kz::KzCollection")
            << QStringLiteral("TvlSQLiteImport") << QStringList() << QStringList{"5|0", "5|1"} << QString();
        // Each pair reads decoration|collection: with 2 and 10 asked for, the many-to-one side
        // stores 2|0 and its inverse 2|10.
        QTest::newRow("numbers are passed on unchecked")
            << QStringLiteral("TvlSQLiteImport") << QStringList{"relation_decoration=2", "relation_collection=10"}
            << QStringList{"2|0", "2|10"} << QString();
        QTest::newRow("import_comment off leaves comments off")
            << QStringLiteral("TvlPostgreSQLImport") << QStringList{"import_comment=off"} << QStringList{"5|0", "5|1"}
            << QString();
        QTest::newRow("import_comment true imports them")
            << QStringLiteral("TvlPostgreSQLImport") << QStringList{"import_comment=true"} << QStringList{"5|0", "5|1"}
            << QStringLiteral("full name");
        QTest::newRow("import_comment 1 imports them")
            << QStringLiteral("TvlPostgreSQLImport") << QStringList{"import_comment=1"} << QStringList{"5|0", "5|1"}
            << QStringLiteral("full name");
    }

    void optionRuns()
    {
        QFETCH(QString, plugin);
        QFETCH(QStringList, options);
        QFETCH(QStringList, relationTypes);
        QFETCH(QString, description);
        const QString project = makeEmptyProject();
        const QString prefix = QStringLiteral("--") + plugin + QLatin1Char('_');
        QStringList arguments{QStringLiteral("--no_gui"), project};
        // SQLite needs just a file path. Any other plug-in name gets the PostgreSQL server's
        // arguments, so a row for a further server would need a branch of its own.
        if (plugin == QLatin1String("TvlSQLiteImport"))
            arguments << QStringLiteral("--plugin=TvlSQLiteImport") << prefix + QStringLiteral("db_path=") + m_sqliteFile
                      << prefix + QStringLiteral("organize_diagram=0");
        else
            arguments << serverArguments(plugin, tvltest::db_server::server_kind::postgresql);
        for (const QString &option : std::as_const(options))
            arguments << prefix + option;
        const batch_run_result run = runProgram(arguments);
        QVERIFY2(run.status == 0, qPrintable(run.output.right(1500)));
        // The condition on relation_id drops plain properties, NULL included, and DISTINCT folds
        // equal pairs into one row. Both sides are joined into one text, so a mismatch prints them
        // whole.
        QCOMPARE(batchProjectRows(project, QStringLiteral(
                     "SELECT DISTINCT pt.decoration, pt.collection FROM t_property p "
                     "JOIN t_property_type pt ON pt.id = p.property_type_id WHERE p.relation_id > 0 "
                     "ORDER BY pt.decoration, pt.collection")).join(QLatin1Char(' ')),
                 relationTypes.join(QLatin1Char(' ')));
        // A NULL description is read as empty text, which equals the null QString of the rows that
        // expect none.
        QCOMPARE(batchProjectRows(project, QStringLiteral(
                     "SELECT p.description FROM t_property p JOIN t_entity e ON e.id = p.entity_id "
                     "WHERE e.name = 'customer' AND p.name = 'name'")),
                 QStringList{description});
    }

    // The table filter of a run without dialog, on the SQLite fixture
    // (tables without namespace are matched on their bare names).
    void sqliteFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("entities");
        QTest::addColumn<QString>("output");
        QTest::newRow("bare name anchored") << QStringLiteral("^customer$") << 0 << QStringList{"customer"}
                                            << QStringLiteral("[Tavrelo] TvlSQLiteImport plugin : table 'orders' "
                                                              "doesn't match regexp '^customer$'");
        // A lone "*" is not a valid regular expression, yet it is expected to keep all tables,
        // unlike the "(" of the last row, which ends the run with status 1.
        QTest::newRow("* keeps every table") << QStringLiteral("*") << 0
                                             << QStringList{"customer", "order_line", "orders", "v_customer"}
                                             << QStringLiteral("database tables/views found (4)");
        QTest::newRow("an empty filter keeps every table")
            << QString() << 0 << QStringList{"customer", "order_line", "orders", "v_customer"}
            << QStringLiteral("database tables/views found (4)");
        QTest::newRow("an invalid expression matches nothing")
            << QStringLiteral("(") << 1 << QStringList()
            << QStringLiteral("[Tavrelo] [ERROR] Plugin error : No table found after applying regexp : (");
    }

    void sqliteFilter()
    {
        QFETCH(QString, filter);
        QFETCH(int, status);
        QFETCH(QStringList, entities);
        QFETCH(QString, output);
        const QString project = makeEmptyProject();
        const batch_run_result run = runProgram(
            {QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlSQLiteImport"),
             QStringLiteral("--TvlSQLiteImport_db_path=") + m_sqliteFile, QStringLiteral("--TvlSQLiteImport_verbose=1"),
             QStringLiteral("--TvlSQLiteImport_organize_diagram=0"), QStringLiteral("--TvlSQLiteImport_filter_regexp=") + filter});
        QVERIFY2(run.status == status, qPrintable(run.output.right(1500)));
        QVERIFY2(run.output.contains(output), qPrintable(run.output.right(1500)));
        // Where no entity is expected, the count is asked for instead of the names, so the
        // comparison is with an explicit "0" and not with an empty list.
        QStringList expected = entities;
        if (expected.isEmpty())
            expected << QStringLiteral("0");
        QCOMPARE(batchProjectRows(project, entities.isEmpty() ? QStringLiteral("SELECT COUNT(*) FROM t_entity")
                                                              : QStringLiteral("SELECT name FROM t_entity ORDER BY name")),
                 expected);
    }

    // A foreign key to a table that the file does not hold is left out on
    // purpose: the run succeeds, says which key it left out as a warning,
    // and keeps the column as a plain property beside the key it made.
    void sqliteKeyToAMissingTableIsAWarning()
    {
        const QString file = m_work.filePath(QStringLiteral("missing_target.db"));
        {
            // The first key refers to a table called location_id, which is not created; SQLite
            // accepts that, because it does not look for the target when the table is made. The
            // second key has a real target, so the import has one key to leave out and one to
            // make.
            QSqlDatabase made = import_test::freshSqliteDatabase(
                file,
                {"CREATE TABLE location (id INTEGER PRIMARY KEY, name TEXT)",
                 "CREATE TABLE location_log (id INTEGER PRIMARY KEY, location_id INTEGER REFERENCES location_id, "
                 "media_id INTEGER REFERENCES location (id))"},
                QStringLiteral("batch_missing_target"));
            QVERIFY(made.isOpen());
            made.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("batch_missing_target"));
        const QString project = makeEmptyProject();
        const batch_run_result run = runProgram(
            {QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlSQLiteImport"),
             QStringLiteral("--TvlSQLiteImport_db_path=") + file, QStringLiteral("--TvlSQLiteImport_organize_diagram=0")});
        QVERIFY2(run.status == 0, qPrintable(run.output.right(1500)));
        QVERIFY2(run.output.contains(QLatin1String(
                     "[Tavrelo] [WARNING] : Relationship entity target not found : 'location_id' (), entity source "
                     "'location_log' : foreign key (location_id) left out, its column kept as a plain property")),
                 qPrintable(run.output.right(1500)));
        QVERIFY2(!run.output.contains(QLatin1String("[ERROR]")), qPrintable(run.output.right(1500)));
        // COALESCE turns a missing relation into 0, so a plain property reads "0" instead of empty
        // text, and just media_id, whose target exists, reads "1".
        QCOMPARE(batchProjectRows(project, QStringLiteral(
                     "SELECT p.name, COALESCE(p.relation_id, 0) > 0 FROM t_property p JOIN t_entity e "
                     "ON e.id = p.entity_id WHERE e.name = 'location_log' ORDER BY p.name")),
                 (QStringList{"id|0", "location_id|0", "media_id|1"}));
    }

    void sqliteRefusals_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file: nothing made")
            << QStringList{"--TvlSQLiteImport_db_path=<missing>"}
            << QStringLiteral("Error connecting to database : Database path doesn't exist.");
        // The filter "(" would lead to the text about applying the regexp; getting the other text
        // shows that the empty file is noticed before the filter is used.
        QTest::newRow("a file without tables: the reader's text, before the filter")
            << QStringList{"--TvlSQLiteImport_db_path=<empty>", "--TvlSQLiteImport_filter_regexp=("}
            << QStringLiteral("No table found, please check your database type or select the generic import");
        // The file given here has no tables, so opening it first would end in the "No table found"
        // text of the row above.
        QTest::newRow("a yes/no option that is neither: named before the database is opened")
            << QStringList{"--TvlSQLiteImport_db_path=<empty>", "--TvlSQLiteImport_boost_optional=sometimes"}
            << QStringLiteral("Invalid value 'sometimes' for option --TvlSQLiteImport_boost_optional : "
                              "use 1/0, true/false, yes/no or on/off");
        QTest::newRow("a FIFO is refused before the driver reads it")
            << QStringList{"--TvlSQLiteImport_db_path=<fifo>"}
            << QStringLiteral("Error connecting to database : '<fifo>' is not a regular file");
        QTest::newRow("a folder is refused the same way")
            << QStringList{"--TvlSQLiteImport_db_path=<folder>"}
            << QStringLiteral("Error connecting to database : '<folder>' is not a regular file");
        QTest::newRow("no path: no dialog in batch mode")
            << QStringList()
            << QStringLiteral("Cannot show the import dialog in no-GUI mode (required options : --TvlSQLiteImport_db_path)");
    }

    void sqliteRefusals()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        const QString project = makeEmptyProject();
        const QString missing = m_work.filePath(QStringLiteral("missing.db"));
        options.replaceInStrings(QStringLiteral("<missing>"), missing);
        const QString empty = m_work.filePath(QStringLiteral("empty.db"));
        // Runs again for each row; opening for writing alone truncates the file, so it is empty
        // each time.
        QFile emptyFile(empty);
        QVERIFY(emptyFile.open(QIODevice::WriteOnly));
        emptyFile.close();
        options.replaceInStrings(QStringLiteral("<empty>"), empty);
        const QString fifo = m_work.filePath(QStringLiteral("pipe.db"));
        // mkfifo fails on an existing path, and an earlier row may have made the pipe already. The
        // mkpath for the folder below needs no such check, as it succeeds when the folder exists.
        if (!QFileInfo::exists(fifo))
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        options.replaceInStrings(QStringLiteral("<fifo>"), fifo);
        // The expected text quotes the path, so the placeholder is replaced here as well as in the
        // options.
        message.replace(QStringLiteral("<fifo>"), fifo);
        const QString folder = m_work.filePath(QStringLiteral("folder.db"));
        QVERIFY(QDir().mkpath(folder));
        options.replaceInStrings(QStringLiteral("<folder>"), folder);
        message.replace(QStringLiteral("<folder>"), folder);
        const batch_run_result run = runProgram(QStringList{QStringLiteral("--no_gui"), project,
                                                            QStringLiteral("--plugin=TvlSQLiteImport")}
                                                + options);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.output.contains(QStringLiteral("[Tavrelo] [ERROR] Plugin error : ") + message),
                 qPrintable(run.output));
        // SQLite by default creates a database file that is not there when it opens it, so this
        // shows that the refusal came before that.
        QVERIFY(!QFile::exists(missing));
        // A refused import must leave the project as it was made, without a single entity.
        QCOMPARE(batchProjectRows(project, QStringLiteral("SELECT COUNT(*) FROM t_entity")), QStringList{"0"});
    }
};

// Registers the class with the test program; the moc include after it supplies the code that
// Q_OBJECT needs for a class declared in a source file.
TVL_TEST_CLASS(ImportBatchRunTest);

#include "import_batch_run_test.moc"
