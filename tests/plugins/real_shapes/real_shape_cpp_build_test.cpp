// Databases shaped like the schemas of real applications (views, each
// server's SQL defaults, C++ keywords, Qt's macro names and names the C library
// or the serialization library declare as table, schema and column names,
// several foreign keys to one table, unsigned, 64-bit and time-zone
// columns) imported with their defaults by a copy of the program in batch
// mode, their C++ entities exported in batch mode, and each generated
// project built against the SDK that ships with the program, a text
// default starting its member at the text the SQL literal means. One
// project file is named with a hyphen, as its macros then are not.
// The schema of key-word names also runs: a program over its generated
// classes creates the tables (SQLite) or takes those of the DDL export's
// script (the servers), inserts with and without ids, fetches with every
// relation, updates and deletes.
#include "support/test_registry.h"

#include "generated_cpp_build.h"
#include "import_fixture_schema.h"
#include "keyword_schema.h"
#include "support/db_server_fixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlError>
#include <QTest>

namespace {

// Source of the server imports in both tests, filled again by sourceArguments() for each row.
const char *const shapeDatabase = "tvl_real_shape";
// Kept apart from the import's source database, so the program runs on tables made by the exported
// script and not on those the import read.
const char *const keywordRunDatabase = "tvl_keyword_run";
// Five minutes for one whole run of the keyword program.
constexpr int keywordRunMilliseconds = 300000;

// Referenced tables come before the tables that point to them, and the view comes last. The
// defaults of users.class ('it''s') and system.op ('==') are the ones importedSchemaBuildsAsCpp()
// looks for in the generated sources, so changing them here means changing the checks there.
QStringList sqliteShape()
{
    return {
        "CREATE TABLE users (user_id INTEGER PRIMARY KEY AUTOINCREMENT, username VARCHAR(128) NOT NULL DEFAULT '', "
        "created DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP, class TEXT DEFAULT 'it''s', "
        "quota BIGINT UNSIGNED DEFAULT 0, language VARCHAR(16) DEFAULT NULL)",
        "CREATE TABLE slots (slot_id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL REFERENCES users (user_id), "
        "editor_id INTEGER REFERENCES users (user_id), emit INTEGER NOT NULL DEFAULT 1, "
        "operator VARCHAR(20) DEFAULT '', score REAL DEFAULT 0.5, payload BLOB)",
        "CREATE TABLE signals (id INTEGER PRIMARY KEY, slot_id INTEGER REFERENCES slots (slot_id), "
        "private SMALLINT DEFAULT 0, changed TIMESTAMP DEFAULT (datetime('now')))",
        "CREATE TABLE system (name VARCHAR(64) PRIMARY KEY, value TEXT DEFAULT 'on', op VARCHAR(2) NOT NULL DEFAULT '==')",
        "CREATE TABLE user_prefs (user_id INTEGER NOT NULL REFERENCES users (user_id), pref_name VARCHAR(32) NOT NULL, "
        "value TEXT DEFAULT '', PRIMARY KEY (user_id, pref_name))",
        "CREATE TABLE pref_notes (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL, pref_name VARCHAR(32) NOT NULL, "
        "note TEXT, FOREIGN KEY (user_id, pref_name) REFERENCES user_prefs (user_id, pref_name))",
        "CREATE VIEW user_slots AS SELECT u.username, s.emit FROM users u JOIN slots s ON s.owner_id = u.user_id",
    };
}

// Many defaults carry the cast that PostgreSQL itself adds when it reports them, such as
// ''::character varying, so the import has to separate the literal from its type. The schema
// "archive" must be created before archive.slots, and signals then refers to a table in another
// schema. Here the '==' default sits in users, as this shape has no system table.
QStringList postgresqlShape()
{
    return {
        "CREATE TABLE users (user_id serial PRIMARY KEY, username varchar(128) NOT NULL DEFAULT ''::character varying, "
        "created timestamp with time zone NOT NULL DEFAULT now(), class text DEFAULT 'it''s'::text, "
        "quota bigint DEFAULT 0::bigint, language varchar(16) DEFAULT NULL::character varying, "
        "active boolean NOT NULL DEFAULT true, op varchar(2) NOT NULL DEFAULT '=='::character varying)",
        "CREATE SCHEMA archive",
        "CREATE TABLE archive.slots (slot_id bigserial PRIMARY KEY, owner_id integer NOT NULL REFERENCES users (user_id), "
        "editor_id integer REFERENCES users (user_id), emit smallint NOT NULL DEFAULT 1, "
        "operator varchar(20) DEFAULT '', score double precision DEFAULT 0.5, amount numeric(12,2) DEFAULT 0, "
        "payload bytea, seen timestamp without time zone DEFAULT CURRENT_TIMESTAMP)",
        "CREATE TABLE signals (id integer PRIMARY KEY, slot_id bigint REFERENCES archive.slots (slot_id), "
        "private boolean DEFAULT false, forever interval, changed date DEFAULT CURRENT_DATE)",
        "CREATE TABLE user_prefs (user_id integer NOT NULL REFERENCES users (user_id), pref_name varchar(32) NOT NULL, "
        "value text DEFAULT ''::text, PRIMARY KEY (user_id, pref_name))",
        "CREATE TABLE pref_notes (id serial PRIMARY KEY, user_id integer NOT NULL, pref_name varchar(32) NOT NULL, "
        "note text, FOREIGN KEY (user_id, pref_name) REFERENCES user_prefs (user_id, pref_name))",
        "COMMENT ON COLUMN users.class IS 'the user''s class'",
        "CREATE VIEW user_slots AS SELECT u.username, s.emit FROM users u JOIN archive.slots s ON s.owner_id = u.user_id",
    };
}

// The class column is a TEXT without a default, because MySQL does not take a plain literal as the
// default of a TEXT column. The 'it''s' default therefore sits in the varchar column motto, and
// the test looks for m_motto instead of m_class_ with this reader. Foreign keys repeat the exact
// type of the key they point to, unsigned included, as InnoDB refuses a mismatch.
QStringList mysqlShape()
{
    return {
        "CREATE TABLE users (user_id int unsigned NOT NULL AUTO_INCREMENT PRIMARY KEY, "
        "username varchar(128) NOT NULL DEFAULT '', created datetime NOT NULL DEFAULT CURRENT_TIMESTAMP, "
        "class text COMMENT 'the user''s class', quota bigint unsigned NOT NULL DEFAULT 0, "
        "language varchar(16) DEFAULT NULL, flags tinyint(1) NOT NULL DEFAULT 0, "
        "op varchar(2) NOT NULL DEFAULT '==', motto varchar(20) DEFAULT 'it''s') ENGINE=InnoDB",
        "CREATE TABLE slots (slot_id bigint unsigned NOT NULL AUTO_INCREMENT PRIMARY KEY, "
        "owner_id int unsigned NOT NULL, editor_id int unsigned DEFAULT NULL, emit smallint NOT NULL DEFAULT 1, "
        "operator varchar(20) DEFAULT '', score double DEFAULT 0.5, amount decimal(12,2) DEFAULT '0.00', "
        "kind enum('a','b') NOT NULL DEFAULT 'a', payload mediumblob, "
        "seen timestamp NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP, "
        "CONSTRAINT fk_slots_owner FOREIGN KEY (owner_id) REFERENCES users (user_id), "
        "CONSTRAINT fk_slots_editor FOREIGN KEY (editor_id) REFERENCES users (user_id)) ENGINE=InnoDB",
        "CREATE TABLE `signals` (id int NOT NULL PRIMARY KEY, slot_id bigint unsigned DEFAULT NULL, "
        "`private` tinyint(1) DEFAULT 0, changed date DEFAULT NULL, "
        "FOREIGN KEY (slot_id) REFERENCES slots (slot_id)) ENGINE=InnoDB",
        "CREATE TABLE `log` (`time` datetime NOT NULL, `version` varchar(32) NOT NULL PRIMARY KEY) ENGINE=InnoDB",
        "CREATE TABLE user_prefs (user_id int unsigned NOT NULL, pref_name varchar(32) NOT NULL, "
        "value text, PRIMARY KEY (user_id, pref_name), FOREIGN KEY (user_id) REFERENCES users (user_id)) ENGINE=InnoDB",
        "CREATE TABLE pref_notes (id int NOT NULL AUTO_INCREMENT PRIMARY KEY, user_id int unsigned NOT NULL, "
        "pref_name varchar(32) NOT NULL, note text, "
        "FOREIGN KEY (user_id, pref_name) REFERENCES user_prefs (user_id, pref_name)) ENGINE=InnoDB",
        "CREATE VIEW user_slots AS SELECT u.username, s.emit FROM users u JOIN slots s ON s.owner_id = u.user_id",
    };
}

// The text of every generated source under the folder, one after another.
QString generatedSources(const QString &folder)
{
    // The order of the files is whatever QDirIterator yields, and a file that cannot be opened is
    // skipped, so the result suits searches for a piece of text but not comparisons of the whole.
    QString text;
    QDirIterator files(folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    return text;
}

// The statements of a DDL script, comments left out.
QStringList scriptStatements(const QString &path)
{
    QFile script(path);
    if (!script.open(QIODevice::ReadOnly))
        return {};
    QStringList statements;
    const QString text = QString::fromUtf8(script.readAll());
    // Cuts only at a semicolon that ends its line, so one in the middle of a line stays inside its
    // statement. For "CREATE TABLE a (x int);\nCREATE TABLE b (y int);" without a final newline,
    // the first piece loses its semicolon and the second keeps it.
    for (const QString &statement : text.split(QRegularExpression(QStringLiteral(";\\s*\\n")), Qt::SkipEmptyParts)) {
        const QString trimmed = statement.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--")))
            statements << trimmed;
    }
    return statements;
}

// Runs the program; empty when it exited with 0, else what it printed.
QString runKeywordProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    // Failed checks and the usage text may come on different channels; merging them puts both into
    // the one string returned.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Also false when the program could not be started at all; errorString() then tells the two
    // cases apart.
    if (!process.waitForFinished(keywordRunMilliseconds)) {
        process.kill();
        // The killed process has to end before the QProcess is destroyed, which would otherwise
        // warn about a process still running.
        process.waitForFinished();
        return program + QStringLiteral(" did not finish: ") + process.errorString();
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    // The exit code is added even when nothing was printed, because an empty result means success
    // to the caller. A usage error of the program, for example, ends in " (exit 2)".
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return output + QStringLiteral(" (exit ") + QString::number(process.exitCode()) + QLatin1Char(')');
    return QString();
}

// The name serves twice: as the value of --plugin and as the prefix of that plug-in's own options.
// A reader that is neither "sqlite" nor "mysql" gets the PostgreSQL plug-in.
QString pluginOf(const QString &reader)
{
    if (reader == QLatin1String("sqlite"))
        return QStringLiteral("TvlSQLiteImport");
    return reader == QLatin1String("mysql") ? QStringLiteral("TvlMySQLImport") : QStringLiteral("TvlPostgreSQLImport");
}

} // namespace

// Both tests start alike: sourceArguments() fills a source database, and the installed copy of the
// program imports it into an empty project and exports that as C++, which is built. The first test
// then inspects the generated text, while the second builds a program over the classes and runs it
// against a second database. Helpers stand outside the slots sections, because Qt Test runs
// private slots as test functions.
class RealShapeCppBuildTest : public QObject
{
    Q_OBJECT

private:
    // Installed once by initTestCase() and shared by all rows; it also hands out the folders the
    // rows work in.
    tvltest::batch_program m_program;
    // Numbers the work folders of importedSchemaBuildsAsCpp() as run1, run2 and so on, so that the
    // two rows with the sqlite reader do not share project or export files.
    int m_runs = 0;

