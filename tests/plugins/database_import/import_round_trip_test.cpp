// The user's round trip on real databases: a schema of the test's own (NOT
// NULL and nullable columns, a composite key, one whose columns the key
// takes in another order than the table's, a one-to-one on a shared key,
// a self-referencing parent, a many-to-many link table, a view, names with
// "-", a blank and a leading digit; a varbinary key on MariaDB, a schema
// other than public on PostgreSQL) is imported into a new project by the
// program in batch mode, its full DDL exported for the same server and
// applied to a fresh empty database. Both catalogues, read from the
// servers' own catalogue tables, hold the same tables, columns, keys and
// NOT NULL columns, and every table takes a row, parents first.

#include "support/test_registry.h"

#include "import_fixture_schema.h"
#include "support/db_server_fixture.h"

#include "batch_program.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

namespace {

// Source schemas, one per reader, and the rows that fill their tables,
// parents first.
QStringList roundTripSchema(const QString &reader)
{
    // In passport the one column id is primary key and foreign key at once. In visibility path_id
    // stands first in the table but second in the key, so an import that took the key in table
    // order would show up as a changed line.
    if (reader == QLatin1String("sqlite"))
        return {"CREATE TABLE node (id INTEGER PRIMARY KEY, label TEXT NOT NULL, note TEXT, "
                "parent_id INTEGER REFERENCES node (id))",
                "CREATE TABLE person (id INTEGER PRIMARY KEY, \"full name\" TEXT NOT NULL, \"reply-to\" TEXT, "
                "\"2fa\" INTEGER)",
                "CREATE TABLE passport (id INTEGER PRIMARY KEY REFERENCES person (id), number TEXT NOT NULL)",
                "CREATE TABLE line_item (order_no INTEGER NOT NULL, line_no INTEGER NOT NULL, qty INTEGER NOT NULL, "
                "PRIMARY KEY (order_no, line_no))",
                "CREATE TABLE person_node (person_id INTEGER NOT NULL REFERENCES person (id), "
                "node_id INTEGER NOT NULL REFERENCES node (id), PRIMARY KEY (person_id, node_id))",
                "CREATE TABLE visibility (path_id INTEGER NOT NULL, job_id INTEGER NOT NULL, size INTEGER, "
                "PRIMARY KEY (job_id, path_id))",
                "CREATE VIEW v_person AS SELECT id, \"full name\" AS \"zip code\" FROM person"};
    // The foreign keys are written as clauses of the table because MySQL parses a REFERENCES on a
    // column without making a key of it. They carry no names; the server makes them up, and
    // schemaCatalog leaves them out of its lines.
    if (reader == QLatin1String("mysql"))
        return {"CREATE TABLE node (id int PRIMARY KEY, label varchar(40) NOT NULL, note text, parent_id int, "
                "FOREIGN KEY (parent_id) REFERENCES node (id)) ENGINE=InnoDB",
                "CREATE TABLE person (id int PRIMARY KEY, `full name` varchar(40) NOT NULL, `reply-to` text, "
                "`2fa` int) ENGINE=InnoDB",
                "CREATE TABLE passport (id int PRIMARY KEY, number varchar(20) NOT NULL, "
                "FOREIGN KEY (id) REFERENCES person (id)) ENGINE=InnoDB",
                "CREATE TABLE line_item (order_no int NOT NULL, line_no int NOT NULL, qty int NOT NULL, "
                "PRIMARY KEY (order_no, line_no)) ENGINE=InnoDB",
                "CREATE TABLE person_node (person_id int NOT NULL, node_id int NOT NULL, PRIMARY KEY (person_id, node_id), "
                "FOREIGN KEY (person_id) REFERENCES person (id), FOREIGN KEY (node_id) REFERENCES node (id)) "
                "ENGINE=InnoDB",
                "CREATE TABLE visibility (path_id int NOT NULL, job_id int NOT NULL, size bigint, "
                "PRIMARY KEY (job_id, path_id)) ENGINE=InnoDB",
                "CREATE TABLE app_token (app_id varbinary(16) PRIMARY KEY, issued date NOT NULL) ENGINE=InnoDB",
                "CREATE VIEW v_person AS SELECT id, `full name` AS `zip code` FROM person"};
    // Only line_item goes into the schema sales. The other tables are unqualified and land in
    // public, so schemaCatalog lists them without a prefix.
    return {"CREATE TABLE node (id integer PRIMARY KEY, label varchar(40) NOT NULL, note text, "
            "parent_id integer REFERENCES node (id))",
            "CREATE TABLE person (id integer PRIMARY KEY, \"full name\" text NOT NULL, \"reply-to\" text, "
            "\"2fa\" integer)",
            "CREATE TABLE passport (id integer PRIMARY KEY REFERENCES person (id), number text NOT NULL)",
            "CREATE SCHEMA sales",
            "CREATE TABLE sales.line_item (order_no integer NOT NULL, line_no integer NOT NULL, qty integer NOT NULL, "
            "PRIMARY KEY (order_no, line_no))",
            "CREATE TABLE person_node (person_id integer NOT NULL REFERENCES person (id), "
            "node_id integer NOT NULL REFERENCES node (id), PRIMARY KEY (person_id, node_id))",
            "CREATE TABLE visibility (path_id integer NOT NULL, job_id integer NOT NULL, size bigint, "
            "PRIMARY KEY (job_id, path_id))",
            "CREATE VIEW v_person AS SELECT id, \"full name\" AS \"zip code\" FROM person"};
}

// One row per table, parents first; the table names as each server quotes them.
QStringList roundTripRows(const QString &reader)
{
    // MySQL by default reads double quotes as the marks of a string, so its names need backticks.
    const QString q = reader == QLatin1String("mysql") ? QStringLiteral("`") : QStringLiteral("\"");
    const QString lineItem = reader == QLatin1String("postgresql") ? QStringLiteral("sales.line_item")
                                                                   : QStringLiteral("line_item");
    // The order follows the keys: node 2 points at node 1, passport 1 at person 1, and the link
    // row at person 1 and node 2. The last row goes into v_person, which has to be a table in the
    // new database: SQLite refuses to insert into a plain view, and on the servers id 1 would
    // collide with the row already in person. Both %1 marks in a name are replaced by the one
    // arg() call.
    QStringList rows{QStringLiteral("INSERT INTO node (id, label) VALUES (1, 'root')"),
                     QStringLiteral("INSERT INTO node (id, label, parent_id) VALUES (2, 'leaf', 1)"),
                     QStringLiteral("INSERT INTO person (id, %1full name%1) VALUES (1, 'Ann')").arg(q),
                     QStringLiteral("INSERT INTO passport (id, number) VALUES (1, 'P1')"),
                     QStringLiteral("INSERT INTO %1 (order_no, line_no, qty) VALUES (1, 1, 2)").arg(lineItem),
                     QStringLiteral("INSERT INTO person_node (person_id, node_id) VALUES (1, 2)"),
                     QStringLiteral("INSERT INTO visibility (path_id, job_id) VALUES (1, 2)"),
                     QStringLiteral("INSERT INTO v_person (id, %1zip code%1) VALUES (1, 'x')").arg(q)};
    // The table app_token exists in the MariaDB schema alone. X'0102' is a literal of two bytes,
    // which fits the varbinary(16) key.
    if (reader == QLatin1String("mysql"))
        rows << QStringLiteral("INSERT INTO app_token (app_id, issued) VALUES (X'0102', '2024-01-01')");
    return rows;
}

} // namespace

