// Reading through the persistable list and collection: fetch all, by query
// and by id, the existence test, the counts and custom statements.

#include "core/mapping/persistable/persistable_fixtures.h"
#include "support/test_registry.h"

#include <QSqlError>
#include <QtTest>

using namespace persistable_test;

namespace {

// Stored in this order the labels get the ids 1, 2 and 3, which is why the expected rows read
// "1:a", "2:b" and "3:c".
const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

// The user query of a case; ":label" is bound to "b".
kz::KzSqlQuery queryOf(const QString &text)
{
    kz::KzSqlQuery query(text);
    // The value is bound only when the text has the placeholder, so the same helper serves queries
    // without parameters. With "WHERE label <> :label" the binding leaves the rows a and c out of
    // three.
    if (text.contains(QStringLiteral(":label")))
        query.bind(QStringLiteral(":label"), QStringLiteral("b"));
    return query;
}

} // namespace

// Each case stores known rows in a fresh database, fills a container with recognisable old
// elements, runs one operation and compares the error, the elements and often the keys. The old
// elements show whether an operation replaces the content, as the fetches by query do, or
// refreshes it in place, as the fetch by id does.
class PersistableReadTest : public QObject
{
    Q_OBJECT

private slots:
    void fetchAllAndByQuery_data();
    void fetchAllAndByQuery();
    void aFailingHookKeepsTheRowsBeforeIt();
    void fetchWithRelations_data();
    void fetchWithRelations();
    void fetchById_data();
    void fetchById();
    void exist_data();
    void exist();
    void count_data();
    void count();
    void customQuery_data();
    void customQuery();
};

TVL_TEST_CLASS(PersistableReadTest);

void PersistableReadTest::fetchAllAndByQuery_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QString>("error");

    const QStringList all{"1:a", "2:b", "3:c"};
    addBothKinds(QStringLiteral("fetch all replaces the elements with every row"), QString(),
                 QStringList(), all, QString());
    addBothKinds(QStringLiteral("\"*\" first reads every member"), QString(),
                 QStringList{"*", "label"}, all, QString());
    // The labels come back empty, which shows that the elements are new ones and that label was
    // not read.
    addBothKinds(QStringLiteral("a column list reads only its columns"), QString(),
                 QStringList{"id"}, QStringList{"1:", "2:", "3:"}, QString());
    // Even without a statement the old element is removed: the container is emptied before the
    // error is known, so a caller cannot count on its former content after a failure.
    addBothKinds(QStringLiteral("an unknown column: no statement, and the container empty"),
                 QString(), QStringList{"nope"}, QStringList(), QStringLiteral("Empty statement"));
    addBothKinds(QStringLiteral("by query: the rows the query selects"),
                 QStringLiteral("WHERE label <> :label"), QStringList(),
                 QStringList{"1:a", "3:c"}, QString());
    addBothKinds(QStringLiteral("by query selecting no row: success, and the container empty"),
                 QStringLiteral("WHERE id > 10"), QStringList(), QStringList(), QString());
    // The column does not exist, so the database itself refuses the statement. This differs from
    // an unknown name in the column list, which fails before any statement.
    addBothKinds(QStringLiteral("by a query that fails: its error, and the container empty"),
                 QStringLiteral("WHERE nope = 1"), QStringList(), QStringList(),
                 QStringLiteral("Unable to execute"));
}

