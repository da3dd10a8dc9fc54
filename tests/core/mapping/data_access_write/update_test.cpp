// Update of one object and of containers: every column or the listed ones,
// narrowed by a user query, ids checked, triggers run, and what a failure
// leaves behind.

#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace write_test;

class UpdateTest : public QObject
{
    Q_OBJECT

private slots:
    void updateOne_data();
    void updateOne();
    void updateContainer_data();
    void updateContainer();
    void updateContainerBindsTheUserQueryForEveryElement_data();
    void updateContainerBindsTheUserQueryForEveryElement();
    void updateContainerOfAClassWithoutIdBuildsNothing();
};

TVL_TEST_CLASS(UpdateTest);

// An empty narrowToName stands for no user query, an empty failingTrigger for no failing trigger
// and an empty error for success.
void UpdateTest::updateOne_data()
{
    QTest::addColumn<long>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("narrowToName");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("failingTrigger");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("journal");

    // Row 1 is stored as "a:0" and the object carries quantity 7, so the result tells which
    // columns were written: "z:7" both, "a:7" the quantity alone.
    const QStringList unchanged{"a:0", "b:0"};
    const QStringList bothTriggers{"beforeUpdate z 1", "afterUpdate z 1"};
    QTest::newRow("every column")
        << 1L << "z" << QStringList() << QString() << false << QString() << QString()
        << QStringList{"z:7", "b:0"} << bothTriggers;
    QTest::newRow("a first \"*\" means every column")
        << 1L << "z" << QStringList{"*", "quantity"} << QString() << false << QString()
        << QString() << QStringList{"z:7", "b:0"} << bothTriggers;
    QTest::newRow("the listed columns only")
        << 1L << "z" << QStringList{"quantity"} << QString() << false << QString() << QString()
        << QStringList{"a:7", "b:0"} << bothTriggers;
    // No column "colour" is registered for the item. The empty journal shows that the statement is
    // built before the before-update trigger runs.
    QTest::newRow("a refused column list builds no statement")
        << 1L << "z" << QStringList{"colour"} << QString() << false << QString()
        << "Empty statement" << unchanged << QStringList();
    // The condition is tested against the stored name "a", not the new name "z" the object
    // carries.
    QTest::newRow("a user query that matches the row")
        << 1L << "z" << QStringList() << "a" << false << QString() << QString()
        << QStringList{"z:7", "b:0"} << bothTriggers;
    // Row 1 is named "a", so id 1 together with name "b" matches nothing, and an update of zero
    // rows counts as an error.
    QTest::newRow("a user query that excludes the row is an error, no after-update step")
        << 1L << "z" << QStringList() << "b" << false << QString() << "No row updated"
        << unchanged << QStringList{"beforeUpdate z 1"};
    QTest::newRow("an id without a row is an error")
        << 9L << "z" << QStringList() << QString() << false << QString() << "No row updated"
        << unchanged << QStringList{"beforeUpdate z 9"};
    QTest::newRow("an id without a row, the listed columns only: an error")
        << 9L << "z" << QStringList{"quantity"} << QString() << false << QString()
        << "No row updated" << unchanged << QStringList{"beforeUpdate z 9"};
    // The blank name would fail validation too, so getting "Invalid id" fixes the order of the two
    // checks.
    QTest::newRow("id 0 is refused before validation")
        << 0L << " " << QStringList() << QString() << false << QString() << "Invalid id"
        << unchanged << QStringList();
    QTest::newRow("read-only refuses before the id test")
        << 0L << "z" << QStringList() << QString() << true << QString() << "Read-only"
        << unchanged << QStringList();
    QTest::newRow("an invalid object is not written")
        << 1L << " " << QStringList() << QString() << false << QString() << "name is empty"
        << unchanged << QStringList();
    // The journal still has the failing trigger's line because item::trigger() writes it before it
    // runs the action.
    QTest::newRow("a before-update trigger's error stops it before the run")
        << 1L << "z" << QStringList() << QString() << false << "beforeUpdate" << "trigger failed"
        << unchanged << QStringList{"beforeUpdate z 1"};
    // The row was already written when this trigger fails, so the unchanged rows come from a
    // rollback and not from a skipped statement.
    QTest::newRow("an after-update trigger's error undoes the call's own transaction")
        << 1L << "z" << QStringList() << QString() << false << "afterUpdate" << "trigger failed"
        << unchanged << bothTriggers;
}