// Runs the installed program against real databases, with each test method called once per reader.
// A test makes a source database, lets importAndExport run the program twice (import into a
// project file, then export of its DDL), applies the script to a second, empty database and checks
// that one. The helpers report failure as text and leave the QVERIFY2 to the test method, because
// that macro returns only from the function it stands in. Databases of the source, target and test
// kinds have names of their own, so the tests do not meet.
class ImportRoundTripTest : public QObject
{
    Q_OBJECT

private:
    // Installed once by initTestCase; it also hands out the folders for the work files and the
    // exported scripts.
    tvltest::batch_program m_program;
    // Holds the SQLite files and the project files and is the working directory of the program's
    // runs. It is empty until initTestCase has set it.
    QString m_work;

    // A fresh database for the reader, open under the connection name.
    QSqlDatabase freshDatabase(const QString &reader, const QString &name) const
    {
        // The connection name is also the file name. importAndExport builds the same path, folder
        // plus name plus ".db", to tell the program where the source is, so the two have to change
        // together.
        if (reader == QLatin1String("sqlite"))
            return import_test::freshSqliteDatabase(QDir(m_work).filePath(name + QStringLiteral(".db")), {}, name);
        // One name serves as both database and connection name, which is why the callers put the
        // reader into it.
        return import_test::freshServerDatabase(reader, name, name);
    }