// The rows always go into the container the operation runs on: the one given
// as argument is left alone.
void PersistableReadTest::fetchAllAndByQuery()
{
    QFETCH(bool, asList);
    QFETCH(QString, query);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, shelves);
    QFETCH(QString, error);

    const PersistableDatabase database;
    database.storeShelves(abc);
    const auto fetched = newShelves(asList);
    // The id 9 is not stored, so this element can only vanish by being replaced, never by being
    // fetched again.
    fillShelves(*fetched, {QStringLiteral("9:old")});
    const auto other = newShelves(asList);
    fillShelves(*other, {QStringLiteral("8:other")});

    // An empty query text in the data row stands for the fetch of all rows; any other text goes
    // through queryOf and the fetch by query.
    const QSqlError result =
        query.isEmpty() ? fetched->kzFetchAll(other.get(), columns, {}, nullptr)
                        : fetched->kzFetchByQuery(queryOf(query), other.get(), columns, {}, nullptr);

    QVERIFY(isExpected(result, error));
    QCOMPARE(shelvesOf(*fetched), shelves);
    QCOMPARE(shelvesOf(*other), QStringList{"8:other"});
    // In the keyed collection each key has to be the id of its row. The expected keys are cut from
    // the expected texts: "3:c" gives "3" and then the number 3.
    if (!asList) {
        QList<long> ids;
        for (const QString &described : shelves)
            ids.append(described.section(QLatin1Char(':'), 0, 0).toLong());
        QCOMPARE(keysOf(*fetched), ids);
    }
    // After a failed fetch the same container must still be usable, and a null collection argument
    // is accepted.
    QVERIFY(fetched->kzFetchAll(nullptr, {}, {}, nullptr).type() == QSqlError::NoError);
}

void PersistableReadTest::aFailingHookKeepsTheRowsBeforeIt()
{
    for (const bool asList : {true, false}) {
        const PersistableDatabase database;
        database.storeShelves(abc);
        // The hook is told to fail after the second row has been read, so that there is one
        // finished row before it and one untouched row after it.
        failAt() = QStringLiteral("after b");
        const auto shelves = newShelves(asList);

        QVERIFY(isExpected(shelves->kzFetchAll(nullptr, {}, {}, nullptr), QStringLiteral("hook failed")));

        // The element whose hook failed is not added, but the one before it stays. A failing hook
        // thus leaves a partly filled container, unlike a failing statement, which leaves it
        // empty.
        QCOMPARE(shelvesOf(*shelves), QStringList{"1:a"});
        // The label is still empty in the "before" entries because that hook runs before the
        // columns are copied into the element. There is no entry for c: the walk ends at the
        // failure.
        QCOMPARE(journal(), (QStringList{"before ", "after a", "before ", "after b"}));
    }
}

void PersistableReadTest::fetchWithRelations_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("relation");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QList<int>>("parts");
    QTest::addColumn<QString>("error");

    const QStringList parts{"list_parts"};
    // The numbers are the parts of each shelf, and -1 means that the shelf has no parts collection
    // at all. Shelf 2 has no stored part and so gives -1, not 0.
    addBothKinds(QStringLiteral("fetch all: one element per shelf, all its parts read into it"),
                 QStringLiteral("all"), parts, QStringList{"1:a", "2:b", "3:c"},
                 QList<int>{3, -1, 1}, QString());
    addBothKinds(QStringLiteral("fetch all through every relation"), QStringLiteral("all"),
                 QStringList{"*"}, QStringList{"1:a", "2:b", "3:c"}, QList<int>{3, -1, 1},
                 QString());
    addBothKinds(QStringLiteral("by query: the shelves the query selects, with their parts"),
                 QStringLiteral("query"), parts, QStringList{"1:a", "3:c"}, QList<int>{3, 1},
                 QString());
    // Compare with the last case below: here the container is emptied before the relation is
    // refused, while the fetch by id checks the relation first and leaves its elements alone.
    addBothKinds(QStringLiteral("fetch all, an unknown relation: its error, the container empty"),
                 QStringLiteral("all"), QStringList{"nope"}, QStringList(), QList<int>(),
                 QStringLiteral("Invalid relation"));
    // Only the shelves already held, 1 and 3, are read again; row 2 is not added.
    addBothKinds(QStringLiteral("by id: each element again with its parts"),
                 QStringLiteral("by id"), parts, QStringList{"1:a", "3:c"}, QList<int>{3, 1},
                 QString());
    addBothKinds(QStringLiteral("by id, an unknown relation: its error, the elements unchanged"),
                 QStringLiteral("by id"), QStringList{"nope"}, QStringList{"1:x", "3:y"},
                 QList<int>{-1, -1}, QStringLiteral("Invalid relation"));
}

