/*
 * Checks what kz::dao::create_table leaves in an SQLite file, on success, on refusal and inside a
 * transaction that is already running. The tests create a fresh SqliteFile, call the function and
 * compare the returned error and the list of tables. The statement for the link table is shared
 * state held by LinkTableRelation: a test sets it before the call, and cleanup() empties it again.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "support/debug_capture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace read_test;

namespace {

const QString kAdvice = QStringLiteral("[Kzeron] -- WARNING --");
const QString kLinkTable =
    QStringLiteral("CREATE TABLE t_bundle_note (bundle_id INTEGER, note_id INTEGER)");

} // namespace

// Tables and link tables of a class, made together or not at all.
class CreateTableTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test function and each data row, also after a failed one, so no
    // link statement leaks into the next.
    void cleanup() { LinkTableRelation::linkTableStatement().clear(); }

    void createsTheTableWithItsIdAsPrimaryKey()
    {
        SqliteFile file;
        {
            // The capture lives in its own block, so it covers the creation and not the SQL below;
            // creating a table must print no warning.
            tvltest::DebugCapture capture;
            QVERIFY(!kz::dao::create_table<note>().isValid());
            QCOMPARE(capture.count(kAdvice), 0);
        }
        QCOMPARE(file.tables(), QStringList{QStringLiteral("t_note")});
        // Run twice with the same id 4: the second insert must be refused, which shows that id
        // became a key and not just a column, and one row remains.
        const QString insert =
            QStringLiteral("INSERT INTO t_note (id, title, rank) VALUES (4, 'a', 1)");
        QVERIFY(file.exec(insert));
        QSqlQuery duplicate(file.database());
        QVERIFY(!duplicate.exec(insert));
        QCOMPARE(file.rowCount(QStringLiteral("t_note")), 1L);
    }

    void linkTables_data()
    {
        QTest::addColumn<QString>("linkTable");
        QTest::addColumn<bool>("ownerTableBefore");
        QTest::addColumn<bool>("linkTableBefore");
        QTest::addColumn<bool>("givenDatabase");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("tablesAfter");

        const QString bundle = QStringLiteral("t_bundle");
        const QString link = QStringLiteral("t_bundle_note");
        QTest::newRow("table and link table") << kLinkTable << false << false << false << QString()
                                              << QStringList{bundle, link};
        // The table exists beforehand, yet the call must succeed: an existing link table is no
        // error, unlike the existing owner table two rows further down.
        QTest::newRow("link table made by the other side of the relation is kept")
            << kLinkTable << false << true << false << QString() << QStringList{bundle, link};
        QTest::newRow("relation without link table") << QString() << false << false << false << QString()
                                                     << QStringList{bundle};
        // The statement breaks off after the bracket, so SQLite refuses it once t_bundle has been
        // made. The empty table list shows that t_bundle was rolled back.
        QTest::newRow("refused link table undoes the table")
            << QStringLiteral("CREATE TABLE t_bundle_note (") << false << false << false
            << QStringLiteral("incomplete input") << QStringList();
        // The link statement is valid here, so its table missing afterwards shows that it was
        // never tried.
        QTest::newRow("refused table tries no link table")
            << kLinkTable << true << false << false << QStringLiteral("already exists")
            << QStringList{bundle};
        // The same broken statement as above, but t_bundle stays: with a database passed in,
        // create_table leaves undoing to the caller, and this test opens no transaction.
        QTest::newRow("given database: its caller owns the transaction")
            << QStringLiteral("CREATE TABLE t_bundle_note (") << false << false << true
            << QStringLiteral("incomplete input") << QStringList{bundle};
    }

    void linkTables()
    {
        QFETCH(QString, linkTable);
        QFETCH(bool, ownerTableBefore);
        QFETCH(bool, linkTableBefore);
        QFETCH(bool, givenDatabase);
        QFETCH(QString, error);
        QFETCH(QStringList, tablesAfter);

        SqliteFile file;
        if (ownerTableBefore)
            QVERIFY(file.exec(QStringLiteral("CREATE TABLE t_bundle (id INTEGER)")));
        if (linkTableBefore)
            QVERIFY(file.exec(kLinkTable));
        LinkTableRelation::linkTableStatement() = linkTable;
        QSqlDatabase database = file.database();

        const QSqlError result = kz::dao::create_table<bundle>(givenDatabase ? &database : nullptr);

        // A row without an error text expects success; the contains() check below then holds for
        // whatever text there is.
        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        QCOMPARE(file.tables(), tablesAfter);
    }

    // The first creation succeeds and the second fails inside one outer transaction. Finishing
    // with true must then report an error, and t_note, made without fault, must be gone as well.
    void joinsTheTransactionThatRunsAlready()
    {
        SqliteFile file;
        LinkTableRelation::linkTableStatement() = QStringLiteral("CREATE TABLE t_bundle_note (");
        {
            kz::KzTransactionScope outer(file.database());
            QVERIFY(!kz::dao::create_table<note>().isValid());
            QVERIFY(kz::dao::create_table<bundle>().isValid());
            QVERIFY(outer.finish(true).isValid());
        }
        QCOMPARE(file.tables(), QStringList());
    }

    void unreachableDatabaseRunsNothing()
    {
        SqliteFile file;
        // Comes after the file is set up and before the call, so the failure must surface as a
        // connection error and not as a refused statement, with no warning printed.
        file.makeUnreachable();
        tvltest::DebugCapture capture;
        const QSqlError result = kz::dao::create_table<note>();
        QVERIFY(result.isValid());
        QCOMPARE(result.type(), QSqlError::ConnectionError);
        QCOMPARE(capture.count(kAdvice), 0);
    }
};

TVL_TEST_CLASS(CreateTableTest);

#include "create_table_test.moc"
