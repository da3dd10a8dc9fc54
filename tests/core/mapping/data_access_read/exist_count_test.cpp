/*
 * Checks that the existence test and the row counts give the right answer for each database state,
 * and what they leave behind on failure. A _data slot fills a table of cases, and the slot of the
 * same name runs once per row, building a fresh SqliteFile in the state that row asks for. The
 * existence test gives a plain false when the database cannot be read, while the count overload
 * with a counter returns an error and sets the counter to 0. The hook journal is shared state, so
 * it is reset just before the call whose entries are checked.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"
#include "support/debug_capture.h"

#include <QSqlError>
#include <QTest>

using namespace read_test;

// Whether a row exists, and how many rows there are.
class ExistCountTest : public QObject
{
    Q_OBJECT

private slots:
    // The setup text picks the database state in exist(); a text that matches none of its branches
    // leaves the file without a table.
    void exist_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<long>("id");
        QTest::addColumn<bool>("exists");

        QTest::newRow("row of the id") << QStringLiteral("notes") << 2L << true;
        QTest::newRow("no row of the id") << QStringLiteral("notes") << 4L << false;
        QTest::newRow("id 0 without a row") << QStringLiteral("notes") << 0L << false;
        // Paired with the row above: id 0 gives false there because no row holds it, not because 0
        // is refused. Reading an object by id does refuse 0.
        QTest::newRow("id 0 with a row is looked up") << QStringLiteral("row 0") << 0L << true;
        QTest::newRow("no table") << QString() << 2L << false;
        // An unreachable database answers false just as a missing row does, so the value alone
        // does not tell the two apart.
        QTest::newRow("no connection") << QStringLiteral("unreachable") << 2L << false;
    }

    void exist()
    {
        QFETCH(QString, setup);
        QFETCH(long, id);
        QFETCH(bool, exists);

        SqliteFile file;
        // Both setups start from the same three notes; "row 0" then adds a fourth whose id is 0.
        if (setup == QLatin1String("notes") || setup == QLatin1String("row 0"))
            QVERIFY(file.seedNotes(threeNotes()));
        if (setup == QLatin1String("row 0"))
            QVERIFY(file.exec(
                QStringLiteral("INSERT INTO t_note (id, title, rank) VALUES (0, 'zero', 0)")));
        if (setup == QLatin1String("unreachable"))
            file.makeUnreachable();
        resetHookJournal();
        // The title differs from the stored ones, so a lookup that filled the object would show:
        // for id 2 it would turn "kept" into "beta".
        note object{id, QStringLiteral("kept"), -1};

        const kz::KzBool answer = kz::dao::exist(object);

        QCOMPARE(answer.getValue(), exists);
        // Code and description stay empty of errors in every case, including the missing table and
        // the failed connection.
        QCOMPARE(answer.getCode(), 0);
        QCOMPARE(answer.getDescription(), QString());
        QCOMPARE(object.m_title, QStringLiteral("kept"));
        QCOMPARE(hookJournal().entries, QStringList());
    }

    void existOfTextIdsAndClassesWithoutId()
    {
        SqliteFile file;
        QVERIFY(file.seedTags({{QStringLiteral("A"), QStringLiteral("ay")}}));
        tag present{QStringLiteral("A"), QString()};
        tag absent{QStringLiteral("B"), QString()};
        QVERIFY(kz::dao::exist(present));
        QVERIFY(!kz::dao::exist(absent));
        scrap withoutId;
        // Starts capturing just before the call, so the count of exactly one covers the message of
        // this lookup alone.
        tvltest::DebugCapture capture;
        QVERIFY(!kz::dao::exist(withoutId));
        QCOMPARE(capture.count(
                     QStringLiteral("[Kzeron] 'KzSqlQueryBuilder<T>' error : no id registered")),
                 1);
    }

    void count_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("queryText");
        QTest::addColumn<QString>("error");
        QTest::addColumn<long>("counted");

        const QString notes = QStringLiteral("notes");
        QTest::newRow("every row") << notes << QString() << QString() << 3L;
        // The stored ranks are 10, 20 and 30 and :rank is bound to 15, which leaves 2 rows.
        QTest::newRow("rows a user query selects")
            << notes << QStringLiteral("WHERE t_note.rank > :rank") << QString() << 2L;
        QTest::newRow("empty table") << QStringLiteral("empty") << QString() << QString() << 0L;
        // Three different ranks make three groups of one row each. The answer is the 1 of the
        // first group, not the 3 groups nor the 3 rows.
        QTest::newRow("first column of the first row")
            << notes << QStringLiteral("GROUP BY t_note.rank ORDER BY t_note.rank") << QString()
            << 1L;
        // A plain count over no rows still yields one row holding 0, but with GROUP BY there is no
        // group and so no row to read, which is reported as an error.
        QTest::newRow("grouping without a row")
            << QStringLiteral("empty") << QStringLiteral("GROUP BY t_note.rank")
            << QStringLiteral("No data") << 0L;
        QTest::newRow("failing user query") << notes << QStringLiteral("WHERE nowhere = 1")
                                            << QStringLiteral("Unable to execute") << 0L;
        QTest::newRow("no table") << QString() << QString()
                                  << QStringLiteral("Unable to execute") << 0L;
        QTest::newRow("no connection") << QStringLiteral("unreachable") << QString()
                                       << QStringLiteral("Unable to open") << 0L;
    }

    void count()
    {
        QFETCH(QString, setup);
        QFETCH(QString, queryText);
        QFETCH(QString, error);
        QFETCH(long, counted);

        SqliteFile file;
        if (setup == QLatin1String("notes"))
            QVERIFY(file.seedNotes(threeNotes()));
        // Seeding an empty list still creates the table, which is what sets this case apart from
        // "no table".
        if (setup == QLatin1String("empty"))
            QVERIFY(file.seedNotes({}));
        if (setup == QLatin1String("unreachable"))
            file.makeUnreachable();
        kz::KzSqlQuery query(queryText);
        if (queryText.contains(QStringLiteral(":rank")))
            query.bind(QStringLiteral(":rank"), 15);

        // No case expects 7, so a failed count that left the counter alone would be caught.
        long counter = 7;
        const QSqlError result = kz::dao::count<note>(counter, query);

        QCOMPARE(result.isValid(), !error.isEmpty());
        // An empty expected text is contained in any text, so for the successful cases the
        // comparison above is the one that decides.
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        QCOMPARE(counter, counted);
        // The overload without a counter returns 0 on failure too, so its caller cannot tell a
        // failed count from an empty table.
        QCOMPARE(kz::dao::count<note>(query), counted);
    }

    void countWithRelation_data()
    {
        QTest::addColumn<QString>("relation");
        QTest::addColumn<QString>("error");
        QTest::addColumn<long>("counted");

        // Two bundles are stored and no notes, so the 2 shows that a bundle with nothing in the
        // relation is still counted.
        QTest::newRow("relation of the class") << QStringLiteral("list_notes") << QString() << 2L;
        QTest::newRow("unknown relation") << QStringLiteral("no_such_relation")
                                          << QStringLiteral("Invalid relation") << 0L;
    }

    void countWithRelation()
    {
        QFETCH(QString, relation);
        QFETCH(QString, error);
        QFETCH(long, counted);

        SqliteFile file;
        // The call names no database, so the file has to be set up first; the insert below then
        // finds the table in it.
        QVERIFY(!kz::dao::create_table<bundle>().isValid());
        QVERIFY(file.exec(QStringLiteral("INSERT INTO t_bundle (name) VALUES ('a'), ('b')")));
        long counter = 7;

        const QSqlError result =
            kz::dao::count_with_relation<bundle>(counter, {relation}, kz::KzSqlQuery());

        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        QCOMPARE(counter, counted);
    }
};

TVL_TEST_CLASS(ExistCountTest);

#include "exist_count_test.moc"