// The column list is not used with relations: every member is read. The
// hooks run once per shelf, however many rows its parts make.
void PersistableReadTest::fetchWithRelations()
{
    QFETCH(bool, asList);
    QFETCH(QString, operation);
    QFETCH(QStringList, relation);
    QFETCH(QStringList, shelves);
    QFETCH(QList<int>, parts);
    QFETCH(QString, error);

    const PersistableDatabase database;
    database.storeShelves(abc);
    // Shelf 1 gets three parts, so joining the tables gives three rows for it, which must still
    // end up as one element. Shelf 2 is left without parts and shelf 3 has one.
    database.storeParts(1, {QStringLiteral("p1:1"), QStringLiteral("p2:2"), QStringLiteral("p3:3")});
    database.storeParts(3, {QStringLiteral("r:1")});
    const auto fetched = newShelves(asList);
    fillShelves(*fetched, {QStringLiteral("1:x"), QStringLiteral("3:y")});
    // Asks for the id alone. The expected labels are nevertheless filled, which proves that the
    // list has no effect once a relation is given.
    const QStringList columns{QStringLiteral("id")};
    // Whatever was recorded during the setup is dropped, so the count at the end covers the fetch
    // alone.
    journal().clear();

    QSqlError result;
    if (operation == QLatin1String("all"))
        result = fetched->kzFetchAll(nullptr, columns, relation, nullptr);
    else if (operation == QLatin1String("query"))
        result = fetched->kzFetchByQuery(kz::KzSqlQuery(QStringLiteral("WHERE t_shelf.id <> 2")),
                                         nullptr, columns, relation, nullptr);
    else
        result = fetched->kzFetchById(QVariant(), columns, relation, nullptr);

    QVERIFY(isExpected(result, error));
    QCOMPARE(shelvesOf(*fetched), shelves);
    QList<int> partCounts;
    for (long i = 0; i < fetched->__count(); ++i) {
        const std::shared_ptr<shelf> element = shelfAt(*fetched, i);
        // The null check has to come first: a shelf without parts holds an empty pointer, reported
        // as -1.
        partCounts.append(element->m_parts ? int(element->m_parts->count()) : -1);
    }
    QCOMPARE(partCounts, parts);
    // Shelf 1 makes three joined rows, so a hook called per row would be recorded three times
    // here.
    if (error.isEmpty())
        QCOMPARE(journal().count(QStringLiteral("after ") + QStringLiteral("a")), 1);
}

void PersistableReadTest::fetchById_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QString>("error");

    addBothKinds(QStringLiteral("every element again by its own id, empty pointers skipped"),
                 QStringList{"3:x", "-", "1:y"}, QStringList{"3:c", "-", "1:a"}, QString());
    // Element 1 is refreshed to "1:a", id 5 has no row and stops the walk, and "3:z" is never
    // reached although row 3 exists. Earlier elements keep their new values.
    addBothKinds(QStringLiteral("an element without a row ends the walk with no data"),
                 QStringList{"1:x", "5:y", "3:z"}, QStringList{"1:a", "5:y", "3:z"},
                 QStringLiteral("No data"));
    addBothKinds(QStringLiteral("an element with id 0 ends the walk with an invalid id"),
                 QStringList{"1:x", "0:y", "3:z"}, QStringList{"1:a", "0:y", "3:z"},
                 QStringLiteral("Invalid id"));
    addBothKinds(QStringLiteral("an empty container: success"), QStringList(), QStringList(),
                 QString());
}

