// Save of one object and of containers: insert or update decided with at most
// one existence query per object, and what a failure leaves behind.

#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QSqlQuery>
#include <QtTest>

#include <memory>

using namespace write_test;

namespace {

// How many statements of each operation the trace shows, as
// "exist:n insert:n update:n".
QString statementsTraced(const tvltest::DebugCapture &capture)
{
    // The space and bracket after the operation name belong to the pattern, so a trace line is
    // counted when it holds, for example, "[Kzeron] insert (". The three counts come out in a
    // fixed order, because the data rows compare the whole string.
    QStringList counts;
    for (const char *context : {"exist", "insert", "update"})
        counts.append(QLatin1String(context) + QLatin1Char(':')
                      + QString::number(capture.count(QStringLiteral("[Kzeron] ")
                                                      + QLatin1String(context)
                                                      + QStringLiteral(" ("))));
    return counts.join(QLatin1Char(' '));
}

} // namespace

// Each test body builds its own WriteDatabase, so expected ids can be written as constants: the
// first stored item has id 1. Qt Test pairs saveOne and saveContainer with their _data functions
// by name and runs them once per row.
class SaveTest : public QObject
{
    Q_OBJECT

private slots:
    void saveOne_data();
    void saveOne();
    void savingTwiceInsertsThenUpdates();
    void aRowThatAppearsAfterTheExistenceTestIsNotDuplicated();
    void saveContainer_data();
    void saveContainer();
    void saveTextKeyedCollection();
};

TVL_TEST_CLASS(SaveTest);

// Each row starts from a table that holds only item a with id 1 and quantity 0, and saves one
// object of quantity 4. The expected items are "name:quantity" in id order.
void SaveTest::saveOne_data()
{
    QTest::addColumn<long>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("readOnly");
    // Empty means that the save has to succeed; otherwise this is a fragment that the error text
    // must contain.
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("statements");
    QTest::addColumn<long>("idAfter");

    // Id 0 marks an object without a row, so there is nothing to look up. Item a holds id 1, hence
    // the new row's id 2 is written back to the object.
    QTest::newRow("id 0 is inserted without an existence query")
        << 0L << "n" << false << QString() << QStringList{"a:0", "n:4"}
        << "exist:0 insert:1 update:0" << 2L;
    QTest::newRow("a valid id whose row exists is updated")
        << 1L << "z" << false << QString() << QStringList{"z:4"} << "exist:1 insert:0 update:1"
        << 1L;
    QTest::newRow("a valid id without a row is inserted")
        << 5L << "n" << false << QString() << QStringList{"a:0", "n:4"}
        << "exist:1 insert:1 update:0" << 5L;
    // Only 0 stands for "no id yet". The id -1 is looked up, not found and kept for the insert,
    // and its row sorts before a, whose id is 1.
    QTest::newRow("a negative id is valid")
        << -1L << "n" << false << QString() << QStringList{"n:4", "a:0"}
        << "exist:1 insert:1 update:0" << -1L;
    // The existence query only reads and still runs; the refusal comes before an update statement
    // is traced.
    QTest::newRow("read-only: the update refuses")
        << 1L << "z" << true << "Read-only" << QStringList{"a:0"} << "exist:1 insert:0 update:0"
        << 1L;
    // The name is one blank, not an empty string. The object is refused before any statement is
    // traced, and its id stays 0.
    QTest::newRow("an invalid object: the insert refuses")
        << 0L << " " << false << "name is empty" << QStringList{"a:0"}
        << "exist:0 insert:0 update:0" << 0L;
}

void SaveTest::saveOne()
{
    QFETCH(long, id);
    QFETCH(QString, name);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QString, statements);
    QFETCH(long, idAfter);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a")});
    item object(id, name, 4);
    QSqlError result;
    {
        // The pointer stays null for rows that are not read-only. All three scopes end with this
        // block, so the queries that check the table afterwards are neither traced nor run under
        // the read-only scope; the counts must therefore be taken inside it.
        auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;
        const TraceScope trace;
        const tvltest::DebugCapture capture;
        result = kz::dao::save(object);
        QCOMPARE(statementsTraced(capture), statements);
    }
    // Success is checked here: on a row without an expected error the next check holds for any
    // text, since every string contains the empty one.
    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(object.m_id, idAfter);
}

// The first save writes id 1 back into the object, and that id is what sends the second save down
// the update road. The journal shows it: the id is 0 before the insert and 1 from afterInsert on.
void SaveTest::savingTwiceInsertsThenUpdates()
{
    const WriteDatabase database;
    item object(0, QStringLiteral("n"), 1);
    QVERIFY(!kz::dao::save(object).isValid());
    object.m_quantity = 2;
    QVERIFY(!kz::dao::save(object).isValid());
    QCOMPARE(database.items(), QStringList{"n:2"});
    QCOMPARE(write_test::journal(),
             (QStringList{"beforeInsert n 0", "afterInsert n 1", "beforeUpdate n 1",
                          "afterUpdate n 1"}));

    // A text key is set by the caller before the first save, so no number is written back here.
    // One row with 2.0 at the end proves that the second save changed the first one's row.
    box_state box{QStringLiteral("ITEM_3"), 1.0};
    QVERIFY(!kz::dao::save(box).isValid());
    box.m_posX = 2.0;
    QVERIFY(!kz::dao::save(box).isValid());
    QCOMPARE(database.column(QStringLiteral("SELECT key || '=' || pos_x FROM t_box_state")),
             QVariantList{QStringLiteral("ITEM_3=2.0")});
}

