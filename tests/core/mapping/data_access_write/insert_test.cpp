// Insert of one object and of containers: rows written, ids read back,
// triggers run, and what a failure leaves behind.

#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace write_test;

// Inserts named items and box_state rows through kz::dao::insert and compares what is left in four
// places: the returned error, the stored rows, the ids in the objects and the journal of triggers.
// QTest runs a data-driven method once for each row of its _data partner, and each run makes its
// own WriteDatabase. The trigger to fail is armed before the insert and a read-only scope is
// opened after that, so both are in force when the insert starts. Whether the call is handed a
// connection decides who keeps the rows when a trigger fails.
class InsertTest : public QObject
{
    Q_OBJECT

private slots:
    void insertOne_data();
    void insertOne();
    void insertKeepsAGivenIdAndRefusesItsDuplicate();
    void insertContainer_data();
    void insertContainer();
};

TVL_TEST_CLASS(InsertTest);

void InsertTest::insertOne_data()
{
    // The values streamed into a row must follow the order of these columns, and QTest checks the
    // type of each one as it is added. That is why the ids below are written 0L and 1L: a plain 0
    // is an int and does not match a long column.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("failingTrigger");
    QTest::addColumn<bool>("callerConnection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<long>("id");

    // An entry is the trigger, the object's name and its id at that moment. The id is 0 before the
    // insert and 1 after it, so the new id is already in the object when the after-insert trigger
    // runs.
    const QStringList bothTriggers{"beforeInsert a 0", "afterInsert a 1"};
    QTest::newRow("a new row, its id read back")
        << "a" << false << QString() << false << QString() << QStringList{"a:3"} << bothTriggers
        << 1L;
    // A name of one blank counts as empty. The journal stays empty too, so validation comes before
    // the before-insert trigger.
    QTest::newRow("an invalid object is not written")
        << " " << false << QString() << false << "name is empty" << QStringList()
        << QStringList() << 0L;
    // The name is the same invalid blank as in the row above. Getting "Read-only" instead of "name
    // is empty" is what shows the order of the two checks.
    QTest::newRow("read-only refuses before validation")
        << " " << true << QString() << false << "Read-only" << QStringList() << QStringList()
        << 0L;
    QTest::newRow("a before-insert trigger's error stops it before the run")
        << "a" << false << "beforeInsert" << false << "trigger failed" << QStringList()
        << QStringList{"beforeInsert a 0"} << 0L;
    // The journal still says "afterInsert a 1" while the object ends with id 0: the id was given,
    // seen by the trigger and then taken back together with the row.
    QTest::newRow("an after-insert trigger's error undoes the call's own transaction and the id")
        << "a" << false << "afterInsert" << false << "trigger failed" << QStringList()
        << bothTriggers << 0L;
    QTest::newRow("an after-insert trigger's error leaves the caller's connection its row")
        << "a" << false << "afterInsert" << true << "trigger failed" << QStringList{"a:3"}
        << bothTriggers << 1L;
}

void InsertTest::insertOne()
{
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(QString, failingTrigger);
    QFETCH(bool, callerConnection);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QStringList, journal);
    QFETCH(long, id);

    const WriteDatabase database;
    onTrigger(failingTrigger, name, failing());
    QSqlDatabase connection = callerConnection ? database.connection() : QSqlDatabase();
    item object(0, name, 3);
    // The scope sits in a pointer so that it can end before the checks and not at the end of the
    // method. For rows that are not read-only the pointer is null, and reset() on it does nothing.
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    const QSqlError result = kz::dao::insert(object, callerConnection ? &connection : nullptr);

    readOnlyScope.reset();
    QCOMPARE(result.isValid(), !error.isEmpty());
    // A row that expects success has an empty error text, which every string contains, so this
    // line only tests the failing rows. The line before it has already told success from failure.
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    // The local variable journal hides the function of that name, so the function needs its
    // namespace here.
    QCOMPARE(write_test::journal(), journal);
    QCOMPARE(object.m_id, id);
}

// Covers keys that the caller chooses: a text key, whose second use must fail, and a non-zero
// numeric id, which must be stored as it is.
void InsertTest::insertKeepsAGivenIdAndRefusesItsDuplicate()
{
    const WriteDatabase database;
    box_state box{QStringLiteral("ITEM_7"), 1.5};
    QVERIFY(!kz::dao::insert(box).isValid());
    // The position differs from that of the first box, so a second insert that replaced the row
    // would show as ITEM_7=2.5.
    box_state sameKey{QStringLiteral("ITEM_7"), 2.5};
    QVERIFY(kz::dao::insert(sameKey).isValid());
    QCOMPARE(database.column(QStringLiteral("SELECT key || '=' || pos_x FROM t_box_state")),
             QVariantList{QStringLiteral("ITEM_7=1.5")});

    // The first generated id in these tests is 1, so finding 9 in both the object and the table
    // shows that the given id was used and none was generated.
    item given(9, QStringLiteral("g"));
    QVERIFY(!kz::dao::insert(given).isValid());
    QCOMPARE(given.m_id, 9L);
    QCOMPARE(database.column(QStringLiteral("SELECT id FROM t_item")), QVariantList{9});
}

