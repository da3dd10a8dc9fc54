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
    const QString q = reader == QLatin1String("mysql") ? QStringLiteral("`") : QStringLiteral("\"");
    const QString lineItem = reader == QLatin1String("postgresql") ? QStringLiteral("sales.line_item")
                                                                   : QStringLiteral("line_item");
    QStringList rows{QStringLiteral("INSERT INTO node (id, label) VALUES (1, 'root')"),
                     QStringLiteral("INSERT INTO node (id, label, parent_id) VALUES (2, 'leaf', 1)"),
                     QStringLiteral("INSERT INTO person (id, %1full name%1) VALUES (1, 'Ann')").arg(q),
                     QStringLiteral("INSERT INTO passport (id, number) VALUES (1, 'P1')"),
                     QStringLiteral("INSERT INTO %1 (order_no, line_no, qty) VALUES (1, 1, 2)").arg(lineItem),
                     QStringLiteral("INSERT INTO person_node (person_id, node_id) VALUES (1, 2)"),
                     QStringLiteral("INSERT INTO visibility (path_id, job_id) VALUES (1, 2)"),
                     QStringLiteral("INSERT INTO v_person (id, %1zip code%1) VALUES (1, 'x')").arg(q)};
    if (reader == QLatin1String("mysql"))
        rows << QStringLiteral("INSERT INTO app_token (app_id, issued) VALUES (X'0102', '2024-01-01')");
    return rows;
}

} // namespace

class ImportRoundTripTest : public QObject
{
    Q_OBJECT

private:
    tvltest::batch_program m_program;
    QString m_work;

    // A fresh database for the reader, open under the connection name.
    QSqlDatabase freshDatabase(const QString &reader, const QString &name) const
    {
        if (reader == QLatin1String("sqlite"))
            return import_test::freshSqliteDatabase(QDir(m_work).filePath(name + QStringLiteral(".db")), {}, name);
        return import_test::freshServerDatabase(reader, name, name);
    }

private slots:
    void initTestCase()
    {
        const QString built = QStringLiteral(TVL_BUILD_BIN_DIR);
        QStringList plugins;
        for (const char *plugin : {"TvlMySQLImport", "TvlPostgreSQLImport", "TvlSQLiteImport", "TvlGenericDDLExport"})
            plugins << built + QStringLiteral("/plugins/lib%1.so").arg(QLatin1String(plugin));
        QVERIFY(m_program.install(built + QStringLiteral("/Tavrelo"), built, plugins));
        m_work = m_program.folder(QStringLiteral("work"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("plugin");
        QTest::addColumn<int>("dialect");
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
        QStringList source;
        {
            QSqlDatabase made = freshDatabase(reader, sourceName);
            QVERIFY2(made.isOpen(), qPrintable(made.lastError().text()));
            const QString failed = import_test::runScript(made, roundTripSchema(reader));
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
            source = import_test::schemaCatalog(made, reader);
            made.close();
        }
        QSqlDatabase::removeDatabase(sourceName);
        // The catalogue reader sees what the schema holds.
        const QString lineItem = reader == QLatin1String("postgresql") ? QStringLiteral("sales.line_item")
                                                                       : QStringLiteral("line_item");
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

        const QString project = import_test::emptyProjectFile(m_work, QStringLiteral("trip_") + reader);
        const QString prefix = QStringLiteral("--") + plugin + QLatin1Char('_');
        QStringList importArguments{QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=") + plugin,
                                    prefix + QStringLiteral("organize_diagram=0")};
        if (reader == QLatin1String("sqlite")) {
            importArguments << prefix + QStringLiteral("db_path=") + QDir(m_work).filePath(sourceName + QStringLiteral(".db"));
        } else {
            const tvltest::db_server &server = tvltest::db_server::instance(
                reader == QLatin1String("mysql") ? tvltest::db_server::server_kind::mariadb
                                                 : tvltest::db_server::server_kind::postgresql);
            importArguments << prefix + QStringLiteral("db_ip=") + server.host()
                            << prefix + QStringLiteral("db_port=") + QString::number(server.port())
                            << prefix + QStringLiteral("db_name=") + sourceName
                            << prefix + QStringLiteral("login=") + server.user()
                            << prefix + QStringLiteral("pwd=") + server.password();
        }
        tvltest::program_run run = m_program.run(importArguments, m_work);
        QVERIFY2(run.status == 0, qPrintable((run.output + run.errors).right(3000)));

        const QString scripts = m_program.folder(QStringLiteral("ddl_") + reader);
        run = m_program.run({QStringLiteral("--no_gui"), project, QStringLiteral("--plugin=TvlGenericDDLExport"),
                             QStringLiteral("--TvlGenericDDLExport_path=") + scripts,
                             QStringLiteral("--TvlGenericDDLExport_db_type=") + QString::number(dialect),
                             QStringLiteral("--TvlGenericDDLExport_relation_as_fk=1"),
                             QStringLiteral("--TvlGenericDDLExport_schema_type=0")},
                            m_work);
        QVERIFY2(run.status == 0, qPrintable((run.output + run.errors).right(3000)));
        const QStringList written = QDir(scripts).entryList({QStringLiteral("*_full.sql")}, QDir::Files);
        QCOMPARE(written.count(), 1);
        QFile script(QDir(scripts).filePath(written.first()));
        QVERIFY(script.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(script.readAll());

        QStringList statements;
        for (const QString &statement : text.split(QRegularExpression(QStringLiteral(";\\s*\\n")), Qt::SkipEmptyParts)) {
            const QString trimmed = statement.trimmed();
            if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1String("--")))
                statements << trimmed;
        }
        QStringList target;
        {
            QSqlDatabase made = freshDatabase(reader, targetName);
            QVERIFY2(made.isOpen(), qPrintable(made.lastError().text()));
            const QString failed = import_test::runScript(made, statements);
            QVERIFY2(failed.isEmpty(), qPrintable(failed + QStringLiteral("\n") + text));
            target = import_test::schemaCatalog(made, reader);
            QSqlQuery foreignKeys(made);
            if (reader == QLatin1String("sqlite"))
                foreignKeys.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
            const QString rowFailed = import_test::runScript(made, roundTripRows(reader));
            QVERIFY2(rowFailed.isEmpty(), qPrintable(rowFailed + QStringLiteral("\n") + text));
            made.close();
        }
        QSqlDatabase::removeDatabase(targetName);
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
        QCOMPARE(target, source);
    }
};

TVL_TEST_CLASS(ImportRoundTripTest);

#include "import_round_trip_test.moc"
