/*
 * Reads one object by the id it carries and checks, for each way the read can fail, which members
 * were written and which hooks had run by then. The cases show the order of the steps: the id and
 * the columns are checked first, then the before hook runs, the row is read, and the after hook
 * comes last. Each test starts from an object with the placeholder text "kept", so a member that
 * was not read is easy to see. Numeric ids, text ids and a class without an id are covered in
 * turn.
 */
#include "support/test_registry.h"
#include "core/mapping/data_access_read/read_fixtures.h"
#include "core/mapping/data_access_read/kz_dao_read.h"

#include <QSqlError>
#include <QTest>

using namespace read_test;

// One object read by the id it holds.
class FetchByIdTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchNote_data()
    {
        QTest::addColumn<long>("id");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<int>("failBeforeAt");
        QTest::addColumn<int>("failAfterAt");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("hooks");

        // The id takes the place of %1: for 42 the expected object is "42 kept -1", as it was
        // before the call.
        const QString untouched = QStringLiteral("%1 kept -1");
        const QStringList bothHooks{QStringLiteral("before 2"), QStringLiteral("after 2")};
        QTest::newRow("all members") << 2L << QStringList() << 0 << 0 << QString()
                                     << QStringLiteral("2 beta 20") << bothHooks;
        QTest::newRow("star alone reads all")
            << 2L << QStringList{QStringLiteral("*")} << 0 << 0 << QString()
            << QStringLiteral("2 beta 20") << bothHooks;
        // The rank was not asked for and keeps the -1 it had before the call.
        QTest::newRow("listed column only")
            << 2L << QStringList{QStringLiteral("title")} << 0 << 0 << QString()
            << QStringLiteral("2 beta -1") << bothHooks;
        // The star has its special meaning only in first place. After "rank" it is taken for a
        // column name, which the class does not have, so no statement is built.
        QTest::newRow("star after a name is a column list")
            << 2L << QStringList{QStringLiteral("rank"), QStringLiteral("*")} << 0 << 0
            << QStringLiteral("Empty statement") << untouched.arg(2) << QStringList();
        // Refused before the before hook, as the empty list of hooks shows.
        QTest::newRow("id 0 is no id") << 0L << QStringList() << 0 << 0
                                       << QStringLiteral("Invalid id") << untouched.arg(0)
                                       << QStringList();
        // Only 0 counts as unset: -1 passes the id check, reaches the before hook and then finds
        // no row.
        QTest::newRow("negative id is an id") << -1L << QStringList() << 0 << 0
                                              << QStringLiteral("No data") << untouched.arg(-1)
                                              << QStringList{QStringLiteral("before -1")};
        QTest::newRow("no row") << 42L << QStringList() << 0 << 0 << QStringLiteral("No data")
                                << untouched.arg(42) << QStringList{QStringLiteral("before 42")};
        QTest::newRow("rejected column")
            << 2L << QStringList{QStringLiteral("colour")} << 0 << 0
            << QStringLiteral("Empty statement") << untouched.arg(2) << QStringList();
        // The hook refuses before the row is read, so the object is unchanged.
        QTest::newRow("before hook refuses")
            << 2L << QStringList() << 1 << 0 << QStringLiteral("before-fetch refused")
            << untouched.arg(2) << QStringList{QStringLiteral("before 2")};
        // The refusal comes once the members are filled and does not undo them: a caller gets an
        // error together with the stored values.
        QTest::newRow("after hook refuses")
            << 2L << QStringList() << 0 << 1 << QStringLiteral("after-fetch refused")
            << QStringLiteral("2 beta 20") << bothHooks;
    }

    void fetchNote()
    {
        QFETCH(long, id);
        QFETCH(QStringList, columns);
        QFETCH(int, failBeforeAt);
        QFETCH(int, failAfterAt);
        QFETCH(QString, error);
        QFETCH(QString, object);
        QFETCH(QStringList, hooks);

        SqliteFile file;
        QVERIFY(file.seedNotes(threeNotes()));
        resetHookJournal(failBeforeAt, failAfterAt);
        // The rows hold other titles and ranks than these, so any member that is read changes
        // visibly.
        note read{id, QStringLiteral("kept"), -1};

        const QSqlError result = kz::dao::fetch_by_id(read, nullptr, columns);

        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        // describe() takes a list, so a copy of the object is wrapped in one. It has to be made
        // after the fetch to show the result.
        QCOMPARE(describe(note_list{std::make_shared<note>(read)}), QStringList{object});
        QCOMPARE(hookJournal().entries, hooks);
    }

    void failuresBeforeTheStatement_data()
    {
        QTest::addColumn<bool>("unreachable");
        QTest::addColumn<QString>("error");

        QTest::newRow("no connection") << true << QStringLiteral("Unable to open");
        // Nothing is seeded here, so the connection opens but the table does not exist, and
        // preparing the statement fails.
        QTest::newRow("no table") << false << QStringLiteral("Unable to prepare the statement");
    }

    void failuresBeforeTheStatement()
    {
        QFETCH(bool, unreachable);
        QFETCH(QString, error);

        SqliteFile file;
        if (unreachable)
            file.makeUnreachable();
        resetHookJournal();
        note read{1, QStringLiteral("kept"), -1};

        const QSqlError result = kz::dao::fetch_by_id(read);

        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        QCOMPARE(read.m_title, QStringLiteral("kept"));
        // No hook ran in either case: the before hook is called only once the statement has been
        // prepared.
        QCOMPARE(hookJournal().entries, QStringList());
    }

    void textIdsAndClassesWithoutId_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("caption");

        QTest::newRow("text id") << QStringLiteral("B") << QString() << QStringLiteral("bee");
        // An empty text plays the part that 0 plays for numeric ids: it is refused as an id and
        // not looked up.
        QTest::newRow("empty text is no id") << QString() << QStringLiteral("Invalid id")
                                             << QStringLiteral("kept");
        QTest::newRow("no row") << QStringLiteral("Z") << QStringLiteral("No data")
                                << QStringLiteral("kept");
    }

    void textIdsAndClassesWithoutId()
    {
        QFETCH(QString, code);
        QFETCH(QString, error);
        QFETCH(QString, caption);

        SqliteFile file;
        QVERIFY(file.seedTags({{QStringLiteral("A"), QStringLiteral("ay")},
                               {QStringLiteral("B"), QStringLiteral("bee")}}));
        // The caption stands in for any member that is read: "B" turns it into "bee", while both
        // failing cases leave "kept".
        tag read{code, QStringLiteral("kept")};

        const QSqlError result = kz::dao::fetch_by_id(read);

        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        QCOMPARE(read.m_caption, caption);
    }

    void classWithoutIdHasNoValidId()
    {
        SqliteFile file;
        scrap read{QStringLiteral("kept")};
        // A single object without a registered id fails the id check, while a list of such objects
        // fails with "Empty statement". The text of the error therefore depends on which overload
        // is called.
        QVERIFY(kz::dao::fetch_by_id(read).text().contains(QStringLiteral("Invalid id")));
        QCOMPARE(read.m_text, QStringLiteral("kept"));
    }
};

TVL_TEST_CLASS(FetchByIdTest);

#include "fetch_by_id_test.moc"