// The id argument plays no part.
void PersistableReadTest::fetchById()
{
    QFETCH(bool, asList);
    QFETCH(QStringList, held);
    QFETCH(QStringList, shelves);
    QFETCH(QString, error);

    const PersistableDatabase database;
    database.storeShelves(abc);
    const auto fetched = newShelves(asList);
    fillShelves(*fetched, held);
    // Kept to show that the fetch writes into the existing object: code that holds a pointer to an
    // element sees the new values.
    const std::shared_ptr<shelf> first = shelfAt(*fetched, 0);

    // Row 2 exists but no case holds it, so an operation that used this argument would bring "2:b"
    // into the result.
    QVERIFY(isExpected(fetched->kzFetchById(QVariant(2), {}, {}, nullptr), error));

    QCOMPARE(shelvesOf(*fetched), shelves);
    QCOMPARE(shelfAt(*fetched, 0), first);
}

void PersistableReadTest::exist_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<bool>("exists");
    QTest::addColumn<int>("lookups");

    addBothKinds(QStringLiteral("every element has its row"), QStringList{"1:a", "2:b", "3:c"},
                 true, 3);
    // Id 1 is found, id 5 is not, and id 3 is never looked up: two lookups in all.
    addBothKinds(QStringLiteral("the walk stops at the first element without a row"),
                 QStringList{"1:a", "5:x", "3:c"}, false, 2);
    addBothKinds(QStringLiteral("an unsaved element is looked up, not refused"),
                 QStringList{"0:n"}, false, 1);
    addBothKinds(QStringLiteral("an empty pointer answers false before any lookup"),
                 QStringList{"-", "1:a"}, false, 0);
    // The answer for no elements is false, not true, so a caller cannot read true as "nothing is
    // missing" for an empty container.
    addBothKinds(QStringLiteral("an empty container answers false without a statement"),
                 QStringList(), false, 0);
}

// One statement for all elements, run once per element looked up; the
// answer carries no code or message, and the id argument plays no part.
void PersistableReadTest::exist()
{
    QFETCH(bool, asList);
    QFETCH(QStringList, held);
    QFETCH(bool, exists);
    QFETCH(int, lookups);

    const PersistableDatabase database;
    database.storeShelves(abc);
    const auto shelves = newShelves(asList);
    fillShelves(*shelves, held);

    kz::KzBool answer;
    {
        const StatementLog log;
        // Row 1 is stored, so the cases that expect false would fail if this argument were used in
        // place of the elements.
        answer = shelves->kzExist(QVariant(1), nullptr);
        QCOMPARE(log.count(QStringLiteral("SELECT")), lookups);
    }
    QCOMPARE(answer.getValue(), exists);
    QCOMPARE(answer.getCode(), 0);
    QCOMPARE(answer.getDescription(), QString());
    QCOMPARE(shelvesOf(*shelves), held);
}

void PersistableReadTest::count_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("relation");
    QTest::addColumn<long>("counted");
    QTest::addColumn<QString>("error");

    addBothKinds(QStringLiteral("no query counts every row of the table"), QString(),
                 QStringList(), 3L, QString());
    addBothKinds(QStringLiteral("a query counts the rows it selects"),
                 QStringLiteral("WHERE label <> :label"), QStringList(), 2L, QString());
    addBothKinds(QStringLiteral("a failing statement counts 0 with its error"),
                 QStringLiteral("WHERE nope = 1"), QStringList(), 0L,
                 QStringLiteral("Unable to execute"));
    // No parts are stored here, yet all three shelves are counted: the join has to keep shelves
    // without a part.
    addBothKinds(QStringLiteral("a relation counts the shelves with their parts joined"),
                 QString(), QStringList{"list_parts"}, 3L, QString());
    addBothKinds(QStringLiteral("an unknown relation counts 0 with the invalid-relation error"),
                 QString(), QStringList{"nope"}, 0L, QStringLiteral("Invalid relation"));
}