    // A fresh database for the reader made by the statements; the first
    // failure's text, else empty.
    QString madeDatabase(const QString &reader, const QString &name, const QStringList &statements) const
    {
        // Declared outside the block so that the text outlives the connection handle, which has to
        // be gone before removeDatabase().
        QString failed;
        {
            QSqlDatabase made = freshDatabase(reader, name);
            // A connection that did not open still comes back as a handle, and its lastError()
            // holds the reason.
            failed = made.isOpen() ? import_test::runScript(made, statements) : made.lastError().text();
            made.close();
        }
        QSqlDatabase::removeDatabase(name);
        return failed;
    }

    // A new source database "tvl_<name>_source_<reader>" made by the
    // statements, imported and exported as by importAndExport.
    QString fromNewSource(const QString &reader, const QString &plugin, int dialect, const QString &name,
                          const QStringList &statements, QString &script, QString &warnings)
    {
        // For the name "unique" and the reader "sqlite" the source is tvl_unique_source_sqlite and
        // the project unique_sqlite.
        const QString sourceName = QStringLiteral("tvl_") + name + QStringLiteral("_source_") + reader;
        const QString made = madeDatabase(reader, sourceName, statements);
        // The program is started only when the source was made. Otherwise the database's own error
        // is returned, and script and warnings stay untouched.
        return made.isEmpty() ? importAndExport(reader, plugin, dialect, sourceName, name + QLatin1Char('_') + reader,
                                                script, &warnings)
                              : made;
    }

    // The script's statements, comments left out.
    static QStringList scriptStatements(const QString &text)
    {
        QStringList statements;
        // The cut is at a semicolon that ends its line, so one in the middle of a line does not
        // split a statement. The split is needed because Qt's SQLite driver refuses several
        // statements in one exec(). "CREATE TABLE a (x int);" and "CREATE TABLE b (y int);" on two
        // lines give two pieces, without the semicolon between them.
        for (const QString &statement : text.split(QRegularExpression(QStringLiteral(";\\s*\\n")), Qt::SkipEmptyParts)) {
            const QString trimmed = statement.trimmed();
            if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--")))
                statements << trimmed;
        }
        return statements;
    }