void UpdateTest::updateOne()
{
    QFETCH(long, id);
    QFETCH(QString, name);
    QFETCH(QStringList, columns);
    QFETCH(QString, narrowToName);
    QFETCH(bool, readOnly);
    QFETCH(QString, failingTrigger);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QStringList, journal);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    // The action is keyed by the object's new name, the one the trigger sees, not by the stored
    // one. With an empty failingTrigger it is filed under a trigger name that item never uses, so
    // it does not run.
    onTrigger(failingTrigger, name, failing());
    const kz::KzSqlQuery query = narrowToName.isEmpty()
                                     ? kz::KzSqlQuery()
                                     : kz::KzSqlQuery().and_(QStringLiteral("name")).isEqualTo(
                                           narrowToName);
    item object(id, name, 7);
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    const QSqlError result = kz::dao::update_by_query(query, object, nullptr, columns);

    readOnlyScope.reset();
    QCOMPARE(result.isValid(), !error.isEmpty());
    // An empty expected error is contained in every text, so the comparison of isValid() above is
    // what catches an unexpected error.
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(write_test::journal(), journal);
}

void UpdateTest::updateContainer_data()
{
    QTest::addColumn<bool>("collection");
    QTest::addColumn<QList<long>>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<bool>("callerConnection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("journal");

    const QList<long> ids{1, 2, 3};
    const QStringList xyz{"x", "y", "z"};
    const QStringList unchanged{"a:0", "b:0", "c:0"};
    const QStringList written{"x:7", "y:7", "z:7"};
    // Each element contributes two neighbouring lines, so mid(0, 2) below keeps just those of x.
    const QStringList oneByOne{"beforeUpdate x 1", "afterUpdate x 1", "beforeUpdate y 2",
                               "afterUpdate y 2",  "beforeUpdate z 3", "afterUpdate z 3"};
    for (const bool collection : {false, true}) {
        const QByteArray kind = collection ? "collection" : "list";
        QTest::addRow("%s one by one: after-update triggers run", kind.data())
            << collection << ids << xyz << false << false << QString() << written << oneByOne;
        QTest::addRow("%s batch: one run, no after-update trigger", kind.data())
            << collection << ids << xyz << true << false << QString() << written
            << QStringList{"beforeUpdate x 1", "beforeUpdate y 2", "beforeUpdate z 3"};
    }
    // The empty name makes itemsWithIds() put a null element at the second place, so its id 0
    // never reaches the id check and row b stays as it was.
    QTest::newRow("null elements are skipped")
        << false << QList<long>{1, 0, 3} << QStringList{"x", "", "z"} << false << false
        << QString() << QStringList{"x:7", "b:0", "z:7"}
        << QStringList{"beforeUpdate x 1", "afterUpdate x 1", "beforeUpdate z 3",
                       "afterUpdate z 3"};
    QTest::newRow("a batch of null elements only writes nothing")
        << false << QList<long>{1, 2} << QStringList{"", ""} << true << false << QString()
        << unchanged << QStringList();
    // The position counts from 0, so [2] is the third element. The empty journal shows that the
    // whole list is validated before the first trigger runs.
    QTest::newRow("an invalid element at position 2 fails validation, nothing is written")
        << false << ids << QStringList{"x", "y", " "} << false << false << "[2]" << unchanged
        << QStringList();
    // Element x was written and its after-update trigger had run before id 0 was met; with no
    // connection given, the call has its own transaction and takes x back.
    QTest::newRow("an invalid id ends the walk and undoes the whole call")
        << false << QList<long>{1, 0, 3} << xyz << false << false << "Invalid id" << unchanged
        << oneByOne.mid(0, 2);
    // Same walk as above, but on a connection the caller passed the call leaves the rollback to
    // the caller, so x:7 stays.
    QTest::newRow("an invalid id ends the walk, the caller's connection keeps the rows before")
        << false << QList<long>{1, 0, 3} << xyz << false << true << "Invalid id"
        << QStringList{"x:7", "b:0", "c:0"} << oneByOne.mid(0, 2);
    // Here y reaches its before-update trigger, since id 9 is valid and the lack of a row shows up
    // only when the statement has run.
    QTest::newRow("an element without a row ends the walk and undoes the whole call")
        << false << QList<long>{1, 9, 3} << xyz << false << false << "No row updated"
        << unchanged << QStringList{"beforeUpdate x 1", "afterUpdate x 1", "beforeUpdate y 9"};
    QTest::newRow("an element without a row, the caller's connection keeps the rows before")
        << true << QList<long>{1, 9, 3} << xyz << false << true << "No row updated"
        << QStringList{"x:7", "b:0", "c:0"}
        << QStringList{"beforeUpdate x 1", "afterUpdate x 1", "beforeUpdate y 9"};
    QTest::newRow("batch: an element without a row undoes the whole call")
        << true << QList<long>{1, 9, 3} << xyz << true << false << "No row updated" << unchanged
        << QStringList{"beforeUpdate x 1", "beforeUpdate y 9", "beforeUpdate z 3"};
    // The elements after it do match rows, so a test of the last element's row count alone would
    // miss the failure.
    QTest::newRow("batch: the first element without a row is found too")
        << false << QList<long>{9, 2, 3} << xyz << true << false << "No row updated"
        << unchanged
        << QStringList{"beforeUpdate x 9", "beforeUpdate y 2", "beforeUpdate z 3"};
    // The caller's connection rules out a rollback by the call, so unchanged rows mean the
    // statement did not run: the walk stopped at id 0, after the trigger of x.
    QTest::newRow("batch: an invalid id runs nothing")
        << false << QList<long>{1, 0, 3} << xyz << true << true << "Invalid id" << unchanged
        << QStringList{"beforeUpdate x 1"};
}

void UpdateTest::updateContainer()
{
    QFETCH(bool, collection);
    QFETCH(QList<long>, ids);
    QFETCH(QStringList, names);
    QFETCH(bool, batch);
    QFETCH(bool, callerConnection);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QStringList, journal);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The pointer given refers to this local object, which therefore has to live until the call is
    // over; null means that the call manages its own transaction.
    QSqlDatabase connection = callerConnection ? database.connection() : QSqlDatabase();
    QSqlDatabase *given = callerConnection ? &connection : nullptr;
    ItemList list = itemsWithIds(ids, names, 7);
    ItemCollection keyed = toCollection(list);

    const QSqlError result = collection ? kz::dao::update(keyed, given, {}, batch)
                                        : kz::dao::update(list, given, {}, batch);

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(write_test::journal(), journal);
}