void InsertTest::insertContainer_data()
{
    QTest::addColumn<bool>("collection");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("failingTrigger");
    QTest::addColumn<bool>("callerConnection");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<long>>("ids");
    QTest::addColumn<QStringList>("journal");

    const QStringList abc{"a", "b", "c"};
    const QStringList stored{"a:0", "b:0", "c:0"};
    // Each element finishes both triggers before the next one starts, with the ids 1, 2 and 3
    // given in turn. In the batched list below, the before-insert triggers of all three elements
    // come first.
    const QStringList oneByOne{"beforeInsert a 0", "afterInsert a 1", "beforeInsert b 0",
                               "afterInsert b 2",  "beforeInsert c 0", "afterInsert c 3"};
    const QStringList batched{"beforeInsert a 0", "beforeInsert b 0", "beforeInsert c 0"};
    for (const bool collection : {false, true}) {
        const QByteArray kind = collection ? "collection" : "list";
        QTest::addRow("%s one by one: ids read back, after-insert triggers run", kind.data())
            << collection << abc << false << QString() << false << QString() << stored
            << QList<long>{1, 2, 3} << oneByOne;
        QTest::addRow("%s batch: one run, no id read-back, no after-insert trigger", kind.data())
            << collection << abc << true << QString() << false << QString() << stored
            << QList<long>{0, 0, 0} << batched;
        // An empty name stands for a null element. Its place in the expected ids is 0 and it uses
        // up no id: the names "", "a", "", "b" give 0, 1, 0, 2.
        QTest::addRow("%s: null elements are skipped", kind.data())
            << collection << QStringList{"", "a", "", "b"} << false << QString() << false
            << QString() << QStringList{"a:0", "b:0"} << QList<long>{0, 1, 0, 2}
            << QStringList{"beforeInsert a 0", "afterInsert a 1", "beforeInsert b 0",
                           "afterInsert b 2"};
    }
    QTest::newRow("a batch of null elements only writes nothing")
        << false << QStringList{"", ""} << true << QString() << false << QString() << QStringList()
        << QList<long>{0, 0} << QStringList();
    // The position counts null elements: "a" is 0, the null is 1 and the blank name is 2. The
    // empty journal shows that the whole container is validated before the trigger of "a" runs.
    QTest::newRow("an invalid element at position 2 fails validation, nothing is written")
        << false << QStringList{"a", "", " ", "d"} << false << QString() << false << "[2]"
        << QStringList() << QList<long>{0, 0, 0, 0} << QStringList();
    // The failing trigger belongs to "b", so the first four entries are a's pair and b's pair, and
    // "c" is never started. The ids 1 and 2 that were given on the way return to 0.
    QTest::newRow("the first failure undoes the whole call and the ids it gave")
        << false << abc << false << "afterInsert" << false << "trigger failed" << QStringList()
        << QList<long>{0, 0, 0} << oneByOne.mid(0, 4);
    QTest::newRow("with the caller's connection the rows before the failure stay")
        << false << abc << false << "afterInsert" << true << "trigger failed"
        << QStringList{"a:0", "b:0"} << QList<long>{1, 2, 0} << oneByOne.mid(0, 4);
    QTest::newRow("batch: a before-insert failure runs nothing")
        << false << abc << true << "beforeInsert" << false << "trigger failed" << QStringList()
        << QList<long>{0, 0, 0} << batched.mid(0, 2);
}

void InsertTest::insertContainer()
{
    QFETCH(bool, collection);
    QFETCH(QStringList, names);
    QFETCH(bool, batch);
    QFETCH(QString, failingTrigger);
    QFETCH(bool, callerConnection);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QList<long>, ids);
    QFETCH(QStringList, journal);

    const WriteDatabase database;
    onTrigger(failingTrigger, QStringLiteral("b"), failing());
    QSqlDatabase connection = database.connection();
    QSqlDatabase *given = callerConnection ? &connection : nullptr;
    ItemList list = itemList(names);
    // The ids are read from list even when keyed was inserted, so keyed has to hold the same
    // objects as list and not copies of them.
    ItemCollection keyed = toCollection(list);

    const QSqlError result = collection ? kz::dao::insert(keyed, given, batch)
                                        : kz::dao::insert(list, given, batch);

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(idsOf(list), ids);
    QCOMPARE(write_test::journal(), journal);
}

#include "insert_test.moc"
