// Writing through the persistable list and collection: which insert, update
// or save runs for the relation list, the batch flag and the save mode, seen
// in the rows written; and the deletions.

#include "core/mapping/persistable/persistable_fixtures.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace persistable_test;

// Each case sets up a database, runs one write or deletion on a container and then reads the
// tables back, because the rows tell which path was taken. The failing cases also show that a call
// is undone as a whole: rows written before the error must not remain. Writes go by the elements,
// while the deletions of all rows or by query ignore them.
class PersistableWriteTest : public QObject
{
    Q_OBJECT

private slots:
    void insert_data();
    void insert();
    void update_data();
    void update();
    void save_data();
    void save();
    void nullElementsAreSkipped_data();
    void nullElementsAreSkipped();
    void emptyContainersWriteNothing_data();
    void emptyContainersWriteNothing();
    void deletion_data();
    void deletion();
};

TVL_TEST_CLASS(PersistableWriteTest);

void PersistableWriteTest::insert_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QStringList>("relation");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QStringList>("parts");

    const QStringList shelves{"1:A", "2:B"};
    // A part is described by its id, name, quantity and the id of its shelf, so "2:p:1:2" is the
    // part of shelf 2. The last figure shows that the new shelf id reached the part.
    const QStringList parts{"1:p:1:1", "2:p:1:2"};
    addBothKinds(QStringLiteral("no relation: the shelves alone, their ids read back"),
                 QStringList(), false, QString(), shelves, QStringList());
    // The rows are written all the same, but the elements keep id 0. They cannot be updated by id
    // afterwards unless they are fetched again.
    addBothKinds(QStringLiteral("no relation in batch: one run, no id read back"), QStringList(),
                 true, QString(), QStringList{"0:A", "0:B"}, QStringList());
    addBothKinds(QStringLiteral("a relation: each shelf, then its parts with its id"),
                 QStringList{"list_parts"}, false, QString(), shelves, parts);
    addBothKinds(QStringLiteral("a relation in batch: the flag is not used"),
                 QStringList{"list_parts"}, true, QString(), shelves, parts);
    // The relation is checked before the first insert, so the elements have no id yet and both
    // tables stay empty.
    addBothKinds(QStringLiteral("an unknown relation: nothing written"), QStringList{"nope"},
                 false, QStringLiteral("Invalid relation"), QStringList{"0:A", "0:B"},
                 QStringList());
}

void PersistableWriteTest::insert()
{
    QFETCH(bool, asList);
    QFETCH(QStringList, relation);
    QFETCH(bool, batch);
    QFETCH(QString, error);
    QFETCH(QStringList, shelves);
    QFETCH(QStringList, parts);

    const PersistableDatabase database;
    const auto written = newShelves(asList);
    fillShelves(*written, {QStringLiteral("0:A"), QStringLiteral("0:B")});
    // Every shelf gets a part even where no relation is named, to show that the parts are then
    // left unwritten.
    addParts(*written, {QStringLiteral("p:1")});

    QVERIFY(isExpected(written->kzInsert(relation, nullptr, batch), error));

    QCOMPARE(shelvesOf(*written), shelves);
    // Counts the rows in the table, not the elements, since after a batch insert the elements do
    // not show that they were stored.
    QCOMPARE(database.shelves().size(), error.isEmpty() ? 2 : 0);
    QCOMPARE(database.parts(), parts);
    // The keys were set when the container was filled and do not follow the ids read back, so both
    // stay 0. Looking up a new shelf by its id as the key would not find it.
    if (!asList)
        QCOMPARE(keysOf(*written), (QList<long>{0, 0}));
}

void PersistableWriteTest::update_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("relation");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QStringList>("parts");

    const QStringList stored{"1:a", "2:b"};
    const QStringList storedParts{"1:p:1:1", "2:q:1:2"};
    const QStringList updated{"1:A", "2:B"};
    addBothKinds(QStringLiteral("no relation: every column of the shelves alone"), QString(),
                 QStringList(), QStringList(), false, QString(), updated, storedParts);
    addBothKinds(QStringLiteral("no relation in batch: the same rows, one run"), QString(),
                 QStringList(), QStringList(), true, QString(), updated, storedParts);
    // The id selects the row and is not itself written, so no column is left to set and no
    // statement can be built.
    addBothKinds(QStringLiteral("no relation: the column list reaches the update (the id alone "
                                "leaves nothing to write)"),
                 QString(), QStringList{"id"}, QStringList(), false,
                 QStringLiteral("Empty statement"), stored, storedParts);
    // The added condition is label = b. Shelf 1 is stored as a, so its update matches no row, and
    // this counts as an error although the statement itself ran.
    addBothKinds(QStringLiteral("no relation: the user query excludes a row, an error that "
                                "undoes the call"),
                 QStringLiteral("b"), QStringList(), QStringList(), false,
                 QStringLiteral("No row updated"), stored, storedParts);
    // Both the column list and the batch flag are given here to show that neither matters with a
    // relation: the labels are written although only the id is listed.
    addBothKinds(QStringLiteral("a relation: the parts too, every column, the columns unused"),
                 QString(), QStringList{"id"}, QStringList{"list_parts"}, true, QString(), updated,
                 QStringList{"1:p:9:1", "2:q:9:2"});
    addBothKinds(QStringLiteral("an unknown relation: nothing written"), QString(),
                 QStringList(), QStringList{"nope"}, false, QStringLiteral("Invalid relation"),
                 stored, storedParts);
}