    // Makes the source database of the row; the import's arguments that lead
    // to it, or an empty list with `failure` set.
    QStringList sourceArguments(const QString &reader, const QStringList &statements, QString &failure)
    {
        // The same connection name comes back whenever a reader is used again, which is why it is
        // removed at the end of the method.
        const QString connection = QStringLiteral("real_shape_") + reader;
        // For the reader "sqlite" this gives "--TvlSQLiteImport_", and the database option becomes
        // "--TvlSQLiteImport_db_path=" followed by the file.
        const QString prefix = QStringLiteral("--") + pluginOf(reader) + QLatin1Char('_');
        QStringList arguments{QStringLiteral("--plugin=") + pluginOf(reader), prefix + QStringLiteral("organize_diagram=0"),
                              prefix + QStringLiteral("import_default_value=1")};
        {
            // The block ends the life of this handle before removeDatabase() below; Qt warns that
            // the connection is still in use when a QSqlDatabase copy of it is alive at that
            // point.
            QSqlDatabase database;
            if (reader == QLatin1String("sqlite")) {
                const QString file = QDir(m_program.folder(QStringLiteral("sources"))).filePath(reader + QStringLiteral(".db"));
                // Two rows of the first test and one of the second use this same file, so the
                // tables of an earlier row have to go before the script creates its own.
                QFile::remove(file);
                database = import_test::freshSqliteDatabase(file, {}, connection);
                arguments << prefix + QStringLiteral("db_path=") + file;
            } else {
                database = import_test::freshServerDatabase(reader, QLatin1String(shapeDatabase), connection);
                // The "mysql" reader is served by a MariaDB server, hence the difference between
                // the reader's name and the row names "mariadb".
                const tvltest::db_server &server = tvltest::db_server::instance(
                    reader == QLatin1String("mysql") ? tvltest::db_server::server_kind::mariadb
                                                     : tvltest::db_server::server_kind::postgresql);
                arguments << prefix + QStringLiteral("db_ip=") + server.host()
                          << prefix + QStringLiteral("db_port=") + QString::number(server.port())
                          << prefix + QStringLiteral("db_name=") + QLatin1String(shapeDatabase)
                          << prefix + QStringLiteral("login=") + server.user()
                          << prefix + QStringLiteral("pwd=") + server.password();
            }
            // The script runs only on an open connection; otherwise the connection's error becomes
            // the failure.
            failure = database.isOpen() ? import_test::runScript(database, statements) : database.lastError().text();
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return failure.isEmpty() ? arguments : QStringList();
    }

private slots:
    // Qt Test calls this before the first test function and runs none of them if a check here
    // fails, so the tests can count on an installed program.
    void initTestCase()
    {
        const QString built = QStringLiteral(TVL_BUILD_BIN_DIR);
        QStringList plugins;
        // One importer for each reader, the C++ export both tests use, and the DDL export that
        // makes the tables for the server runs. Each name becomes a path such as
        // plugins/libTvlCppExport.so under the build's binary folder.
        for (const char *plugin :
             {"TvlMySQLImport", "TvlPostgreSQLImport", "TvlSQLiteImport", "TvlCppExport", "TvlGenericDDLExport"})
            plugins << built + QStringLiteral("/plugins/lib%1.so").arg(QLatin1String(plugin));
        QVERIFY(m_program.install(built + QStringLiteral("/Tavrelo"), built, plugins));
        QVERIFY(tvltest::shipSdkWith(m_program, QStringLiteral(TVL_KZERON_SDK_FOLDER)));
    }

private:
    // The values are fixed when the tests are compiled. The generated project and the keyword
    // program are both built with them, so the library and the program linked to it come from the
    // same compiler.
    static tvltest::cpp_build_tools buildTools()
    {
        tvltest::cpp_build_tools tools;
        tools.cmake = QStringLiteral(TVL_CMAKE_COMMAND);
        tools.generator = QStringLiteral(TVL_CMAKE_GENERATOR);
        tools.compiler = QStringLiteral(TVL_CXX_COMPILER);
        tools.launcher = QStringLiteral(TVL_CXX_LAUNCHER);
        return tools;
    }

    // Makes the database of the DDL export's script for the server; empty
    // when it is ready, else why not.
    QString makeTablesByScript(const QString &reader, const QString &project, const QString &work)
    {
        // Called for the server readers only; with SQLite the keyword program creates its tables
        // itself.
        const QString scripts = QDir(work).filePath(QStringLiteral("ddl"));
        if (!QDir().mkpath(scripts))
            return QStringLiteral("cannot make ") + scripts;
        const int dialect = reader == QLatin1String("mysql") ? 2 : 3;
        const tvltest::program_run exported =
            m_program.run({QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlGenericDDLExport"),
                           QStringLiteral("--TvlGenericDDLExport_path=") + scripts,
                           QStringLiteral("--TvlGenericDDLExport_db_type=") + QString::number(dialect),
                           QStringLiteral("--TvlGenericDDLExport_relation_as_fk=1"),
                           QStringLiteral("--TvlGenericDDLExport_schema_type=0")},
                          work);
        // Only the last 2000 characters of the error output are kept, to hold the failure message
        // to a readable length.
        if (!exported.finished || exported.status != 0)
            return QStringLiteral("DDL export, status %1: ").arg(exported.status) + exported.errors.right(2000);
        // Exactly one full script is required, since the code below runs the first match and could
        // not choose between several.
        const QStringList written = QDir(scripts).entryList({QStringLiteral("*_full.sql")}, QDir::Files);
        if (written.count() != 1)
            return QStringLiteral("no single full script in ") + scripts;
        const QString connection = QStringLiteral("keyword_run_") + reader;
        QString failure;
        {
            // As in sourceArguments(), the handle lives in a block of its own so that it is gone
            // before removeDatabase().
            QSqlDatabase database =
                import_test::freshServerDatabase(reader, QLatin1String(keywordRunDatabase), connection);
            failure = database.isOpen()
                          ? import_test::runScript(database, scriptStatements(QDir(scripts).filePath(written.first())))
                          : database.lastError().text();
            database.close();
        }
        QSqlDatabase::removeDatabase(connection);
        return failure;
    }

private slots:
    // A project name that starts with "shape_" is taken as the name the project file already has;
    // any other name makes the test rename the file. Only the "my-shop" row does so.
    void importedSchemaBuildsAsCpp_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("projectName");
        QTest::newRow("sqlite") << QStringLiteral("sqlite") << sqliteShape() << QStringLiteral("shape_sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql") << postgresqlShape()
                                    << QStringLiteral("shape_postgresql");
        QTest::newRow("mariadb") << QStringLiteral("mysql") << mysqlShape() << QStringLiteral("shape_mysql");
        // Its macros and include guards are made from the project's name.
        QTest::newRow("sqlite, a project named with a hyphen")
            << QStringLiteral("sqlite") << sqliteShape() << QStringLiteral("my-shop");
    }