// Both forms count rows of the table, not the elements, which stay.
void PersistableReadTest::count()
{
    QFETCH(bool, asList);
    QFETCH(QString, query);
    QFETCH(QStringList, relation);
    QFETCH(long, counted);
    QFETCH(QString, error);

    const PersistableDatabase database;
    database.storeShelves(abc);
    const auto shelves = newShelves(asList);
    // One element against three stored rows: a count of the elements would give 1 and match none
    // of the expected results.
    fillShelves(*shelves, {QStringLiteral("7:x")});

    // Starts at a value no case expects, so the failing cases prove that the counter is set to 0
    // and not just left as it was.
    long counter = 42;
    QVERIFY(isExpected(shelves->kzCount(counter, queryOf(query), nullptr, relation), error));
    QCOMPARE(counter, counted);
    // This form returns only the number, so 0 may mean no row or a failure. A caller who has to
    // tell them apart needs the form that returns the error.
    QCOMPARE(shelves->kzCount(queryOf(query), nullptr, relation), counted);
    QCOMPARE(shelvesOf(*shelves), QStringList{"7:x"});
}

void PersistableReadTest::customQuery_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QList<long>>("keys");
    QTest::addColumn<QString>("error");

    // The columns are selected in the opposite order to the expected text, so matching them by
    // position would put the label into the id.
    addBothKinds(QStringLiteral("one element per row, columns matched to members by name"),
                 QStringLiteral("SELECT label, id FROM t_shelf WHERE label <> :label ORDER BY id"),
                 QStringList{"1:a", "3:c"}, QList<long>{1, 3}, QString());
    // The elements keep the default id 0, which would give three equal keys, so the row number is
    // used: c gets 0, b gets 1 and a gets 2.
    addBothKinds(QStringLiteral("without an id column the keys count the rows"),
                 QStringLiteral("SELECT label FROM t_shelf ORDER BY id DESC"),
                 QStringList{"0:c", "0:b", "0:a"}, QList<long>{0, 1, 2}, QString());
    // The row still counts: an element is made for it, with nothing filled in.
    addBothKinds(QStringLiteral("columns of no member give default elements"),
                 QStringLiteral("SELECT 7 AS other"), QStringList{"0:"}, QList<long>{0},
                 QString());
    addBothKinds(QStringLiteral("no row: success, and the container empty"),
                 QStringLiteral("SELECT id FROM t_shelf WHERE id > 9"), QStringList(),
                 QList<long>(), QString());
    addBothKinds(QStringLiteral("an empty text: the empty-statement error, the container empty"),
                 QString(), QStringList(), QList<long>(), QStringLiteral("Empty statement"));
    addBothKinds(QStringLiteral("a statement that cannot be prepared: its error"),
                 QStringLiteral("SELEC id FROM t_shelf"), QStringList(), QList<long>(),
                 QStringLiteral("Unable to prepare"));
}

// Both forms fill the container they run on, emptied first; the collection
// argument is left alone.
void PersistableReadTest::customQuery()
{
    QFETCH(bool, asList);
    QFETCH(QString, sql);
    QFETCH(QStringList, shelves);
    QFETCH(QList<long>, keys);
    QFETCH(QString, error);

    const PersistableDatabase database;
    database.storeShelves(abc);
    for (const bool withCollection : {false, true}) {
        const auto queried = newShelves(asList);
        fillShelves(*queried, {QStringLiteral("1:old")});
        // The argument is of the opposite kind to the container, so neither its type nor its
        // content may influence the result.
        const auto other = newShelves(!asList);
        fillShelves(*other, {QStringLiteral("8:other")});
        // Built anew for each pass, so that nothing the first execution does to the query can
        // reach the second.
        kz::KzSqlQuery query = queryOf(sql);

        const QSqlError result = withCollection
                                     ? queried->kzExecuteQuery(query, other.get(), nullptr)
                                     : queried->kzExecuteQuery(query, nullptr);

        QVERIFY(isExpected(result, error));
        QCOMPARE(shelvesOf(*queried), shelves);
        // Keys exist only in the keyed collection, so the list is checked by its elements alone.
        if (!asList)
            QCOMPARE(keysOf(*queried), keys);
        QCOMPARE(shelvesOf(*other), QStringList{"8:other"});
    }
}

#include "persistable_read_test.moc"