void PersistableWriteTest::update()
{
    QFETCH(bool, asList);
    QFETCH(QString, label);
    QFETCH(QStringList, columns);
    QFETCH(QStringList, relation);
    QFETCH(bool, batch);
    QFETCH(QString, error);
    QFETCH(QStringList, shelves);
    QFETCH(QStringList, parts);

    const PersistableDatabase database;
    database.storeShelves({QStringLiteral("a"), QStringLiteral("b")});
    database.storeParts(1, {QStringLiteral("p:1")});
    database.storeParts(2, {QStringLiteral("q:1")});
    const auto written = newShelves(asList);
    // The elements are fetched with their parts, so that they carry the stored ids an update
    // needs.
    QVERIFY(written->kzFetchAll(nullptr, {}, {QStringLiteral("list_parts")}, nullptr).type()
            == QSqlError::NoError);
    for (long i = 0; i < written->__count(); ++i) {
        const std::shared_ptr<shelf> element = shelfAt(*written, i);
        element->m_label = element->m_label.toUpper();
        // The parts are used on the next line, so a missing collection has to end the case here
        // and not crash it.
        QVERIFY(element->m_parts && element->m_parts->count() == 1);
        // The parts are changed in every case, but the 9 may reach the table only when the
        // relation is named; otherwise the stored quantity 1 remains.
        element->m_parts->getByPosition(0)->m_quantity = 9;
    }
    // The text starts with and_ and not where, because it narrows the condition that already picks
    // the row of each element.
    const kz::KzSqlQuery query =
        label.isEmpty() ? kz::KzSqlQuery()
                        : kz::KzSqlQuery().and_(QStringLiteral("label")).isEqualTo(label);

    QVERIFY(isExpected(written->kzUpdate(query, columns, relation, nullptr, batch), error));

    QCOMPARE(database.shelves(), shelves);
    QCOMPARE(database.parts(), parts);
}

void PersistableWriteTest::save_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QStringList>("relation");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("shelves");
    QTest::addColumn<QStringList>("parts");

    // Shelf 1 is stored as "a", so "1:A" needs an update and "0:N" an insert. The new shelf gets
    // the next id, 2.
    const QStringList mixed{"1:A", "0:N"};
    const QStringList saved{"1:A", "2:N"};
    const QStringList savedParts{"1:p:1:1", "2:p:1:2"};
    // Each shelf holds a part, but without a relation none is saved.
    addBothKinds(QStringLiteral("no mode, no relation: the stored one updated, the new inserted"),
                 mixed, QStringList(), 0, QString(), saved, QStringList());
    addBothKinds(QStringLiteral("no mode, a relation: the parts saved with each shelf"), mixed,
                 QStringList{"list_parts"}, 0, QString(), saved, savedParts);
    addBothKinds(QStringLiteral("no mode, \"*\": every relation, not the recursive save"), mixed,
                 QStringList{"*"}, 0, QString(), saved, savedParts);
    addBothKinds(QStringLiteral("no mode, an unknown relation: nothing written"), mixed,
                 QStringList{"nope"}, 0, QStringLiteral("Invalid relation"), QStringList{"1:a"},
                 QStringList());
    // The same unknown name fails without a mode. Here it is never looked at, and the parts are
    // saved because the recursive save follows the relations by itself.
    addBothKinds(QStringLiteral("insert or update: recursive, the relation list unused"), mixed,
                 QStringList{"nope"}, 1, QString(), saved, savedParts);
    // Row 1 is already stored, so the new shelves get 2 and 3, and their parts 1 and 2 refer to
    // those ids.
    addBothKinds(QStringLiteral("insert only: the new shelves and their parts"),
                 QStringList{"0:N", "0:M"}, QStringList(), 2, QString(),
                 QStringList{"1:a", "2:N", "3:M"}, QStringList{"1:p:1:2", "2:p:1:3"});
    // The id 1 is already taken, so inserting "1:A" breaks the key and the database refuses it.
    addBothKinds(QStringLiteral("insert only: a stored shelf fails, and nothing stays"), mixed,
                 QStringList(), 2, QStringLiteral("Unable to execute"), QStringList{"1:a"},
                 QStringList());
    // "1:A" is updated first and "0:N" then fails, having no id to update by. The row reads "1:a"
    // again, so the first update was undone.
    addBothKinds(QStringLiteral("update only: a new shelf fails, and nothing stays"), mixed,
                 QStringList(), 3, QStringLiteral("Invalid id"), QStringList{"1:a"},
                 QStringList());
    // The success says only that nothing went wrong, not that anything was saved: a caller passing
    // a wrong mode gets no sign of it.
    addBothKinds(QStringLiteral("another mode: nothing written, no error"), mixed, QStringList(),
                 4, QString(), QStringList{"1:a"}, QStringList());
}

