// The frame of the writes with relations, on a class without relation
// members: the order of the checks, what is written, one transaction per
// call from outside, null elements, and the session's update.

#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "support/test_registry.h"

#include <QtTest>

#include <memory>

using namespace write_test;

namespace {

// A name that the item class does not have as a relation. Rows that pass it together with a second
// mistake show the order of the checks: if the other error comes back, that check ran before the
// names were looked at.
const QStringList kUnknown{QStringLiteral("no_such_relation")};

// Runs a write with relations ("insert", "update" or "save") on one object or
// on a container.
template <class T>
QSqlError write(const QString &operation, const QStringList &relations, T &target,
                QSqlDatabase *database = nullptr)
{
    // T is either a single item or a container, and overload resolution picks the matching kz::dao
    // function.
    if (operation == QLatin1String("insert"))
        return kz::dao::insert_with_relation(relations, target, database);
    if (operation == QLatin1String("update"))
        return kz::dao::update_with_relation(relations, target, database);
    // Any operation other than "insert" and "update" ends up here, so a misspelt name in a data
    // row would run as a save.
    return kz::dao::save_with_relation(relations, target, database);
}

// Notes in the journal, at each write trigger of the named item, whether a
// transaction runs on the connection.
void journalTransaction(const QString &trigger, const QString &name)
{
    // The handler runs inside the write, on the connection that the write itself uses, so the
    // entry tells the state at that moment and not before or after the call. Both texts contain
    // "transaction", which is what the test filters the journal by.
    onTrigger(trigger, name, [](kz::dao::detail::JzDao_Helper &helper, item &) {
        write_test::journal().append(kz::KzTransactionScope::isInTransaction(helper.database())
                             ? QStringLiteral("in transaction")
                             : QStringLiteral("no transaction"));
    });
}

} // namespace

// Qt Test runs each slot that has a _data partner once per row of that partner, and QFETCH reads
// the columns by name and type. A column renamed or retyped in one of the two must be changed in
// the other as well.
class RelationWriteFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void writeOne_data();
    void writeOne();
    void oneCallFromOutsideIsOneTransaction_data();
    void oneCallFromOutsideIsOneTransaction();
    void writeContainer_data();
    void writeContainer();
    void aGivenConnectionKeepsWhatWasWrittenBeforeTheFailure();
    void sessionUpdate_data();
    void sessionUpdate();
    void sessionUpdateRunsInAFailedSessionAndFailsIt();
};

TVL_TEST_CLASS(RelationWriteFrameTest);

// Each row runs against two stored items, a with id 1 and b with id 2, both with quantity 0. The
// written object has quantity 4, so in the name:quantity texts a ":4" marks a row that the write
// touched.
void RelationWriteFrameTest::writeOne_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<long>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("relations");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<long>("idAfter");

    const QStringList none;
    // The expected content wherever a write must leave the table as it was.
    const QStringList stored{"a:0", "b:0"};
    // Ids 1 and 2 are taken by a and b, so the new row gets 3, and the caller's object must carry
    // that id afterwards.
    QTest::newRow("insert: a new row and its id")
        << "insert" << 0L << "n" << none << false << QString()
        << QStringList{"a:0", "b:0", "n:4"} << 3L;
    QTest::newRow("insert: an unknown relation name writes nothing")
        << "insert" << 0L << "n" << kUnknown << false << "Invalid relation" << stored << 0L;
    QTest::newRow("insert: read-only is refused before the names are looked at")
        << "insert" << 0L << "n" << kUnknown << true << "Read-only" << stored << 0L;
    // The name is a single blank, which counts as empty. The object keeps id 0, since no row was
    // made for it.
    QTest::newRow("insert: an invalid object is refused by its own insert")
        << "insert" << 0L << " " << none << false << "name is empty" << stored << 0L;
    // "*" is accepted for a class without relation members, where an unknown name is an error.
    // Name and quantity both change, from b:0 to z:4.
    QTest::newRow("update: the row in every column")
        << "update" << 2L << "z" << QStringList{"*"} << false << QString()
        << QStringList{"a:0", "z:4"} << 2L;
    QTest::newRow("update: an invalid id is refused before the names")
        << "update" << 0L << "z" << kUnknown << false << "Invalid id" << stored << 0L;
    // Together with the row above, this fixes the order for update: read-only first, then the id,
    // then the relation names.
    QTest::newRow("update: read-only is refused before the id")
        << "update" << 0L << "z" << kUnknown << true << "Read-only" << stored << 0L;
    QTest::newRow("update: an unknown relation name writes nothing")
        << "update" << 1L << "z" << kUnknown << false << "Invalid relation" << stored << 1L;
    QTest::newRow("save: a stored object is updated")
        << "save" << 1L << "z" << none << false << QString() << QStringList{"z:4", "b:0"} << 1L;
    // The given id 7 is kept and not replaced by the next free one, which would be 3.
    QTest::newRow("save: a valid id without a row is inserted")
        << "save" << 7L << "n" << none << false << QString()
        << QStringList{"a:0", "b:0", "n:4"} << 7L;
    QTest::newRow("save: id 0 is inserted and gets its id")
        << "save" << 0L << "n" << none << false << QString()
        << QStringList{"a:0", "b:0", "n:4"} << 3L;
    QTest::newRow("save: an unknown relation name writes nothing")
        << "save" << 1L << "z" << kUnknown << false << "Invalid relation" << stored << 1L;
    QTest::newRow("save: read-only is refused by the write")
        << "save" << 1L << "z" << none << true << "Read-only" << stored << 1L;
}