    // Each QVERIFY2 leaves the function on failure, so the stages run strictly in order and the
    // first broken one is the one reported.
    void importedSchemaBuildsAsCpp()
    {
        QFETCH(QString, reader);
        QFETCH(QStringList, statements);
        QFETCH(QString, projectName);
        QString failure;
        const QStringList source = sourceArguments(reader, statements, failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        const QString work = m_program.folder(QStringLiteral("run%1").arg(++m_runs));
        // A new project takes no name that is not an identifier; a file
        // renamed to one is opened under its file's name.
        QString project = import_test::emptyProjectFile(work, QStringLiteral("shape_") + reader);
        // For "my-shop" the file shape_sqlite.tvl becomes my-shop.tvl in the same folder, before
        // the import first opens it.
        if (!projectName.startsWith(QLatin1String("shape_"))) {
            const QString renamed = QDir(work).filePath(projectName + QStringLiteral(".tvl"));
            QVERIFY(QFile::rename(project, renamed));
            project = renamed;
        }
        const tvltest::program_run imported = m_program.run(QStringList{QStringLiteral("--no_gui"), project} + source, work);
        QVERIFY2(imported.finished && imported.status == 0, qPrintable(imported.report()));

        const tvltest::cpp_build_result cpp =
            tvltest::exportAndBuildCpp(m_program, project, QDir(work).filePath(QStringLiteral("cpp")), buildTools());
        // Export and build are checked apart, because each failure has its own text: the first
        // error and log for the export, the collected errors for the build.
        QVERIFY2(cpp.exported, qPrintable(cpp.firstError + QLatin1Char('\n') + cpp.log));
        QVERIFY2(cpp.built, qPrintable(cpp.errors.join(QLatin1Char('\n'))));
        // A text default starts the member at the text the SQL literal means.
        const QString sources = generatedSources(QDir(work).filePath(QStringLiteral("cpp")));
        // The expected text is a member initializer in the generated constructor: the doubled
        // quote of SQL is a single one in C++, and the column "class" has become m_class_ because
        // the plain word is reserved.
        const QString quoted = reader == QLatin1String("mysql") ? QStringLiteral("m_motto(\"it's\")")
                                                                : QStringLiteral("m_class_(\"it's\")");
        QVERIFY2(sources.contains(quoted), "the default 'it''s' is not the member's start");
        QVERIFY2(sources.contains(QStringLiteral("m_op(\"==\")")), "the default '==' is not the member's start");
        // Looks for a parenthesis that opens a string literal whose first character is an escaped
        // double quote; none of the defaults in the three shapes begins with one, so a match would
        // mean that quoting ended up inside the value.
        QVERIFY2(!sources.contains(QStringLiteral("(\"\\\"")), "a text default starts with a quote");
    }

    // The reader alone is enough here, as the schema, the project name, the folder and the
    // database driver all follow from it.
    void importedKeywordSchemaRuns_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::newRow("sqlite") << QStringLiteral("sqlite");
        QTest::newRow("postgresql") << QStringLiteral("postgresql");
        QTest::newRow("mariadb") << QStringLiteral("mysql");
    }

