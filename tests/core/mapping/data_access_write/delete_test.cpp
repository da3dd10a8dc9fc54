// Delete by id of one object and of containers, delete all and delete by
// query: rows removed or marked, triggers run, and what a failure leaves
// behind.

#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace write_test;

// Each data row pairs the inputs of a call with the rows, error text and trigger journal expected
// after it. The journal lives in memory, so a rollback that removes rows leaves its entries in
// place.
class DeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void deleteOne_data();
    void deleteOne();
    void deleteContainer_data();
    void deleteContainer();
    void deleteAllAndByQuery_data();
    void deleteAllAndByQuery();
    void softDeleteMarksTheRowsOfAClassWithASoftDeleteColumn();
};

TVL_TEST_CLASS(DeleteTest);

void DeleteTest::deleteOne_data()
{
    // The first four columns are the inputs, the last four what must hold after the call.
    QTest::addColumn<long>("id");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("failingTrigger");
    QTest::addColumn<bool>("callerConnection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("logRows");
    QTest::addColumn<QStringList>("journal");

    const QStringList unchanged{"a:0", "b:0"};
    const QStringList bothTriggers{"beforeDelete a 1", "afterDelete a 1"};
    // One log row is left by the before-delete trigger, and it stays because the call succeeded.
    QTest::newRow("the row of the id goes, with what its triggers wrote")
        << 1L << false << QString() << false << QString() << QStringList{"b:0"} << 1
        << bothTriggers;
    // The triggers run on the object and not on a stored row, so they run for id 5 too, and the
    // log row is kept.
    QTest::newRow("an id without a row deletes nothing and succeeds")
        << 5L << false << QString() << false << QString() << unchanged << 1
        << QStringList{"beforeDelete a 5", "afterDelete a 5"};
    // The refusal comes before the first trigger: no journal entry and no log row.
    QTest::newRow("id 0 is refused")
        << 0L << false << QString() << false << "Invalid id" << unchanged << 0 << QStringList();
    // Id 0 would be refused as well, so the error text tells which of the two checks comes first.
    QTest::newRow("read-only refuses before the id test")
        << 0L << true << QString() << false << "Read-only" << unchanged << 0 << QStringList();
    QTest::newRow("a before-delete trigger's error keeps the row")
        << 1L << false << "beforeDelete" << false << "trigger failed" << unchanged << 0
        << QStringList{"beforeDelete a 1"};
    // The error comes once the row is already gone. The call's own transaction brings the row back
    // and takes the log row away, while the journal keeps both entries.
    QTest::newRow("an after-delete trigger's error undoes the row and the triggers' rows")
        << 1L << false << "afterDelete" << false << "trigger failed" << unchanged << 0
        << bothTriggers;
    // The same failure as in the row above, but the call does not roll back work on a connection
    // it was given: "a" stays deleted and the log row stays written.
    QTest::newRow("with the caller's connection the caller decides what stays")
        << 1L << false << "afterDelete" << true << "trigger failed" << QStringList{"b:0"} << 1
        << bothTriggers;
}

// The before-delete trigger writes a row of "t_log": the delete by id runs in
// a transaction of its own when it is given no connection.
void DeleteTest::deleteOne()
{
    QFETCH(long, id);
    QFETCH(bool, readOnly);
    QFETCH(QString, failingTrigger);
    QFETCH(bool, callerConnection);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(int, logRows);
    QFETCH(QStringList, journal);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    // Triggers are chosen by the object's name, so the object with id 5 runs this one too, because
    // it is also named "a".
    onTrigger(QStringLiteral("beforeDelete"), QStringLiteral("a"), writingLog());
    // Set after the writing action, so that a row that names beforeDelete ends with the failing
    // action in force.
    onTrigger(failingTrigger, QStringLiteral("a"), failing());
    QSqlDatabase connection = callerConnection ? database.connection() : QSqlDatabase();
    item object(id, QStringLiteral("a"));
    // The pointer makes the scope optional and lets reset() end it before the database is checked.
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    const QSqlError result =
        kz::dao::delete_by_id(object, callerConnection ? &connection : nullptr);

    readOnlyScope.reset();
    // The validity test covers the rows that expect success; the text test then tells which
    // refusal was met.
    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(database.rows(QStringLiteral("t_log")), logRows);
    // The qualified name is needed because the local variable journal hides the function.
    QCOMPARE(write_test::journal(), journal);
    // Deleting leaves the id on the object, whether the row is gone or not.
    QCOMPARE(object.m_id, id);
}

void DeleteTest::deleteContainer_data()
{
    QTest::addColumn<bool>("collection");
    QTest::addColumn<QList<long>>("ids");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("destroy");
    QTest::addColumn<bool>("callerConnection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("journal");

    const QList<long> ids{1, 2, 3};
    const QStringList unchanged{"a:0", "b:0", "c:0"};
    const QStringList oneByOne{"beforeDelete a 1", "afterDelete a 1", "beforeDelete b 2",
                               "afterDelete b 2",  "beforeDelete c 3", "afterDelete c 3"};
    // In a batch the before-delete triggers run for all elements ahead of the one statement, so
    // their entries stand together and no after entry follows.
    const QStringList batched{"beforeDelete a 1", "beforeDelete b 2", "beforeDelete c 3"};
    for (const bool collection : {false, true}) {
        const QByteArray kind = collection ? "collection" : "list";
        QTest::addRow("%s one by one: after-delete triggers run", kind.data())
            << collection << ids << false << false << false << QString() << QStringList()
            << oneByOne;
        QTest::addRow("%s batch: one run, no after-delete trigger", kind.data())
            << collection << ids << true << false << false << QString() << QStringList()
            << batched;
    }
    QTest::newRow("destroy removes the rows as delete does")
        << false << ids << false << true << false << QString() << QStringList() << oneByOne;
    // The null stands where "b" would be: its row stays, and the walk goes on to "c".
    QTest::newRow("null elements are skipped")
        << false << QList<long>{1, -100, 3} << false << false << false << QString()
        << QStringList{"b:0"}
        << QStringList{"beforeDelete a 1", "afterDelete a 1", "beforeDelete c 3",
                       "afterDelete c 3"};
    // With nothing left to bind, the batch must still answer success.
    QTest::newRow("a batch of null elements only deletes nothing")
        << false << QList<long>{-100, -100} << true << false << false << QString() << unchanged
        << QStringList();
    // Element 1 is deleted with both its triggers, then id 0 ends the walk before element 3. The
    // call's own transaction restores "a", so only the first two journal entries tell that it was
    // ever removed.
    QTest::newRow("an invalid id ends the walk and undoes the whole call")
        << false << QList<long>{1, 0, 3} << false << false << false << "Invalid id" << unchanged
        << oneByOne.mid(0, 2);
    // Here nothing is rolled back: "a" stays deleted, and "c" remains because the walk ended
    // before it.
    QTest::newRow("an invalid id ends the walk, the caller's connection keeps the rows before")
        << false << QList<long>{1, 0, 3} << false << false << true << "Invalid id"
        << QStringList{"b:0", "c:0"} << oneByOne.mid(0, 2);
    // The caller's connection rules out a rollback by the call, so unchanged rows mean that the
    // statement did not run. The first element's before-delete trigger had already run when id 0
    // was met.
    QTest::newRow("batch: an invalid id runs nothing")
        << false << QList<long>{1, 0, 3} << true << false << true << "Invalid id" << unchanged
        << batched.mid(0, 1);
}

// Element ids of -100 stand for null elements; the names are those stored
// under the ids.
void DeleteTest::deleteContainer()
{
    QFETCH(bool, collection);
    QFETCH(QList<long>, ids);
    QFETCH(bool, batch);
    QFETCH(bool, destroy);
    QFETCH(bool, callerConnection);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QStringList, journal);

    const WriteDatabase database;
    const QStringList stored{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    database.storeItems(stored);
    ItemList list;
    // Ids count from 1 and the list from 0, so id 2 takes stored.at(1), which is "b". The test for
    // id > 0 keeps id 0 from reading position -1.
    for (const long id : ids)
        list.append(id == -100 ? nullptr
                               : std::make_shared<item>(id, id > 0 ? stored.at(id - 1)
                                                                   : QStringLiteral("none")));
    ItemCollection keyed = toCollection(list);
    QSqlDatabase connection = callerConnection ? database.connection() : QSqlDatabase();
    QSqlDatabase *given = callerConnection ? &connection : nullptr;

    QSqlError result;
    // The collection flag is tested first, so destroy has an effect for lists only.
    if (collection)
        result = kz::dao::delete_by_id(keyed, given, batch);
    else if (destroy)
        result = kz::dao::destroy_by_id(list, given, batch);
    else
        result = kz::dao::delete_by_id(list, given, batch);

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(write_test::journal(), journal);
    // Deleting rows takes no element out of the container, null elements included.
    QCOMPARE(list.size(), ids.size());
}

void DeleteTest::deleteAllAndByQuery_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");

    // The delete and destroy forms expect the same rows, because for this class both remove them.
    // The difference shows with a soft-delete column, in the last test.
    QTest::newRow("delete all") << "delete_all" << false << QString() << QStringList();
    QTest::newRow("destroy all") << "destroy_all" << false << QString() << QStringList();
    QTest::newRow("delete by query") << "delete_by_query" << false << QString()
                                     << QStringList{"a:0", "c:0"};
    QTest::newRow("destroy by query") << "destroy_by_query" << false << QString()
                                      << QStringList{"a:0", "c:0"};
    QTest::newRow("read-only refuses") << "delete_all" << true << "Read-only"
                                       << QStringList{"a:0", "b:0", "c:0"};
}

void DeleteTest::deleteAllAndByQuery()
{
    QFETCH(QString, operation);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);
    QFETCH(QStringList, items);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The condition matches the middle one of three rows, so a query that was ignored or turned
    // round would leave other rows than "a:0" and "c:0".
    const kz::KzSqlQuery onlyB =
        kz::KzSqlQuery().where(QStringLiteral("name")).isEqualTo(QStringLiteral("b"));
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    QSqlError result;
    if (operation == QLatin1String("delete_all"))
        result = kz::dao::delete_all<item>();
    else if (operation == QLatin1String("destroy_all"))
        result = kz::dao::destroy_all<item>();
    else if (operation == QLatin1String("delete_by_query"))
        result = kz::dao::delete_by_query<item>(onlyB);
    else
        result = kz::dao::destroy_by_query<item>(onlyB);

    readOnlyScope.reset();
    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    // These forms get a class or a query and no objects, so no delete trigger runs.
    QVERIFY(write_test::journal().isEmpty());
}