void RelationWriteFrameTest::writeOne()
{
    QFETCH(QString, operation);
    QFETCH(long, id);
    QFETCH(QString, name);
    QFETCH(QStringList, relations);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);
    QFETCH(QStringList, items);
    QFETCH(long, idAfter);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    item object(id, name, 4);
    // Read-only starts after the fixture has stored its rows, so it bears on the tested write
    // alone.
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    const QSqlError result = write(operation, relations, object);

    readOnlyScope.reset();
    // An empty error column means that the write must succeed. The text check below then matches
    // any text, so this line is the one that tells success from failure.
    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
    QCOMPARE(object.m_id, idAfter);
}

void RelationWriteFrameTest::oneCallFromOutsideIsOneTransaction_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<long>("id");
    QTest::addColumn<bool>("callerConnection");
    QTest::addColumn<QString>("seen");

    // Three operations, each with and without the caller's connection, give six rows.
    for (const QString &operation : {QStringLiteral("insert"), QStringLiteral("update"),
                                     QStringLiteral("save")}) {
        // Insert starts from a new object. Update and save get id 1, the stored a, so save takes
        // its update path here.
        const long id = operation == QLatin1String("insert") ? 0 : 1;
        QTest::newRow(qPrintable(operation + " without a database: the call's own transaction"))
            << operation << id << false << "in transaction";
        QTest::newRow(qPrintable(operation + " on the caller's connection: none begun"))
            << operation << id << true << "no transaction";
    }
}

void RelationWriteFrameTest::oneCallFromOutsideIsOneTransaction()
{
    QFETCH(QString, operation);
    QFETCH(long, id);
    QFETCH(bool, callerConnection);
    QFETCH(QString, seen);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a")});
    // The trigger follows the path chosen by the id: save with id 1 updates, so it is seen at
    // beforeUpdate. The object and the list element are both named n, so one handler serves both
    // writes.
    journalTransaction(id ? QStringLiteral("beforeUpdate") : QStringLiteral("beforeInsert"),
                       QStringLiteral("n"));
    QSqlDatabase connection = database.connection();
    item object(id, QStringLiteral("n"), 4);
    ItemList list{std::make_shared<item>(id, QStringLiteral("n"), 4)};

    // The same write goes once through the single-object overload and once through the list
    // overload. Each must add one entry to the journal.
    QVERIFY(!write(operation, {}, object, callerConnection ? &connection : nullptr).isValid());
    QVERIFY(!write(operation, {}, list, callerConnection ? &connection : nullptr)
                 .isValid());

    QCOMPARE(write_test::journal().filter(QStringLiteral("transaction")), (QStringList{seen, seen}));
    // Whoever began a transaction, none may be left open on the connection after the calls.
    QVERIFY(!kz::KzTransactionScope::isInTransaction(connection));
}