void PersistableWriteTest::save()
{
    QFETCH(bool, asList);
    QFETCH(QStringList, held);
    QFETCH(QStringList, relation);
    QFETCH(int, mode);
    QFETCH(QString, error);
    QFETCH(QStringList, shelves);
    QFETCH(QStringList, parts);

    const PersistableDatabase database;
    database.storeShelves({QStringLiteral("a")});
    const auto saved = newShelves(asList);
    fillShelves(*saved, held);
    addParts(*saved, {QStringLiteral("p:1")});

    // The mode is kept as a plain number in the data and cast here, which allows the value 4 that
    // selects none of the saves.
    QVERIFY(isExpected(
        saved->kzSave(relation, nullptr, static_cast<kz::dao::save_mode::e_save_mode>(mode)),
        error));

    QCOMPARE(database.shelves(), shelves);
    QCOMPARE(database.parts(), parts);
}

void PersistableWriteTest::nullElementsAreSkipped_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("relation");
    QTest::addColumn<int>("mode");

    // Each write is run with and without a relation, since the two take different paths and each
    // has to skip empty pointers itself.
    for (const char *operation : {"insert", "update", "save"}) {
        addBothKinds(QLatin1String(operation) + QStringLiteral(" without relations"),
                     QString::fromLatin1(operation), QStringList(), 0);
        addBothKinds(QLatin1String(operation) + QStringLiteral(" with a relation"),
                     QString::fromLatin1(operation), QStringList{"list_parts"}, 0);
    }
    addBothKinds(QStringLiteral("recursive save, insert or update"), QStringLiteral("save"),
                 QStringList(), 1);
    addBothKinds(QStringLiteral("recursive save, insert only"), QStringLiteral("save"),
                 QStringList(), 2);
}