void DeleteTest::softDeleteMarksTheRowsOfAClassWithASoftDeleteColumn()
{
    const WriteDatabase database;
    // Plain SQL stores the rows, so the starting state does not depend on the functions under
    // test.
    QVERIFY(database.exec(QStringLiteral(
        "INSERT INTO t_archived (id, name) VALUES (1, 'a'), (2, 'b'), (3, 'c')")));
    // Reads the table directly, so marked rows stay visible: "a" with a deletion time reads "a*",
    // without one "a".
    const QString state = QStringLiteral(
        "SELECT name || (CASE WHEN deleted_at IS NULL THEN '' ELSE '*' END) FROM t_archived "
        "ORDER BY id");

    // Delete marks row 1 and destroy removes row 2, which leaves "a*" and the untouched "c".
    archived first{1, QStringLiteral("a")};
    QVERIFY(!kz::dao::delete_by_id(first).isValid());
    archived second{2, QStringLiteral("b")};
    QVERIFY(!kz::dao::destroy_by_id(second).isValid());
    QCOMPARE(database.column(state), (QVariantList{"a*", "c"}));

    QVERIFY(!kz::dao::delete_all<archived>().isValid());
    QCOMPARE(database.column(state), (QVariantList{"a*", "c*"}));
    // Destroy removes rows that are already marked too: both remaining rows carry a mark at this
    // point, and none is left.
    QVERIFY(!kz::dao::destroy_all<archived>().isValid());
    QCOMPARE(database.rows(QStringLiteral("t_archived")), 0);
}

#include "delete_test.moc"