// Ids and names are paired by position. In these rows the entry with an empty name is the null
// element, while " " is a real item that fails its own check.
void RelationWriteFrameTest::writeContainer_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("collection");
    QTest::addColumn<QList<long>>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("relations");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");

    const QStringList stored{"a:0", "b:0"};
    for (const bool collection : {false, true}) {
        const char *kind = collection ? "collection" : "list";
        // Read-only and an unknown name are both set, yet success is expected: an empty container
        // returns before either check.
        QTest::addRow("%s: empty, done without looking at the names", kind)
            << "insert" << collection << QList<long>() << QStringList() << kUnknown << true
            << QString() << stored;
        QTest::addRow("%s: only null elements, the names are still checked", kind)
            << "save" << collection << QList<long>{0} << QStringList{""} << kUnknown << false
            << "Invalid relation" << stored;
        QTest::addRow("%s: insert skips a null element", kind)
            << "insert" << collection << QList<long>{0, 0, 0} << QStringList{"x", "", "z"}
            << QStringList() << false << QString() << QStringList{"a:0", "b:0", "x:4", "z:4"};
        QTest::addRow("%s: update skips a null element", kind)
            << "update" << collection << QList<long>{1, 0, 2} << QStringList{"x", "", "z"}
            << QStringList() << false << QString() << QStringList{"x:4", "z:4"};
        // x is inserted first but listed last, because it gets id 3 while z overwrites row 2.
        QTest::addRow("%s: save skips a null element, later ones are saved", kind)
            << "save" << collection << QList<long>{0, 0, 2} << QStringList{"", "x", "z"}
            << QStringList() << false << QString() << QStringList{"a:0", "z:4", "x:4"};
    }
    QTest::newRow("insert: the second of three fails, the call's transaction undoes the first")
        << "insert" << false << QList<long>{0, 0, 0} << QStringList{"x", " ", "z"}
        << QStringList() << false << "name is empty" << stored;
    // Here the second element has a name, so it is a real object, and its id 0 is an error instead
    // of being skipped.
    QTest::newRow("update: an invalid id second, the call's transaction undoes the first")
        << "update" << false << QList<long>{1, 0, 2} << QStringList{"x", "y", "z"}
        << QStringList() << false << "Invalid id" << stored;
    // The first element updates a to x:4 before the blank name fails, so the rollback must restore
    // a changed row and not just remove a new one.
    QTest::newRow("save: the second of three fails, the call's transaction undoes the first")
        << "save" << true << QList<long>{1, 0, 0} << QStringList{"x", " ", "z"}
        << QStringList() << false << "name is empty" << stored;
    QTest::newRow("update: read-only writes nothing")
        << "update" << false << QList<long>{1} << QStringList{"x"} << QStringList() << true
        << "Read-only" << stored;
}

void RelationWriteFrameTest::writeContainer()
{
    QFETCH(QString, operation);
    QFETCH(bool, collection);
    QFETCH(QList<long>, ids);
    QFETCH(QStringList, names);
    QFETCH(QStringList, relations);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);
    QFETCH(QStringList, items);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    ItemList list = itemsWithIds(ids, names, 4);
    ItemCollection keyed = toCollection(list);
    auto readOnlyScope = readOnly ? std::make_unique<ReadOnlyScope>() : nullptr;

    const QSqlError result = collection ? write(operation, relations, keyed)
                                        : write(operation, relations, list);

    readOnlyScope.reset();
    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(database.items(), items);
}

// On a connection that the caller gives, the call begins no transaction: the
// caller's own transaction holds the elements written before the failure, and
// the caller decides their fate.
void RelationWriteFrameTest::aGivenConnectionKeepsWhatWasWrittenBeforeTheFailure()
{
    const WriteDatabase database;
    QSqlDatabase connection = database.connection();
    ItemList list{std::make_shared<item>(0, QStringLiteral("x"), 4),
                  std::make_shared<item>(0, QStringLiteral(" "), 4),
                  std::make_shared<item>(0, QStringLiteral("z"), 4)};
    QVERIFY(connection.transaction());

    // x is written, the blank name fails, and z is not reached.
    QVERIFY(kz::dao::insert_with_relation({}, list, &connection).isValid());

    QCOMPARE(database.items(), QStringList{"x:4"});
    QVERIFY(connection.commit());
    // The same content after the commit shows that the failed call did not undo x.
    QCOMPARE(database.items(), QStringList{"x:4"});
    // x got id 1 in the empty table. The failed item and the one after it keep 0.
    QCOMPARE(idsOf(list), (QList<long>{1, 0, 0}));
}