void UpdateTest::updateContainerBindsTheUserQueryForEveryElement_data()
{
    QTest::addColumn<bool>("batch");
    QTest::addColumn<int>("quantityOfRow2");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");

    for (const bool batch : {false, true}) {
        const char *mode = batch ? "batch" : "one by one";
        QTest::addRow("%s: every row matches, every row written", mode)
            << batch << 0 << QString() << QStringList{"a:7", "b:7", "c:7"};
        // Row 2 holds 9 and fails the condition quantity = 0. Row 1 matches and is due for 7, yet
        // it must read a:0 afterwards.
        QTest::addRow("%s: the query excludes row 2, an error that undoes the call", mode)
            << batch << 9 << "No row updated" << QStringList{"a:0", "b:9", "c:0"};
    }
}

void UpdateTest::updateContainerBindsTheUserQueryForEveryElement()
{
    QFETCH(bool, batch);
    QFETCH(int, quantityOfRow2);
    QFETCH(QString, error);
    QFETCH(QStringList, items);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QVERIFY(database.exec(
        QStringLiteral("UPDATE t_item SET quantity = %1 WHERE id = 2").arg(quantityOfRow2)));
    ItemList list = itemsWithIds({1, 2, 3}, {QStringLiteral("x"), QStringLiteral("y"),
                                             QStringLiteral("z")},
                                 7);
    // The condition reads the same column the update sets. Its 0 has to be bound anew beside each
    // element's 7 and id; a value bound for the first element only, or in the wrong place, would
    // miss rows.
    const kz::KzSqlQuery unsetOnly =
        kz::KzSqlQuery().and_(QStringLiteral("quantity")).isEqualTo(0);

    // Only the quantity is listed, so the stored names a, b and c stay although the objects are
    // called x, y and z.
    const QSqlError result =
        kz::dao::update_by_query(unsetOnly, list, nullptr, {QStringLiteral("quantity")}, batch);

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
}

// The mapping of counter registers a value but no id, so there is nothing to select the row by and
// no statement can be built.
void UpdateTest::updateContainerOfAClassWithoutIdBuildsNothing()
{
    const WriteDatabase database;
    QList<std::shared_ptr<counter>> counters{std::make_shared<counter>()};
    const tvltest::DebugCapture capture;
    const QSqlError result = kz::dao::update(counters);
    QVERIFY2(result.text().contains(QStringLiteral("Empty statement")), qPrintable(result.text()));
    QCOMPARE(capture.count(QStringLiteral("[Kzeron] 'KzSqlQueryBuilder<T>' error : no id registered")),
             1);
}

#include "update_test.moc"