    // Goes on where the first test stops: beyond compiling, the generated classes must store,
    // fetch and delete real rows under the quoted names.
    void importedKeywordSchemaRuns()
    {
        QFETCH(QString, reader);
        QString failure;
        const QStringList source = sourceArguments(reader, real_shape_test::keywordSchema(reader), failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // Used as the work folder, the project's name and the name handed to the keyword program's
        // build, which has to match the exported project. For SQLite it is "keywords_sqlite".
        const QString name = QStringLiteral("keywords_") + reader;
        const QString work = m_program.folder(name);
        const QString project = import_test::emptyProjectFile(work, name);
        const tvltest::program_run imported = m_program.run(QStringList{QStringLiteral("--no_gui"), project} + source, work);
        QVERIFY2(imported.finished && imported.status == 0, qPrintable(imported.report()));

        const tvltest::cpp_build_tools tools = buildTools();
        const QString cppFolder = QDir(work).filePath(QStringLiteral("cpp"));
        const tvltest::cpp_build_result cpp = tvltest::exportAndBuildCpp(m_program, project, cppFolder, tools);
        QVERIFY2(cpp.exported, qPrintable(cpp.firstError + QLatin1Char('\n') + cpp.log));
        QVERIFY2(cpp.built, qPrintable(cpp.errors.join(QLatin1Char('\n'))));
        QString log;
        // The program is built against the "source" folder inside the export, after
        // exportAndBuildCpp() has built the library there.
        const QString program =
            real_shape_test::buildKeywordProgram(QDir(cppFolder).filePath(QStringLiteral("source")), name,
                                                 QStringLiteral(TVL_KZERON_SDK_FOLDER), work, tools, log);
        // The end of the log is shown, since a build stops soon after its first errors.
        QVERIFY2(!program.isEmpty(), qPrintable(log.right(6000)));

        QStringList arguments;
        // Starts from the test's own environment because setProcessEnvironment() replaces the
        // whole set; an empty one would drop variables such as PATH.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (reader == QLatin1String("sqlite")) {
            // A file of its own, not the database the import read, because the program creates the
            // four tables itself when the driver is QSQLITE.
            arguments << QStringLiteral("QSQLITE") << QDir(work).filePath(QStringLiteral("run.db"));
        } else {
            // Has to come before the run: with a server driver the program creates no tables and
            // expects to find them.
            const QString made = makeTablesByScript(reader, project, work);
            QVERIFY2(made.isEmpty(), qPrintable(made));
            const tvltest::db_server &server = tvltest::db_server::instance(
                reader == QLatin1String("mysql") ? tvltest::db_server::server_kind::mariadb
                                                 : tvltest::db_server::server_kind::postgresql);
            // The password reaches the program through its environment alone.
            environment.insert(QStringLiteral("TVL_RUN_PASSWORD"), server.password());
            // The program reads its arguments by position: driver, database, host, port, user.
            arguments << (reader == QLatin1String("mysql") ? QStringLiteral("QMYSQL") : QStringLiteral("QPSQL"))
                      << QLatin1String(keywordRunDatabase) << server.host() << QString::number(server.port())
                      << server.user();
        }
        const QString ran = runKeywordProgram(program, arguments, environment);
        QVERIFY2(ran.isEmpty(), qPrintable(ran));
    }
};

TVL_TEST_CLASS(RealShapeCppBuildTest);

#include "real_shape_cpp_build_test.moc"