// Each row updates the object with id 1, name z and quantity 9 over the stored a:0.
void RelationWriteFrameTest::sessionUpdate_data()
{
    QTest::addColumn<QStringList>("relations");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("narrowToName");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("items");

    // The quantity becomes 9, but the name stays a although the object says z.
    QTest::newRow("without relations: the listed columns only")
        << QStringList() << QStringList{"quantity"} << QString() << QString()
        << QStringList{"a:9", "b:0"};
    QTest::newRow("with relations: every column, the list ignored")
        << QStringList{"*"} << QStringList{"quantity"} << QString() << QString()
        << QStringList{"z:9", "b:0"};
    // The row must match both id 1 and the name b, but row 1 is named a.
    QTest::newRow("the user query narrows the row: no match, an error, nothing written")
        << QStringList() << QStringList() << "b" << "No row updated"
        << QStringList{"a:0", "b:0"};
    // The condition is compared with the stored name a, not with the new name z that the update
    // writes.
    QTest::newRow("the user query with relations: a match is written")
        << QStringList{"*"} << QStringList() << "a" << QString() << QStringList{"z:9", "b:0"};
}

void RelationWriteFrameTest::sessionUpdate()
{
    QFETCH(QStringList, relations);
    QFETCH(QStringList, columns);
    QFETCH(QString, narrowToName);
    QFETCH(QString, error);
    QFETCH(QStringList, items);

    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    const kz::KzSqlQuery query =
        narrowToName.isEmpty()
            ? kz::KzSqlQuery()
            : kz::KzSqlQuery().and_(QStringLiteral("name")).isEqualTo(narrowToName);
    item object(1, QStringLiteral("z"), 9);
    {
        // The inner block ends the session before the table is read below, so the items are what
        // the session left behind.
        kz::KzSession session;
        const QSqlError result = session.update(object, query, columns, relations);
        QCOMPARE(result.isValid(), !error.isEmpty());
        QVERIFY2(result.text().contains(error), qPrintable(result.text()));
        // A failed update also makes the session invalid, in addition to returning its error.
        QCOMPARE(session.isValid(), error.isEmpty());
    }
    QCOMPARE(database.items(), items);
}

// An update asked of a session that already failed still runs; its own
// failure is added to the session and returned, and the session's end rolls
// back everything written in it.
void RelationWriteFrameTest::sessionUpdateRunsInAFailedSessionAndFailsIt()
{
    const WriteDatabase database;
    database.storeItems({QStringLiteral("a"), QStringLiteral("b")});
    item first(1, QStringLiteral("x"), 5);
    item invalid(2, QStringLiteral(" "), 5);
    item last(2, QStringLiteral("y"), 5);
    {
        kz::KzSession session;
        QVERIFY(!session.update(first).isValid());
        QVERIFY(session.isValid());
        // The relations argument sends this update through the write with relations, whose failure
        // must reach the session too.
        const QSqlError failure = session.update(invalid, kz::KzSqlQuery(), {}, {"*"});
        QVERIFY(failure.text().contains(QStringLiteral("name is empty")));
        QVERIFY(!session.isValid());
        QCOMPARE(session.lastError().text(), failure.text());
        // The return value tells the outcome of this call alone, so it is no error even though the
        // session has failed.
        QVERIFY(!session.update(last).isValid());
        // The journal entry proves that the update really ran, and was not merely skipped and
        // reported as a success.
        QCOMPARE(write_test::journal().filter(QStringLiteral("afterUpdate y")).count(), 1);
        // The later success neither adds an error nor clears the earlier one.
        QCOMPARE(session.allErrors().count(), 1);
    }
    // Both successful updates, a to x and b to y, are gone again.
    QCOMPARE(database.items(), (QStringList{"a:0", "b:0"}));
}

#include "relation_write_frame_test.moc"