    // Imports the source database into a new project of that name with the
    // program in batch mode, then exports its full DDL script for the
    // dialect into `script`; what the import printed goes to `warnings`. The first failure's text, else empty.
    QString importAndExport(const QString &reader, const QString &plugin, int dialect, const QString &sourceName,
                            const QString &projectName, QString &script, QString *warnings = nullptr)
    {
        // The project file is what links the two runs below: the import fills it and the export
        // reads it.
        const QString project = import_test::emptyProjectFile(m_work, projectName);
        // Plugin options have the form --<plugin>_<option>=<value>, so for SQLite the path is
        // passed as --TvlSQLiteImport_db_path=...
        const QString prefix = QStringLiteral("--") + plugin + QLatin1Char('_');
        QStringList importArguments{QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=") + plugin,
                                    prefix + QStringLiteral("organize_diagram=0")};
        if (reader == QLatin1String("sqlite")) {
            importArguments << prefix + QStringLiteral("db_path=") + QDir(m_work).filePath(sourceName + QStringLiteral(".db"));
        } else {
            // The reader is mapped to a server kind just as in freshServerDatabase, so the program
            // is sent to the server on which the source was made.
            const tvltest::db_server &server = tvltest::db_server::instance(
                reader == QLatin1String("mysql") ? tvltest::db_server::server_kind::mariadb
                                                 : tvltest::db_server::server_kind::postgresql);
            importArguments << prefix + QStringLiteral("db_ip=") + server.host()
                            << prefix + QStringLiteral("db_port=") + QString::number(server.port())
                            << prefix + QStringLiteral("db_name=") + sourceName
                            << prefix + QStringLiteral("login=") + server.user()
                            << prefix + QStringLiteral("pwd=") + server.password();
        }
        // The program is a process of its own and opens the source itself. The callers have closed
        // and removed their connection to it by then.
        tvltest::program_run run = m_program.run(importArguments, m_work);
        // The end of the output is kept, at most 3000 characters, as the cause of a failure tends
        // to stand last.
        if (run.status != 0)
            return (run.output + run.errors).right(3000);
        // An import can succeed and still have left something out, which it reports in its output.
        // The tests for unique keys and for text types look there; roundTrip passes no pointer.
        if (warnings)
            *warnings = run.output + run.errors;

        // Each project gets a folder of its own, so that the search for the script below finds
        // what this run wrote and not the script of another reader or test.
        const QString scripts = m_program.folder(QStringLiteral("ddl_") + projectName);
        // The dialect is the number that roundTrip_data pairs with the reader: 1 for SQLite, 2 for
        // MariaDB, 3 for PostgreSQL.
        run = m_program.run({QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlGenericDDLExport"),
                             QStringLiteral("--TvlGenericDDLExport_path=") + scripts,
                             QStringLiteral("--TvlGenericDDLExport_db_type=") + QString::number(dialect),
                             QStringLiteral("--TvlGenericDDLExport_relation_as_fk=1"),
                             QStringLiteral("--TvlGenericDDLExport_schema_type=0")},
                            m_work);
        if (run.status != 0)
            return (run.output + run.errors).right(3000);
        // Exactly one full script is expected. With none the message ends after the colon, with
        // two it lists both names.
        const QStringList written = QDir(scripts).entryList({QStringLiteral("*_full.sql")}, QDir::Files);
        if (written.count() != 1)
            return QStringLiteral("full scripts written: ") + written.join(QStringLiteral(", "));
        QFile file(QDir(scripts).filePath(written.first()));
        if (!file.open(QIODevice::ReadOnly))
            return file.fileName() + QStringLiteral(" : ") + file.errorString();
        // The caller's script is set only here, after both runs and the reading have succeeded; on
        // any failure it keeps its former value.
        script = QString::fromUtf8(file.readAll());
        return QString();
    }

private slots:
    void initTestCase()
    {
        // QStringLiteral needs a literal, so the build has to define TVL_BUILD_BIN_DIR as a quoted
        // string.
        const QString built = QStringLiteral(TVL_BUILD_BIN_DIR);
        QStringList plugins;
        // The three importers and the one exporter that the tests name in --plugin. The pattern
        // gives paths such as <bin>/plugins/libTvlSQLiteImport.so, so it fits platforms with .so
        // libraries.
        for (const char *plugin : {"TvlMySQLImport", "TvlPostgreSQLImport", "TvlSQLiteImport", "TvlGenericDDLExport"})
            plugins << built + QStringLiteral("/plugins/lib%1.so").arg(QLatin1String(plugin));
        // When this fails, Qt Test runs none of the test methods, so they can rely on an installed
        // program and a set m_work.
        QVERIFY(m_program.install(built + QStringLiteral("/Tavrelo"), built, plugins));
        m_work = m_program.folder(QStringLiteral("work"));
    }