// Every write goes past an empty pointer to the elements after it.
void PersistableWriteTest::nullElementsAreSkipped()
{
    QFETCH(bool, asList);
    QFETCH(QString, operation);
    QFETCH(QStringList, relation);
    QFETCH(int, mode);

    const PersistableDatabase database;
    // An update needs stored rows to work on, while an insert or a save of new shelves has to
    // start from an empty table.
    const bool update = operation == QLatin1String("update");
    if (update)
        database.storeShelves({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const auto written = newShelves(asList);
    // The empty pointer stands between two elements, so a write that stopped at it would leave C
    // out.
    fillShelves(*written, update ? QStringList{"1:A", "-", "3:C"} : QStringList{"0:A", "-", "0:C"});

    QSqlError result;
    if (operation == QLatin1String("insert"))
        result = written->kzInsert(relation, nullptr, false);
    else if (update)
        result = written->kzUpdate(kz::KzSqlQuery(), {}, relation, nullptr, false);
    else
        result = written->kzSave(relation, nullptr,
                                 static_cast<kz::dao::save_mode::e_save_mode>(mode));

    QVERIFY(isExpected(result, QString()));
    // After an update row 2 keeps its small b, as no element stood for it. After an insert or save
    // the ids are 1 and 2 without a gap, so the empty pointer used up none.
    QCOMPARE(database.shelves(), update ? (QStringList{"1:A", "2:b", "3:C"})
                                        : (QStringList{"1:A", "2:C"}));
}

void PersistableWriteTest::emptyContainersWriteNothing_data()
{
    QTest::addColumn<bool>("asList");
    addBothKinds(QStringLiteral("success without a statement, whatever the other arguments"));
}

void PersistableWriteTest::emptyContainersWriteNothing()
{
    QFETCH(bool, asList);
    const PersistableDatabase database;
    const auto empty = newShelves(asList);
    // With elements this name gives the invalid-relation error. An empty container has to return
    // before the name is checked.
    const QStringList unknown{QStringLiteral("nope")};
    // Opened after the database is set up, so that only the calls below can add to it.
    const StatementLog log;
    for (const QStringList &relation : {QStringList(), unknown}) {
        QVERIFY(isExpected(empty->kzInsert(relation, nullptr, true), QString()));
        QVERIFY(isExpected(empty->kzUpdate(kz::KzSqlQuery(), {}, relation, nullptr, true), QString()));
        // Goes through the modes 0 to 3 and one value outside them, all of which must succeed
        // without reaching the database.
        for (const int mode : {0, 1, 2, 3, 7})
            QVERIFY(isExpected(
                empty->kzSave(relation, nullptr, static_cast<kz::dao::save_mode::e_save_mode>(mode)),
                QString()));
        QVERIFY(isExpected(empty->kzFetchById(QVariant(), {}, relation, nullptr), QString()));
    }
    // Deleting and destroying are tried with different batch flags, and with an id that an
    // operation looking at its argument would act on.
    QVERIFY(isExpected(empty->kzDeleteById(QVariant(1), nullptr, false), QString()));
    QVERIFY(isExpected(empty->kzDestroyById(QVariant(1), nullptr, true), QString()));
    QCOMPARE(log.count(QString()), 0);
}

void PersistableWriteTest::deletion_data()
{
    QTest::addColumn<bool>("asList");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QStringList>("held");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("remaining");

    const QStringList held{"1:a", "-", "3:c"};
    // The invalid id stands between two valid ones, so there is both a row deleted before the
    // error and one not yet reached.
    const QStringList invalidSecond{"1:a", "0:x", "3:c"};
    for (const char *operation : {"delete", "destroy"}) {
        const QString name = QString::fromLatin1(operation);
        // Elements 1 and 3 name the rows to delete, which leaves row 2 that the container does not
        // hold.
        addBothKinds(name + QStringLiteral(" by id: the elements' rows, the empty pointer skipped"),
                     name + QStringLiteral(" by id"), false, held, QString(),
                     QStringList{"2:b"});
        addBothKinds(name + QStringLiteral(" by id in batch: the same rows in one run"),
                     name + QStringLiteral(" by id"), true, held, QString(), QStringList{"2:b"});
        // Row 1 is deleted before id 0 is met, so finding "1:a" among the remaining rows proves
        // that the deletion was rolled back.
        addBothKinds(name + QStringLiteral(" by id: an invalid id ends the walk, and the call's "
                                           "transaction keeps every row"),
                     name + QStringLiteral(" by id"), false, invalidSecond,
                     QStringLiteral("Invalid id"), QStringList{"1:a", "2:b", "3:c"});
        addBothKinds(name + QStringLiteral(" by id in batch: an invalid id deletes nothing"),
                     name + QStringLiteral(" by id"), true, invalidSecond,
                     QStringLiteral("Invalid id"), QStringList{"1:a", "2:b", "3:c"});
        // The container holds only shelf 1, yet rows 2 and 3 go as well. Calling this on a
        // container with a few elements still empties the whole table.
        addBothKinds(name + QStringLiteral(" all: every row, the elements' or not"),
                     name + QStringLiteral(" all"), false, QStringList{"1:a"}, QString(),
                     QStringList());
        // The query matches b, so row 2 is deleted, and row 1 stays although it is the one held.
        addBothKinds(name + QStringLiteral(" by query: the rows the query selects"),
                     name + QStringLiteral(" by query"), false, QStringList{"1:a"}, QString(),
                     QStringList{"1:a", "3:c"});
    }
}

// The container keeps its elements whatever was deleted.
void PersistableWriteTest::deletion()
{
    QFETCH(bool, asList);
    QFETCH(QString, operation);
    QFETCH(bool, batch);
    QFETCH(QStringList, held);
    QFETCH(QString, error);
    QFETCH(QStringList, remaining);

    const PersistableDatabase database;
    database.storeShelves({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    const auto shelves = newShelves(asList);
    fillShelves(*shelves, held);
    const kz::KzSqlQuery query = kz::KzSqlQuery().where(QStringLiteral("label")).isEqualTo(
        QStringLiteral("b"));

    // The names compared here are put together in the data function and must match it letter for
    // letter. A name that matches none ends in the last branch, the destruction by query.
    QSqlError result;
    if (operation == QLatin1String("delete by id"))
        result = shelves->kzDeleteById(QVariant(2), nullptr, batch);
    else if (operation == QLatin1String("destroy by id"))
        result = shelves->kzDestroyById(QVariant(2), nullptr, batch);
    else if (operation == QLatin1String("delete all"))
        result = shelves->kzDeleteAll(nullptr);
    else if (operation == QLatin1String("destroy all"))
        result = shelves->kzDestroyAll(nullptr);
    else if (operation == QLatin1String("delete by query"))
        result = shelves->kzDeleteByQuery(query, nullptr);
    else
        result = shelves->kzDestroyByQuery(query, nullptr);

    QVERIFY(isExpected(result, error));
    QCOMPARE(database.shelves(), remaining);
    // Elements whose rows are gone stay in the container with their old ids, so a later fetch by
    // id through them would find no data.
    QCOMPARE(shelvesOf(*shelves), held);
}

#include "persistable_write_test.moc"