// The generated table declares the id its primary key: a save that finds no
// row and takes the insert road fails when the row has appeared meanwhile,
// instead of writing a second row of that id.
void SaveTest::aRowThatAppearsAfterTheExistenceTestIsNotDuplicated()
{
    const WriteDatabase database;
    // The trigger runs between the existence test, which found no row 7, and the insert statement.
    // Storing row 7 at this point produces the race without a second thread.
    onTrigger(QStringLiteral("beforeInsert"), QStringLiteral("r"),
              [](kz::dao::detail::JzDao_Helper &helper, item &) {
                  QSqlQuery other(helper.database());
                  other.exec(QStringLiteral(
                      "INSERT INTO t_item (id, name, quantity) VALUES (7, 'other', 0)"));
              });
    QSqlDatabase connection = database.connection();
    item object(7, QStringLiteral("r"), 4);

    const QSqlError result = kz::dao::save(object, &connection);

    QVERIFY(result.isValid());
    // The row stored by the trigger remains as it was: neither the name r nor the quantity 4 has
    // reached it.
    QCOMPARE(database.items(), QStringList{"other:0"});
}

// The table starts with a (id 1) and b (id 2), both of quantity 0. The ids and names lists run in
// parallel, and an empty name stands for a null element whose id is ignored.
void SaveTest::saveContainer_data()
{
    QTest::addColumn<bool>("collection");
    QTest::addColumn<QList<long>>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("journal");

    // Traced through: y has id 2 and replaces b, the second element is null, n has id 0 and gets
    // the next id 3, and m finds no row 9 and is inserted under that id. In id order this gives a,
    // y, n, m.
    const QList<long> ids{2, 0, 0, 9};
    const QStringList names{"y", "", "n", "m"};
    const QStringList saved{"a:0", "y:4", "n:4", "m:4"};
    const QStringList journal{"beforeUpdate y 2", "afterUpdate y 2", "beforeInsert n 0",
                              "afterInsert n 3",  "beforeInsert m 9", "afterInsert m 9"};
    QTest::newRow("list: update or insert each, null elements skipped")
        << false << ids << names << false << QString() << saved << journal;
    QTest::newRow("collection: update or insert each, null elements skipped")
        << true << ids << names << false << QString() << saved << journal;
    QTest::newRow("a null element first: the others are still saved")
        << false << QList<long>{0, 1} << QStringList{"", "x"} << false << QString()
        << QStringList{"x:4", "b:0"} << QStringList{"beforeUpdate x 1", "afterUpdate x 1"};
    // The update of x succeeds before the blank name is refused, so its triggers stay in the
    // journal although its row is rolled back to a:0. No entry for n shows that the walk stopped.
    QTest::newRow("the first failure ends the walk and undoes the whole call")
        << false << QList<long>{1, 0, 0} << QStringList{"x", " ", "n"} << false
        << "name is empty" << QStringList{"a:0", "b:0"}
        << QStringList{"beforeUpdate x 1", "afterUpdate x 1"};
    // The first element would be an update, and the empty journal shows that it is refused before
    // beforeUpdate runs.
    QTest::newRow("read-only: the first write refuses")
        << false << ids << names << true << "Read-only" << QStringList{"a:0", "b:0"}
        << QStringList();
}

void SaveTest::saveContainer()
{
    QFETCH(bool, collection);
    QFETCH(QList<long>, ids);
    QFETCH(QStringList, names);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(QStringList, journal);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    ItemList list;
    // Only a truly empty name becomes null; " " still makes an item, which the failure row needs
    // in order to reach the name check.
    for (qsizetype i = 0; i < ids.size(); ++i)
        list.append(names.at(i).isEmpty() ? nullptr
                                          : std::make_shared<item>(ids.at(i), names.at(i), 4));
    ItemCollection keyed = toCollection(list);
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    const QSqlError result = collection ? kz::dao::save(keyed) : kz::dao::save(list);

    // Ends the read-only state before the table is read back for the comparisons.
    readOnlyScope.reset();
    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(write_test::journal(), journal);
}

// One element of each kind under a text key: ITEM_1 has a row and goes from 1.0 to 5.0, ITEM_2 is
// null and leaves no row, ITEM_3 has none and is inserted.
void SaveTest::saveTextKeyedCollection()
{
    const WriteDatabase database;
    // Written by plain SQL, so the row exists without any earlier save. The values are positional
    // and rely on the column order key, pos_x.
    QVERIFY(database.exec(QStringLiteral("INSERT INTO t_box_state VALUES ('ITEM_1', 1.0)")));
    BoxCollection boxes;
    boxes.insert(QStringLiteral("ITEM_1"), std::make_shared<box_state>(box_state{"ITEM_1", 5.0}));
    boxes.insert(QStringLiteral("ITEM_2"), nullptr);
    boxes.insert(QStringLiteral("ITEM_3"), std::make_shared<box_state>(box_state{"ITEM_3", 6.0}));

    const QSqlError result = kz::dao::save(boxes);

    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    QCOMPARE(database.column(
                 QStringLiteral("SELECT key || '=' || pos_x FROM t_box_state ORDER BY key")),
             (QVariantList{QStringLiteral("ITEM_1=5.0"), QStringLiteral("ITEM_3=6.0")}));
}

#include "save_test.moc"