    // These rows also drive the two other tests, whose _data slots call this one. The column names
    // have to match the QFETCH calls in all three.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<int>("dialect");
        // The reader selects schema, driver and catalogue queries, the plugin does the import, and
        // the dialect goes to the exporter. The three values of a row belong together: a script
        // exported for another dialect would be applied to the wrong kind of server.
        QTest::newRow("sqlite file") << "sqlite" << "TvlSQLiteImport" << 1;
        QTest::newRow("mariadb") << "mysql" << "TvlMySQLImport" << 2;
        QTest::newRow("postgresql") << "postgresql" << "TvlPostgreSQLImport" << 3;
    }

    void roundTrip()
    {
        QFETCH(QString, reader);
        QFETCH(QString, plugin);
        QFETCH(int, dialect);
        const QString sourceName = QStringLiteral("tvl_trip_source_") + reader;
        const QString targetName = QStringLiteral("tvl_trip_target_") + reader;
        // Filled inside the block but compared at the end, long after the source connection is
        // gone.
        QStringList source;
        {
            QSqlDatabase made = freshDatabase(reader, sourceName);
            QVERIFY2(made.isOpen(), qPrintable(made.lastError().text()));
            const QString failed = import_test::runScript(made, roundTripSchema(reader));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            // The catalogue is read from the source as the database itself made it, before the
            // program has run.
            source = import_test::schemaCatalog(made, reader);
            made.close();
        }
        QSqlDatabase::removeDatabase(sourceName);
        // The catalogue reader sees what the schema holds.
        const QString lineItem = reader == QLatin1String("postgresql") ? QStringLiteral("sales.line_item")
                                                                       : QStringLiteral("line_item");
        // Without this check two empty lists would compare as equal, for instance if the catalogue
        // queries failed on both sides. Each line may also carry " NOT NULL", as the servers
        // differ there: for the view column "zip code" MariaDB passes on the NOT NULL of the
        // column beneath, while SQLite and PostgreSQL report it as nullable.
        for (const QString &line : {QStringLiteral("node: foreign key (parent_id) references node"),
                                    QStringLiteral("passport: foreign key (id) references person"),
                                    QStringLiteral("person_node: foreign key (node_id) references node"),
                                    QStringLiteral("person_node: foreign key (person_id) references person"),
                                    lineItem + QStringLiteral(": primary key (order_no, line_no)"),
                                    QStringLiteral("visibility: primary key (job_id, path_id)"),
                                    QStringLiteral("person: reply-to"), QStringLiteral("person: 2fa"),
                                    QStringLiteral("person: full name NOT NULL"), QStringLiteral("v_person: zip code")})
            QVERIFY2(source.contains(line) || source.contains(line + QStringLiteral(" NOT NULL")),
                     qPrintable(line + QStringLiteral(" not in:\n") + source.join(QLatin1Char('\n'))));

        QString text;
        const QString failure = importAndExport(reader, plugin, dialect, sourceName, QStringLiteral("trip_") + reader, text);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        const QStringList statements = scriptStatements(text);
        QStringList target;
        {
            // The target starts empty, so whatever its catalogue shows comes from the exported
            // script.
            QSqlDatabase made = freshDatabase(reader, targetName);
            QVERIFY2(made.isOpen(), qPrintable(made.lastError().text()));
            const QString failed = import_test::runScript(made, statements);
            QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral("\n") + text));
            target = import_test::schemaCatalog(made, reader);
            QSqlQuery foreignKeys(made);
            // SQLite checks foreign keys only on a connection that has asked for it. Without this
            // the rows would be taken even if they pointed at nothing, and the setting has to be
            // made on the same connection that inserts them.
            if (reader == QLatin1String("sqlite"))
                foreignKeys.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            const QString rowFailed = import_test::runScript(made, roundTripRows(reader));
            QVERIFY2(rowFailed.isEmpty(), qPrintable(rowFailed + QStringLiteral("\n") + text));
            made.close();
        }
        QSqlDatabase::removeDatabase(targetName);
        // Looks both ways, since a line can be missing from the target or be there in excess. A
        // column that became nullable shows as a pair: "person: full name NOT NULL" lost and
        // "person: full name" added.
        QStringList differences;
        for (const QString &line : std::as_const(source)) {
            if (!target.contains(line))
                differences << QStringLiteral("lost: ") + line;
        }
        for (const QString &line : std::as_const(target)) {
            if (!source.contains(line))
                differences << QStringLiteral("added: ") + line;
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n')) + QStringLiteral("\nsource:\n")
                                                   + source.join(QLatin1Char('\n')) + QStringLiteral("\n") + text));
        // The search above does not count, so a foreign key made twice would pass it. Both lists
        // are sorted, so they are equal only when each line occurs equally often.
        QCOMPARE(target, source);
    }

    // A foreign key to a unique column that is not the key of its table
    // (which has a key, or none): the model's relationships point at keys,
    // so the key is left out with a warning naming it, its column stays,
    // and the script applies and takes the rows that the source took.
    void keyToUniqueColumn_data() { roundTrip_data(); }

    void keyToUniqueColumn()
    {
        QFETCH(QString, reader);
        QFETCH(QString, plugin);
        QFETCH(int, dialect);
        const QString text = reader == QLatin1String("mysql") ? QStringLiteral("varchar(40)") : QStringLiteral("text");
        const QString engine = reader == QLatin1String("mysql") ? QStringLiteral(" ENGINE=InnoDB") : QString();
        // Two cases in one schema: edge points at node.name, where node has no primary key, and
        // part points at item.code, where item has the key id beside it.
        const QStringList schema{
            "CREATE TABLE node (name varchar(40) NOT NULL UNIQUE, label " + text + ")" + engine,
            "CREATE TABLE edge (id integer PRIMARY KEY, node_name varchar(40) NOT NULL, "
            "FOREIGN KEY (node_name) REFERENCES node (name))" + engine,
            "CREATE TABLE item (id integer PRIMARY KEY, code varchar(20) NOT NULL UNIQUE)" + engine,
            "CREATE TABLE part (id integer PRIMARY KEY, item_code varchar(20), "
            "FOREIGN KEY (item_code) REFERENCES item (code))" + engine};
        // The rows go into the source as well, through schema + rows below, which shows that they
        // satisfy the original keys before they are tried on the new database.
        const QStringList rows{"INSERT INTO node (name, label) VALUES ('a', 'first')",
                               "INSERT INTO edge (id, node_name) VALUES (1, 'a')",
                               "INSERT INTO item (id, code) VALUES (1, 'X')",
                               "INSERT INTO part (id, item_code) VALUES (1, 'X')"};
        const QString targetName = QStringLiteral("tvl_unique_target_") + reader;
        QString script;
        QString warnings;
        const QString failure = fromNewSource(reader, plugin, dialect, QStringLiteral("unique"), schema + rows, script, warnings);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The whole text is compared, including the empty brackets after the table name, so a
        // change of the program's wording has to be followed here and in the check for item.
        const QString nodeKey = QStringLiteral("Relationship target is no primary key : column(s) (name) of 'node' (), "
                                               "entity source 'edge' : foreign key (node_name) left out, its column "
                                               "kept as a plain property");
        // MariaDB's catalogue gives the first unique NOT NULL column of a
        // table without key as its key: there the key is kept.
        QCOMPARE(warnings.contains(nodeKey), reader != QLatin1String("mysql"));
        // The table item has a declared primary key, so no server puts code in its place and the
        // warning is expected for all three readers.
        QVERIFY2(warnings.contains(QStringLiteral("Relationship target is no primary key : column(s) (code) of 'item' "
                                                  "(), entity source 'part' : foreign key (item_code) left out, its "
                                                  "column kept as a plain property")),
                 qPrintable(warnings.right(2000)));
        // The table node was created without a primary key, yet this name must not turn up in the
        // script for any reader.
        QVERIFY2(!script.contains(QLatin1String("tvl_no_id")), qPrintable(script));
        {
            QSqlDatabase made = freshDatabase(reader, targetName);
            QVERIFY2(made.isOpen(), qPrintable(made.lastError().text()));
            const QString failed = import_test::runScript(made, scriptStatements(script));
            QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral("\n") + script));
            QSqlQuery foreignKeys(made);
            if (reader == QLatin1String("sqlite"))
                foreignKeys.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            const QString rowFailed = import_test::runScript(made, rows);
            QVERIFY2(rowFailed.isEmpty(), qPrintable(rowFailed + QStringLiteral("\n") + script));
            made.close();
        }
        QSqlDatabase::removeDatabase(targetName);
    }

    // Exact numbers keep their precision and scale, fixed and bounded text
    // its length, through import and DDL: the new database sums the
    // amounts exactly. MariaDB's ENUM becomes text that holds each value.
    void exactNumbersAndTextLengthsKept_data() { roundTrip_data(); }

    void exactNumbersAndTextLengthsKept()
    {
        QFETCH(QString, reader);
        QFETCH(QString, plugin);
        QFETCH(int, dialect);
        const bool maria = reader == QLatin1String("mysql");
        const QString engine = maria ? QStringLiteral(" ENGINE=InnoDB") : QString();
        // The ENUM column is added for MariaDB alone. The table ledger_tag covers a key of two
        // text columns with different types and lengths.
        const QStringList schema{"CREATE TABLE ledger (id integer PRIMARY KEY, amount NUMERIC(12,2) NOT NULL, "
                                 "code CHAR(3), label VARCHAR(30)"
                                 + QString(maria ? ", kind ENUM('a','bb') DEFAULT 'a'" : "") + ")" + engine,
                                 "CREATE TABLE ledger_tag (code CHAR(3) NOT NULL, tag VARCHAR(20) NOT NULL, "
                                 "PRIMARY KEY (code, tag))" + engine};
        // These rows go only into the new database, as the source is made from the schema alone.
        // They leave out kind, so the same two fit all readers.
        const QStringList rows{"INSERT INTO ledger (id, amount, code, label) VALUES (1, 0.10, 'EUR', 'first')",
                               "INSERT INTO ledger (id, amount, code, label) VALUES (2, 0.20, 'USD', 'second')"};
        const QString targetName = QStringLiteral("tvl_exact_target_") + reader;
        QString script;
        QString warnings;
        const QString failure = fromNewSource(reader, plugin, dialect, QStringLiteral("exact"), schema, script, warnings);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // The longest value, 'bb', has two characters, which gives the 2 in the message and the
        // varchar(2) expected below.
        if (maria)
            QVERIFY2(warnings.contains(QStringLiteral("Column 'kind' of table 'ledger' of type enum('a','bb') imported "
                                                      "as text of up to 2 characters : its list of values is not kept")),
                     qPrintable(warnings));
        {
            QSqlDatabase made = freshDatabase(reader, targetName);
            QVERIFY2(made.isOpen(), qPrintable(made.lastError().text()));
            const QString failed = import_test::runScript(made, scriptStatements(script));
            QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral("\n") + script));
            const QString rowFailed = import_test::runScript(made, rows);
            QVERIFY2(rowFailed.isEmpty(), qPrintable(rowFailed + QStringLiteral("\n") + script));
            QSqlQuery query(made);
            // In binary floating point 0.10 + 0.20 is 0.30000000000000004, so on the servers a
            // column that had become a double would give 0 here. SQLite has no decimal storage and
            // keeps such values as floating point, so its sum is rounded to two places first. The
            // next() belongs to the check, as value(0) can be read only from a current row.
            QVERIFY2(query.exec(reader == QLatin1String("sqlite")
                                    ? QStringLiteral("SELECT round(SUM(amount), 2) = 0.3 FROM ledger")
                                    : QStringLiteral("SELECT CASE WHEN SUM(amount) = 0.30 THEN 1 ELSE 0 END FROM ledger"))
                         && query.next(),
                     qPrintable(query.lastError().text() + QStringLiteral("\n") + script));
            QCOMPARE(query.value(0).toInt(), 1);
            // The column types of a table in the catalogue's own words.
            const auto typesOf = [&](const QString &table) {
                QSqlQuery types(made);
                // Each query returns the types in table order, which the expected lists rely on.
                // SQLite keeps the type as it was declared, so lower() makes the case irrelevant.
                // PostgreSQL's pg_attribute also lists system columns, with numbers below 1, and
                // dropped ones, hence its two conditions.
                if (reader == QLatin1String("sqlite"))
                    types.exec(QStringLiteral("SELECT lower(type) FROM pragma_table_info('%1') ORDER BY cid").arg(table));
                else if (maria)
                    types.exec(QStringLiteral("SELECT column_type FROM information_schema.columns WHERE table_schema = "
                                              "DATABASE() AND table_name = '%1' ORDER BY ordinal_position")
                                   .arg(table));
                else
                    types.exec(QStringLiteral("SELECT format_type(atttypid, atttypmod) FROM pg_attribute WHERE "
                                              "attrelid = '%1'::regclass AND attnum > 0 AND NOT attisdropped "
                                              "ORDER BY attnum")
                                   .arg(table));
                QStringList found;
                while (types.next())
                    found << types.value(0).toString();
                return found;
            };
            // One type has a different spelling on each server: NUMERIC(12,2) reads back as
            // decimal(12,2) on MariaDB, and CHAR(3) as character(3) on PostgreSQL. The fifth
            // MariaDB entry is the former ENUM column. A lost length or scale would show as a bare
            // name.
            const QStringList expected =
                reader == QLatin1String("sqlite")
                    ? QStringList{"integer", "numeric(12,2)", "char(3)", "varchar(30)"}
                    : maria ? QStringList{"int(11)", "decimal(12,2)", "char(3)", "varchar(30)", "varchar(2)"}
                            : QStringList{"integer", "numeric(12,2)", "character(3)", "character varying(30)"};
            QCOMPARE(typesOf(QStringLiteral("ledger")), expected);
            // A composite key keeps the type of each of its columns.
            const QStringList keyTypes = reader == QLatin1String("postgresql")
                                             ? QStringList{"character(3)", "character varying(20)"}
                                             : QStringList{"char(3)", "varchar(20)"};
            QCOMPARE(typesOf(QStringLiteral("ledger_tag")), keyTypes);
            // The queries made on this connection live in the block too, so nothing holds on to it
            // when it is removed below.
            made.close();
        }
        QSqlDatabase::removeDatabase(targetName);
    }
};

// The Q_OBJECT class stands in a .cpp file, so the output of moc has to be included after it, as
// the last line does; without it the meta-object that lists the test slots would be undefined.
TVL_TEST_CLASS(ImportRoundTripTest);

#include "import_round_trip_test.moc"
