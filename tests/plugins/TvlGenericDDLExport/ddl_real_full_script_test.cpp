// Full scripts of the dialect fixture on real databases (SQLite, MariaDB,
// PostgreSQL), relationships exported or not: each runs through the
// database's client, the catalogue read back is the one expected for that
// database (catalog_*.txt beside this test), rows without a key value get
// the ids 1 and 2, and a book of an unknown author is refused exactly when
// foreign keys are written.

#include "ddl_dialect_fixture.h"
#include "ddl_real_database.h"

#include "support/test_registry.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>


namespace {

// The ids of the table's rows after two rows are added without a key value.
QStringList ddlFullScriptInsertedIds(QSqlDatabase db, const QString &table, const QString &values)
{
    QSqlQuery query(db);
    QStringList ids;
    for (int i = 1; i <= 2; ++i) {
        if (!query.exec(QStringLiteral("INSERT INTO ") + table + values.arg(i)))
            return {query.lastError().text()};
    }
    query.exec(QStringLiteral("SELECT id FROM ") + table + QStringLiteral(" ORDER BY id"));
    while (query.next())
        ids << query.value(0).toString();
    return ids;
}

} // namespace

class DdlRealFullScriptTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fullScriptRuns_data();
    void fullScriptRuns();
};

TVL_TEST_CLASS(DdlRealFullScriptTest);

void DdlRealFullScriptTest::cleanup()
{
    context_test::restartContexts();
}

void DdlRealFullScriptTest::fullScriptRuns_data()
{
    QTest::addColumn<ddl_test::real_db>("kind");
    QTest::addColumn<bool>("relationships");
    QTest::addColumn<QString>("catalog");

    QTest::newRow("sqlite, foreign keys inside CREATE TABLE")
        << ddl_test::real_db::sqlite << true << "catalog_sqlite_fk.txt";
    QTest::newRow("sqlite, without foreign keys") << ddl_test::real_db::sqlite << false << "catalog_sqlite.txt";
    QTest::newRow("mariadb, foreign keys to VARCHAR(255) keys")
        << ddl_test::real_db::mariadb << true << "catalog_mariadb_fk.txt";
    QTest::newRow("mariadb, TEXT keys with a key length")
        << ddl_test::real_db::mariadb << false << "catalog_mariadb.txt";
    QTest::newRow("postgresql, foreign keys by ALTER TABLE")
        << ddl_test::real_db::postgresql << true << "catalog_postgresql_fk.txt";
    QTest::newRow("postgresql, without foreign keys")
        << ddl_test::real_db::postgresql << false << "catalog_postgresql.txt";
}

void DdlRealFullScriptTest::fullScriptRuns()
{
    QFETCH(ddl_test::real_db, kind);
    QFETCH(bool, relationships);
    QFETCH(QString, catalog);

    ddl_test::dialect_fixture disk;
    QVERIFY(!disk.exportFull(ddl_test::realDbDialect(kind), relationships).isEmpty());
    ddl_test::real_database database(kind, QStringLiteral("ddl_full_script"));
    QVERIFY2(database.error().isEmpty(), qPrintable(database.error()));
    QCOMPARE(database.runScript(ddl_test::realDbScript(disk, kind, QStringLiteral("_full"))), QString());

    // TVL_DDL_GOLDEN_OUT names a folder that receives the catalogue read, to
    // review against the expected one after a change of the dialects.
    const QString out = qEnvironmentVariable("TVL_DDL_GOLDEN_OUT");
    if (!out.isEmpty())
        QVERIFY(ddl_test::writeScript(QDir(out).filePath(catalog), database.catalog().join(QLatin1Char('\n')).toUtf8()
                                                                       + '\n'));
    const QString expected = ddl_test::readText(QFINDTESTDATA(catalog));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(database.catalog(), expected.split(QLatin1Char('\n'), Qt::SkipEmptyParts));

    QSqlDatabase db = database.connection();
    QCOMPARE(ddlFullScriptInsertedIds(db, QStringLiteral("t_person"), QStringLiteral(" (name) VALUES ('p%1')")),
             (QStringList{"1", "2"}));
    QCOMPARE(ddlFullScriptInsertedIds(db, QStringLiteral("t_book"),
                                      QStringLiteral(" (title, isbn) VALUES ('b%1', 'i%1')")),
             (QStringList{"1", "2"}));
    QSqlQuery query(db);
    const bool accepted =
        query.exec(QStringLiteral("INSERT INTO t_book (title, isbn, author_id) VALUES ('b', 'unknown', 999)"));
    QCOMPARE(accepted, !relationships);
}

#include "ddl_real_full_script_test.moc"
