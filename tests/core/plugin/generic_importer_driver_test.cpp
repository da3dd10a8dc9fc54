// The import as a whole: its checks, the namespace deletion it asks for,
// progress and messages, failures gathered over the tables, the release of
// the tables, the one undo step, and names from the database that must not
// reach the project file.

#include "core/context/ctx_project.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/plugin/generic_importer.h"
#include "core/plugin/generic_importer_fixture.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_base.h"
#include "core/undo_redo/undo_fixtures.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QtTest>

namespace importer_test {

namespace {

// Weak links to each table and to its columns.
QList<std::weak_ptr<void>> weakLinksOf(const std::shared_ptr<model::list_of_app_table> &tables)
{
    // The element type is void so that one list can hold links to tables and to columns alike. A
    // weak link keeps nothing alive, so it expires exactly when the last owner of its object lets
    // go.
    QList<std::weak_ptr<void>> links;
    for (const auto &entry : *tables) {
        if (!entry.second)
            continue;
        links.append(entry.second);
        // A table may have no column collection at all. The shared pointer is declared in the
        // condition, so it is released before the next table and adds no owner that outlives the
        // call.
        if (const model::list_of_app_column_ptr columns = entry.second->getListOfColumns()) {
            for (const auto &column : *columns)
                links.append(column.second);
        }
    }
    return links;
}

// The message of a table refused by validation: its first line, then one
// line per failure.
bool isInvalidEntityMessage(const QString &message, const QString &key, const QString &line)
{
    // A table name that is not the entity's own comes after the key.
    const QString first = message.section(QLatin1Char('\n'), 0, 0);
    // The prefix and the ending may share one space: "Entity 'Item' is not valid :" passes both
    // tests, and so does a line with the table name in between. The failure is compared as a whole
    // line, so a longer line that merely contains the text does not count.
    return first.startsWith(QStringLiteral("Entity '") + key + QStringLiteral("' "))
           && first.endsWith(QStringLiteral(" is not valid :"))
           && message.split(QLatin1Char('\n')).contains(QStringLiteral("- ") + line);
}

} // namespace

// Every test works on a project of its own, opened in its body or by tracedChainImport(), and
// reads the outcome from three sides: the result of the run, the signals kept in a signal_log, and
// the project file read again. Qt Test calls a slot named with _data first, then runs the matching
// test once per row.
class GenericImporterDriverTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingToImport_data();
    void nothingToImport();
    void noProjectOpened();
    void namespaceDeletedBeforeAnyTable_data();
    void namespaceDeletedBeforeAnyTable();
    void failuresGatheredOverTables();
    void refusedWriteKeepsTheOtherTables_data();
    void refusedWriteKeepsTheOtherTables();
    void replacedNamespaceIsOneChange_data();
    void replacedNamespaceIsOneChange();
    void tableWithoutColumnCollection();
    void everyRunEndsAndFreesTheTables_data();
    void everyRunEndsAndFreesTheTables();
    void oneUndoStepGivesTheFileBack();
    void noUndoStep_data();
    void noUndoStep();
    void outsideNamesAreRefused();
    void takenKeysAreRefused_data();
    void takenKeysAreRefused();
    void aRefusedTableHoldsNothing_data();
    void aRefusedTableHoldsNothing();
    void checksReadNothingPerTable_data();
    void checksReadNothingPerTable();
    void statementsPreparedOncePerText();
    void statementsGrowWithTheTablesOnly();
    void eachRowWrittenByOneInsert();
};

TVL_TEST_CLASS(GenericImporterDriverTest);

void GenericImporterDriverTest::nothingToImport_data()
{
    // Setting 0 reaches neither branch of the test, so the importer is never given a list.
    QTest::addColumn<int>("setting");
    QTest::newRow("no list of tables") << 0;
    QTest::newRow("an empty list") << 1;
    QTest::newRow("a second import without new tables") << 2;
}

void GenericImporterDriverTest::nothingToImport()
{
    QFETCH(int, setting);
    const open_project opened;
    plugin::generic_importer importer;
    if (setting == 1)
        importer.setListOfTables(tableList({}));
    // The importer that has just succeeded is asked again without a new list. The refusal expected
    // below means that a run uses up its tables and cannot import them twice.
    if (setting == 2)
        QVERIFY(runDriver(importer, tableList({makeTable("Item", {"label"})})));
    // The log is attached after the preparing run, so the empty list expected below speaks of the
    // refused call alone.
    const signal_log log(importer);
    const kz_bool result = importer.import();
    QVERIFY(!result);
    // The code stays 0 although the result is false, so the failure has to be told by the result
    // itself or by its description.
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), QStringLiteral("There is nothing to import"));
    // The refusal comes before any progress or message is sent.
    QCOMPARE(log.lines, QStringList());
}

void GenericImporterDriverTest::noProjectOpened()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    // The project is taken out of the context while its file stays open, so the run can fail only
    // for want of a current project.
    context::ctx_project::setProject(model::project_ptr());
    const auto tables = tableList({makeTable("Item", {"label"})});
    const kz_bool result = runDriver(importer, tables);
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("There is no project opened"));
    QCOMPARE(log.lines, QStringList());
    // The context is static state shared with the rest of the program, so the project is put back
    // before the file is read to show that no entity reached it.
    context::ctx_project::setProject(opened.project());
    QCOMPARE(entityKeys(opened.reload()), QStringList());
}

void GenericImporterDriverTest::namespaceDeletedBeforeAnyTable_data()
{
    QTest::addColumn<bool>("deleteFirst");
    QTest::addColumn<QStringList>("expected");
    // The order is the point of this row: the namespace is announced and deleted before the first
    // insert. Were the deletion to come later, it would meet the new shop::Order, or the old one
    // would still hold the name.
    QTest::newRow("deletion asked: the namespace is emptied first")
        << true << QStringList{"message Deleting all entities in namespace 'shop'",
                               "delete namespace shop 1", "insert shop::Order", "loading 1/1",
                               "message Entity 'Order' imported to current project", "loading 100/100"};
    // Progress is still sent for the refused table and at the end, but there is neither an insert
    // nor an "imported" message.
    QTest::newRow("no deletion: the old entity blocks the new one")
        << false << QStringList{"loading 1/1", "loading 100/100"};
}

void GenericImporterDriverTest::namespaceDeletedBeforeAnyTable()
{
    QFETCH(bool, deleteFirst);
    QFETCH(QStringList, expected);
    const open_project opened;
    plugin::generic_importer importer;
    signal_log log(importer);
    // The first run fills two namespaces, so that the deletion of 'shop' can be seen to leave
    // 'other' alone.
    QVERIFY(runDriver(importer, tableList({makeTable("Order", {"old"}, {"id"}, QString(), "shop"),
                                           makeTable("Other", {"kept"}, {"id"}, QString(), "other")})));

    // The lines of the first run are dropped, because the expected list is compared whole.
    log.lines.clear();
    // The importer only asks for the deletion; this handler carries it out on the opened project.
    // It is set after the first run, which has nothing to delete.
    log.onDeleteNamespace = [&opened](const QString &name) { deleteNamespace(opened.project(), name); };
    importer.setNamespace(QStringLiteral("shop"));
    importer.setDeleteNamespace(deleteFirst);
    const kz_bool result =
        runDriver(importer, tableList({makeTable("Order", {"fresh"}, {"id"}, QString(), "shop")}));
    // Without the deletion the run fails, because shop::Order is still taken.
    QCOMPARE(bool(result), deleteFirst);
    QCOMPARE(log.lines, expected);

    const model::project_ptr loaded = opened.reload();
    QCOMPARE(entityKeys(loaded), (QStringList{"shop::Order", "other::Other"}));
    // The keys are the same in both rows, so only the properties tell the new entity from the old
    // one. A single name also shows that the old entity was replaced and not merged with the new
    // one.
    QCOMPARE(propertyNames(entityByKey(loaded, "shop::Order")),
             QStringList{deleteFirst ? "fresh" : "old"});
}

void GenericImporterDriverTest::failuresGatheredOverTables()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    // Good and bad tables alternate, so a run that stopped at its first failure would lose both
    // 'Second' and the second message.
    const kz_bool result = runDriver(
        importer, tableList({makeTable("First", {"a"}), makeTable("bad;one", {"a"}),
                             makeTable("Second", {"a"}), makeTable("bad;two", {"a"})}));
    QVERIFY(!result);
    QCOMPARE(result.getCode(), 0);
    // A blank line parts the messages of two tables, while the lines within one message are parted
    // by a single newline. The split therefore gives one element per refused table.
    const QStringList messages = result.getDescription().split(QStringLiteral("\n\n"));
    QCOMPARE(messages.count(), 2);
    // The key and the table name differ: the key has the semicolon turned into an underscore,
    // 'bad_one', while the failure line quotes the name as the table gave it, 'bad;one'.
    QVERIFY2(isInvalidEntityMessage(messages.at(0), "bad_one", "Entity table name 'bad;one' is not valid"),
             qPrintable(messages.at(0)));
    QVERIFY2(isInvalidEntityMessage(messages.at(1), "bad_two", "Entity table name 'bad;two' is not valid"),
             qPrintable(messages.at(1)));
    // Only saved tables are counted: four were given, two were refused.
    QCOMPARE(importer.getImportCount(), 2);
    QCOMPARE(log.linesStartingWith("message "),
             (QStringList{"message Entity 'First' imported to current project",
                          "message Entity 'Second' imported to current project"}));
    // A table refused by validation is not announced as inserted.
    QCOMPARE(log.linesStartingWith("insert "), (QStringList{"insert First", "insert Second"}));
    QCOMPARE(entityKeys(opened.reload()), (QStringList{"First", "Second"}));
}

void GenericImporterDriverTest::refusedWriteKeepsTheOtherTables_data()
{
    // The refusal is the middle part of a CREATE TRIGGER statement, saying when the file refuses a
    // row. The message is only the beginning of the expected description, and the inserts and
    // updates are compared in the order they were announced.
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<QStringList>("inserted");
    QTest::addColumn<QStringList>("updated");
    const QStringList all{"Customer", "Order", "Line", "Refused"};
    QStringList announced;
    // This makes "insert Customer" up to "insert Refused", in the order of the run. The first row
    // takes three of the four lines, leaving out the refused one.
    for (const QString &key : all)
        announced << QStringLiteral("insert ") + key;
    // Order and Line are the tables with a foreign key, and they alone are announced as updated;
    // Customer, which is only pointed at, is not.
    QTest::newRow("an entity row refused: the other tables saved and announced once")
        << "BEFORE INSERT ON t_entity WHEN NEW.name = 'Refused'"
        << "Error saving entity 'Refused' : " << QStringList{"Customer", "Order", "Line"}
        << announced.mid(0, 3) << QStringList{"update Order", "update Line"};
    // The refusal shows at the commit, after the table pass announced its
    // entities: the run made again announces them again.
    QTest::newRow("a relationship row refused: the other relationships saved")
        << "BEFORE INSERT ON t_property WHEN NEW.name = 'customer_id'"
        << "Error saving entity relationship 'Order' : " << all << announced + announced
        << QStringList{"update Line"};
}

// A write that the file refuses fails its table alone, as when every table is
// written on its own; nothing is written twice.
void GenericImporterDriverTest::refusedWriteKeepsTheOtherTables()
{
    QFETCH(QString, refusal);
    QFETCH(QString, message);
    QFETCH(QStringList, kept);
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, updated);
    const open_project opened;
    // ABORT undoes the refused statement but leaves the transaction open, so the error comes back
    // to the importer, which must decide what becomes of the other tables.
    QVERIFY(opened.exec({QStringLiteral("CREATE TRIGGER refuse_row ") + refusal
                         + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;")}));
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr order = makeTable("Order", {"label"});
    // The keys form a path from Line to Order to Customer. A trigger on 'customer_id' therefore
    // hits the relationship of Order only, and the one from Line to Order has to survive it.
    addForeignKey(order, {qMakePair(QStringLiteral("customer_id"), QStringLiteral("id"))}, "Customer");
    const model::app_table_ptr line = makeTable("Line", {"qty"});
    addForeignKey(line, {qMakePair(QStringLiteral("order_id"), QStringLiteral("id"))}, "Order");
    const kz_bool result = runDriver(
        importer, tableList({makeTable("Customer", {"name"}), order, line, makeTable("Refused", {"a"})}));

    QVERIFY(!result);
    QVERIFY2(result.getDescription().startsWith(message), qPrintable(result.getDescription()));
    QVERIFY2(result.getDescription().contains(QLatin1String("refused by the test")),
             qPrintable(result.getDescription()));
    // The cause is reported once, even when the run is made again and meets the same refusal a
    // second time.
    QCOMPARE(result.getDescription().count(QStringLiteral("refused by the test")), 1);
    QCOMPARE(log.linesStartingWith("insert "), inserted);
    QCOMPARE(log.linesStartingWith("update "), updated);
    // A refused relationship does not lower the count: in the second row all four entities are
    // kept and counted, although the result is a failure.
    QCOMPARE(importer.getImportCount(), static_cast<int>(kept.count()));

    const model::project_ptr loaded = opened.reload();
    QStringList stored = entityKeys(loaded);
    QStringList expected = kept;
    // Both lists are sorted because the reloaded project need not give its entities in the order
    // of the run.
    stored.sort();
    expected.sort();
    QCOMPARE(stored, expected);
    // The rows are counted in the file as well, where an entity written twice by the repeated run
    // would show.
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity").toInt(), static_cast<int>(kept.count()));
    // In both rows the relationship of Line is unharmed: its property exists and is still linked
    // to Order.
    const model::entity_ptr made = entityByKey(loaded, "Line");
    QVERIFY(made);
    QVERIFY(propertyByName(made, "order_id"));
    QVERIFY(propertyByName(made, "order_id")->hasRelationship());
}

void GenericImporterDriverTest::replacedNamespaceIsOneChange_data()
{
    QTest::addColumn<QString>("refused");
    // How the write fails: the statement alone is taken back (ABORT), or the
    // whole transaction is, by SQLite itself, as after a full disk (ROLLBACK).
    QTest::addColumn<QString>("failure");
    // Item is the second table of the run, so by then the namespace is deleted and Order is
    // written; both have to be taken back.
    QTest::newRow("a refused write of the last table leaves the file as it was") << QStringLiteral("Item") << "ABORT";
    // Order comes first, so here only the deletion of the namespace has been done when the refusal
    // comes.
    QTest::newRow("a refused write of the first table leaves the file as it was") << QStringLiteral("Order") << "ABORT";
    QTest::newRow("a write of the first table that ends the transaction leaves the file as it was")
        << QStringLiteral("Order") << "ROLLBACK";
    QTest::newRow("a write of the last table that ends the transaction leaves the file as it was")
        << QStringLiteral("Item") << "ROLLBACK";
    QTest::newRow("nothing refused: the namespace is replaced") << QString() << "ABORT";
}

void GenericImporterDriverTest::replacedNamespaceIsOneChange()
{
    QFETCH(QString, refused);
    QFETCH(QString, failure);
    open_project opened;
    plugin::generic_importer importer;
    signal_log log(importer);
    // Customer is not part of the second import. It must be gone after a success and back after a
    // failure, which the two lists of keys at the end check.
    QVERIFY(runDriver(importer, tableList({makeTable("Order", {"old"}, {"id"}, QString(), "shop"),
                                           makeTable("Customer", {"name"}, {"id"}, QString(), "shop"),
                                           makeTable("Other", {"kept"}, {"id"}, QString(), "other")})));
    // The trigger is made after the first import, which itself writes an entity named Order and
    // would otherwise be refused in some of the rows.
    QVERIFY(opened.exec({QStringLiteral("CREATE TRIGGER refuse_row BEFORE INSERT ON t_entity WHEN NEW.name = '")
                         + refused + QStringLiteral("' BEGIN SELECT RAISE(") + failure
                         + QStringLiteral(", 'refused by the test'); END;")}));
    opened.reopen();
    log.lines.clear();
    // The bytes are taken after the trigger is made and the project reopened, so any later
    // difference comes from the import.
    const QByteArray before = opened.bytes();
    int deletionsOutsideTheImport = 0;
    log.onDeleteNamespace = [&opened, &deletionsOutsideTheImport](const QString &name) {
        // The deletion has to run inside the transaction of the import. Done outside it, it would
        // be committed on its own, and no rollback could bring the namespace back.
        if (!kz::KzTransactionScope::isInTransaction(kz::KzSqlDatabase::getDatabase()))
            ++deletionsOutsideTheImport;
        deleteNamespace(opened.project(), name);
    };
    importer.setNamespace(QStringLiteral("shop"));
    importer.setDeleteNamespace(true);

    const kz_bool result = runDriver(importer, tableList({makeTable("Order", {"fresh"}, {"id"}, QString(), "shop"),
                                                          makeTable("Item", {"a"}, {"id"}, QString(), "shop")}));
    // Zero would also come from a handler that was never called; in the row without a refusal, the
    // absence of shop::Customer shows that it was.
    QCOMPARE(deletionsOutsideTheImport, 0);
    // The name to refuse also gives the expected outcome: a row that names a table must fail as a
    // whole.
    QCOMPARE(bool(result), refused.isEmpty());
    if (!refused.isEmpty()) {
        // The description opens with what became of the file; the cause follows on the next lines.
        QVERIFY2(result.getDescription().startsWith(
                     QStringLiteral("The import into namespace 'shop' was taken back, the project file is left "
                                    "as it was :\n")),
                 qPrintable(result.getDescription()));
        QVERIFY2(result.getDescription().contains(QStringLiteral("refused by the test")),
                 qPrintable(result.getDescription()));
        // Comparing bytes is stricter than comparing entities: it also notices leftovers that a
        // reload would not show.
        QVERIFY(opened.bytes() == before);
        // No insert is announced, not even for Order in the rows where it was written before Item
        // was refused. Listeners thus never hear of an entity that is then taken back.
        QCOMPARE(log.linesStartingWith("insert "), QStringList());
        const model::project_ptr loaded = opened.reload();
        QStringList keys = entityKeys(loaded);
        keys.sort();
        QCOMPARE(keys, (QStringList{"other::Other", "shop::Customer", "shop::Order"}));
        QCOMPARE(propertyNames(entityByKey(loaded, "shop::Order")), QStringList{"old"});
        return;
    }
    const model::project_ptr loaded = opened.reload();
    QStringList keys = entityKeys(loaded);
    keys.sort();
    // shop::Customer is gone though no new table takes its place: the namespace is replaced, not
    // merged.
    QCOMPARE(keys, (QStringList{"other::Other", "shop::Item", "shop::Order"}));
    QCOMPARE(propertyNames(entityByKey(loaded, "shop::Order")), QStringList{"fresh"});
}

void GenericImporterDriverTest::tableWithoutColumnCollection()
{
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    const model::app_table_ptr bare = makeTable("Bare", {});
    // The collection itself is missing here, which differs from a collection without columns.
    bare->setListOfColumns(nullptr);
    const kz_bool result =
        runDriver(importer, tableList({makeTable("First", {"a"}), bare, makeTable("Second", {"a"})}));
    // Such a table is passed over and is no failure; it is only left out of the count.
    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(importer.getImportCount(), 2);
    // The total counts the table passed over, but no step is sent for it: two steps out of 3, then
    // the closing 100/100.
    QCOMPARE(log.linesStartingWith("loading "), (QStringList{"loading 1/3", "loading 2/3", "loading 100/100"}));
    QCOMPARE(entityKeys(opened.reload()), (QStringList{"First", "Second"}));
}

void GenericImporterDriverTest::everyRunEndsAndFreesTheTables_data()
{
    QTest::addColumn<bool>("withFailure");
    QTest::newRow("a successful run") << false;
    QTest::newRow("a run with failing tables") << true;
}

void GenericImporterDriverTest::everyRunEndsAndFreesTheTables()
{
    QFETCH(bool, withFailure);
    const open_project opened;
    plugin::generic_importer importer;
    const signal_log log(importer);
    // The links are declared outside the inner block, and so is the importer. When the block ends,
    // the test's own pointers to the tables are gone, and a link still alive would mean that the
    // importer or something it made holds a table.
    QList<std::weak_ptr<void>> links;
    {
        const model::app_table_ptr order = makeTable("Order", {"label"});
        // The failing run gets two kinds of trouble: a key to a table that does not exist, which
        // gives a warning, and a table name refused by validation, which makes the result false.
        addForeignKey(order, {qMakePair(QStringLiteral("customer_id"), QStringLiteral("id"))},
                      withFailure ? "Missing" : "Customer");
        auto tables = tableList({makeTable("Customer", {"name"}), order,
                                 makeTable(withFailure ? "bad;one" : "Third", {"a"})});
        // The links are taken before the run, while the tables still have all their columns.
        links = weakLinksOf(tables);
        QCOMPARE(bool(runDriver(importer, tables)), !withFailure);
    }
    // The run ends with its progress, then the warning of the key it left out.
    const qsizetype ended = log.lines.indexOf(QStringLiteral("loading 100/100"));
    QVERIFY(ended >= 0);
    // This is the number of lines after the closing progress. With "loading 100/100" at index 5 of
    // 7 lines, 7 - 5 - 1 leaves one, the warning.
    QCOMPARE(log.lines.count() - ended - 1, withFailure ? 1 : 0);
    QCOMPARE(log.linesStartingWith("warning ").count(), withFailure ? 1 : 0);
    QCOMPARE(log.linesStartingWith("other "), QStringList());
    // Three tables alone give three links, so more than three proves that columns are watched too.
    QVERIFY(links.count() > 3);
    for (const std::weak_ptr<void> &link : links)
        QVERIFY(link.expired());
}

void GenericImporterDriverTest::oneUndoStepGivesTheFileBack()
{
    const open_project opened;
    plugin::generic_importer importer;
    signal_log log(importer);
    QVERIFY(runDriver(importer, tableList({makeTable("Order", {"old"}, {"id"}, QString(), "shop")})));
    // The bytes are taken once the old entity is stored; this is the state that the undo has to
    // restore.
    const QByteArray before = opened.bytes();
    context::ctx_project::setProject(opened.project());

    // The host is made after the first import, so its stack can hold only what the second one
    // pushes.
    undo_test::fake_undo_host host;
    log.onDeleteNamespace = [&opened](const QString &name) { deleteNamespace(opened.project(), name); };
    importer.setProcessName(QStringLiteral("TVL_TEST_IMPORT"));
    importer.setNamespace(QStringLiteral("shop"));
    importer.setDeleteNamespace(true);
    importer.setListOfTables(tableList({makeTable("Order", {"fresh"}, {"id"}, QString(), "shop"),
                                        makeTable("Item", {"a"}, {"id"}, QString(), "shop")}));
    const kz_bool result = importer.import();
    QVERIFY2(result, qPrintable(result.getDescription()));
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), QString());
    // The flag that marks an undo step in the making must be down again after the run, or later
    // actions would be taken for parts of this one.
    QVERIFY(!undo_redo::undo_base::m_bCreateUndoRedoInEvent);
    // The deletion of the namespace and both new tables share a single step.
    QCOMPARE(host.getUndoStack()->count(), 1);
    QCOMPARE(host.getUndoStack()->text(0), QStringLiteral("import from generic importer TVL_TEST_IMPORT"));
    QCOMPARE(entityKeys(opened.reload()), (QStringList{"shop::Item", "shop::Order"}));

    host.getUndoStack()->undo();
    // The undo puts the whole file back, and the host is asked to reload it once.
    QCOMPARE(host.reloadedFiles.count(), 1);
    // The file is compared before anything is read again, so this speaks of what the undo itself
    // wrote.
    QVERIFY(opened.bytes() == before);
    context::ctx_project::setProject(opened.project());
    const model::project_ptr restored = opened.reload();
    QCOMPARE(entityKeys(restored), QStringList{"shop::Order"});
    QCOMPARE(propertyNames(entityByKey(restored, "shop::Order")), QStringList{"old"});
}

void GenericImporterDriverTest::noUndoStep_data()
{
    QTest::addColumn<int>("situation");
    QTest::newRow("inside an outer step") << 0;
    QTest::newRow("the driver fails") << 1;
    QTest::newRow("no window") << 2;
}

void GenericImporterDriverTest::noUndoStep()
{
    QFETCH(int, situation);
    const open_project opened;
    undo_test::fake_undo_host host;
    // The host is made first and only then withdrawn as the current one. Its stack still exists
    // and can be checked for being empty.
    if (situation == 2)
        undo_redo::undo_host::setInstance(nullptr);
    plugin::generic_importer importer;
    // Situation 1 leaves the importer without a list, which is enough to make the import fail.
    if (situation != 1)
        importer.setListOfTables(tableList({makeTable("Item", {"a"})}));
    kz_bool result;
    const tvltest::DebugCapture capture;
    {
        // The flag is raised only in situation 0, as if another action were already creating its
        // step. The scope puts it back when the block ends, whatever the import returns.
        const tools::scoped_in_event outer(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                           situation == 0, -1);
        result = importer.import();
        // The import must leave the flag as it found it: raised inside an outer step, down
        // otherwise.
        QCOMPARE(undo_redo::undo_base::m_bCreateUndoRedoInEvent, situation == 0);
    }
    QCOMPARE(bool(result), situation != 1);
    // Inside an outer step both copies are refused, and the import goes on.
    const QString refused = QStringLiteral(
        "() : undo_project::backupProject() : another undo/redo action is already creating");
    const QString prefix = QStringLiteral("[Tavrelo] plugin::generic_importer::import() - ");
    // The two messages differ only in the name of the refused copy. They must appear inside an
    // outer step and be absent in the other situations.
    QCOMPARE(capture.lines().contains(prefix + "backupUndoProject" + refused), situation == 0);
    QCOMPARE(capture.lines().contains(prefix + "backupRedoProject" + refused), situation == 0);
    // The stack is empty in all three situations, each for its own reason.
    QCOMPARE(host.getUndoStack()->count(), 0);
    QCOMPARE(entityKeys(opened.reload()), situation == 1 ? QStringList() : QStringList{"Item"});
}

void GenericImporterDriverTest::outsideNamesAreRefused()
{
    const open_project opened;
    plugin::generic_importer importer;
    // The table name holds a quote, which could end a quoted identifier if it were put into a
    // statement as it stands.
    const QString hostileTable = QStringLiteral("x\"; DROP TABLE t_entity;--");
    const QString hostileName = QStringLiteral("x; DROP TABLE t_entity;--");
    // The key comes from the name without its quote, with each other character that is no letter,
    // digit or underscore turned into an underscore: "; " gives two, the spaces around TABLE one
    // each, and ";--" three.
    const QString hostileKey = QStringLiteral("x__DROP_TABLE_t_entity___");
    const kz_bool result = runDriver(
        importer, tableList({makeTable("Before", {"a"}), makeTable(hostileTable, {"label"}),
                             makeTable("Item", {"a\"b"}), makeTable("After", {"a"})}));
    QVERIFY(!result);
    const QStringList messages = result.getDescription().split(QStringLiteral("\n\n"));
    QCOMPARE(messages.count(), 2);
    QVERIFY2(isInvalidEntityMessage(messages.at(0), hostileKey,
                                    QStringLiteral("Entity table name '%1' is not valid").arg(hostileName)),
             qPrintable(messages.at(0)));
    // A bad column refuses its whole table, here one whose own name is valid. The message quotes
    // the column name as it came, with its quote.
    QVERIFY2(isInvalidEntityMessage(messages.at(1), "Item", "Property column name 'a\"b' is not valid"),
             qPrintable(messages.at(1)));
    QCOMPARE(importer.getImportCount(), 2);

    // The table is looked up in SQLite's own catalogue, so a DROP that had been run would show
    // here.
    QCOMPARE(opened.value("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 't_entity'").toInt(), 1);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity").toInt(), 2);
    // 'label' belongs to the refused table, and 'a_b' is what the bad column name would become
    // once cleaned. Neither may be stored, not even as a leftover.
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_property WHERE name IN ('label', 'a_b')").toInt(), 0);
    // The keys do not follow the run, in which Before comes ahead of After.
    QCOMPARE(entityKeys(opened.reload()), (QStringList{"After", "Before"}));
}

void GenericImporterDriverTest::takenKeysAreRefused_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("an entity of the project, from an earlier run") << "entity";
    QTest::newRow("an enumeration of the project") << "enumeration";
    QTest::newRow("a table of the same run") << "run";
}

// An entity's qualified name is taken by any stored entity or enumeration;
// the table that would take it again is refused, the others are saved.
void GenericImporterDriverTest::takenKeysAreRefused()
{
    QFETCH(QString, holder);
    open_project opened;
    QList<model::app_table_ptr> tables{makeTable("Other", {"a"})};
    if (holder == "entity") {
        // A separate importer makes the first entity, so the name must be found through the
        // project and not in what the second importer remembers.
        plugin::generic_importer earlier;
        QVERIFY(runDriver(earlier, tableList({makeTable("Item", {"a"})})));
    } else if (holder == "enumeration") {
        // The row is written directly into the file, behind the back of the loaded project;
        // reopening makes the project know of it.
        QVERIFY(opened.exec({"INSERT INTO t_enumeration (id, name, namespace, project_id) VALUES (5, 'Item', '', 1)"}));
        opened.reopen();
    } else {
        tables << makeTable("Item", {"a"});
    }
    // The brackets are dropped from the name, so this table asks for the key Item as well. Its
    // column differs, so the two tables are not simply the same one given twice.
    tables << makeTable("[Item]", {"b"});
    plugin::generic_importer importer;

    const kz_bool result = runDriver(importer, tableList(tables));

    QVERIFY(!result);
    QVERIFY2(isInvalidEntityMessage(result.getDescription(), "Item", "Entity name 'Item' already exists in the project"),
             qPrintable(result.getDescription()));
    // Exactly one table is refused in every row: 2 - 1 = 1 for the first two, 3 - 1 = 2 when the
    // holder is in the same run.
    QCOMPARE(importer.getImportCount(), static_cast<int>(tables.count()) - 1);
    // With the enumeration as holder no entity Item may exist; otherwise there is one, the first
    // to take the name.
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity WHERE name = 'Item'").toInt(), holder == "enumeration" ? 0 : 1);
    QCOMPARE(opened.value("SELECT COUNT(*) FROM t_entity WHERE name = 'Other'").toInt(), 1);
}

void GenericImporterDriverTest::aRefusedTableHoldsNothing_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<bool>("kept");
    QTest::newRow("refused by the checks") << "bad;one" << "" << false;
    QTest::newRow("refused by the file") << "Item" << "BEFORE INSERT ON t_entity WHEN NEW.name = 'Item'" << false;
    // The run is taken back and made again table by table: the entity the
    // first try saved before the refusal is let go of, its second one kept.
    QTest::newRow("refused by the file after a saved table")
        << "Item" << "BEFORE INSERT ON t_entity WHEN NEW.name = 'Item'" << true;
}

// The entity made for a refused table links an enumeration of the project
// and points back from its properties: it is let go of whole.
void GenericImporterDriverTest::aRefusedTableHoldsNothing()
{
    QFETCH(QString, table);
    QFETCH(QString, refusal);
    QFETCH(bool, kept);
    open_project opened;
    QVERIFY(opened.exec({"INSERT INTO t_enumeration (id, name, namespace, project_id) VALUES (5, 'Size', 'shop', 1)"}));
    if (!refusal.isEmpty())
        QVERIFY(opened.exec({QStringLiteral("CREATE TRIGGER refuse_row ") + refusal
                             + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused by the test'); END;")}));
    opened.reopen();
    // Reopening has loaded the inserted enumeration, and this pointer is the object that the new
    // entities will link to.
    const model::enumeration_ptr size = opened.project()->getEnumerationById(5);
    QVERIFY(size);
    // The count includes the local pointer, which lives to the end of the test, so both readings
    // carry it alike.
    const long holders = size.use_count();
    {
        plugin::generic_importer importer;
        plugin::generic_importer::type_mapping mapping;
        mapping.insert(QStringLiteral("SIZE"), QStringLiteral("shop::Size"));
        importer.setListOfTypeMapping(mapping);
        QList<model::app_table_ptr> tables;
        // The table to keep goes first, so its entity is already saved when the refusal of the
        // next one undoes the run.
        if (kept)
            tables << makeTable("Kept", {"size"});
        tables << makeTable(table, {"size"});
        // The first column of each table gets the type that leads to the enumeration, so the
        // refused entity links it too.
        for (const model::app_table_ptr &each : tables)
            each->getListOfColumns()->getByPosition(0)->setSqlType(QStringLiteral("size_enum"));
        QVERIFY(!runDriver(importer, tableList(tables)));
    }
    // The importer is destroyed by now. One holder more is allowed for the kept entity; an entity
    // left over from the first try, or the refused one held by its own properties, would raise the
    // count further.
    QCOMPARE(size.use_count(), holders + (kept ? 1 : 0));
}

namespace {

// Imports a chain of `count` tables (each with a foreign key to the one
// before) into a new project; the SQL trace of the run. Inside a transaction
// already running, the import saves each entity the usual way.
QStringList tracedChainImport(int count, bool inRunningTransaction = false)
{
    const open_project opened;
    QList<model::app_table_ptr> tables;
    for (int n = 0; n < count; ++n) {
        const model::app_table_ptr table = makeTable(QStringLiteral("T%1").arg(n), {"label", "amount"});
        // The remainder closes the chain into a ring: with 5 tables T1 points to T0, and T0 to T4.
        // The first key thus names a table that comes later in the run, and every table has
        // exactly one key.
        addForeignKey(table, {qMakePair(QStringLiteral("previous_id"), QStringLiteral("id"))},
                      QStringLiteral("T%1").arg((n + count - 1) % count));
        tables << table;
    }
    plugin::generic_importer importer;
    const tvltest::DebugCapture capture;
    // Tracing starts after the project is opened, so the statements that create the new file are
    // not in the trace.
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
    std::unique_ptr<kz::KzTransactionScope> running;
    if (inRunningTransaction)
        running = std::make_unique<kz::KzTransactionScope>(kz::KzSqlDatabase::getDatabase());
    const kz_bool result = runDriver(importer, tableList(tables));
    // qVerify() is called directly because QVERIFY returns without a value on failure, which a
    // function returning a list cannot do. The scope is finished before tracing ends, so its
    // statements are traced too.
    if (running)
        QTest::qVerify(!running->finish(true).isValid(), "finish", "", __FILE__, __LINE__);
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    if (!result || importer.getImportCount() != count)
        qWarning("the import failed: %s", qPrintable(result.getDescription()));
    return capture.lines();
}

} // namespace

void GenericImporterDriverTest::checksReadNothingPerTable_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("2 tables") << 2;
    QTest::newRow("9 tables") << 9;
}

// Whether a name is taken is answered from the project and the run itself,
// not by a read of the project file per table.
void GenericImporterDriverTest::checksReadNothingPerTable()
{
    QFETCH(int, count);
    const QStringList trace = tracedChainImport(count);
    // An empty trace would pass the last check without proving anything, so it must first hold
    // more lines than there are tables.
    QVERIFY(trace.count() > count);
    // The pattern finds a read of entities or enumerations that is narrowed by namespace, the form
    // of a lookup by qualified name.
    const QRegularExpression nameLookup(QStringLiteral("FROM t_(entity|enumeration) .*WHERE t_(entity|enumeration)\\.namespace"));
    QCOMPARE(trace.filter(nameLookup), QStringList());
}

// The statements of an import are prepared once per text and reused: more
// tables, no more prepares. The row writers of a run prepare theirs once
// for it; the usual save, which a run made again uses, reuses its own.
void GenericImporterDriverTest::statementsPreparedOncePerText()
{
    // The mark is looked for inside the parentheses of a trace line, and a prepare that failed
    // counts as well.
    const QRegularExpression prepared(QStringLiteral("^\\[Kzeron\\] [^(]* \\([^)]*, prepared(, failed)?\\) : "));
    QCOMPARE(tracedChainImport(9).filter(prepared).count(), tracedChainImport(2).filter(prepared).count());
    const qsizetype few = tracedChainImport(2, true).filter(prepared).count();
    const qsizetype many = tracedChainImport(9, true).filter(prepared).count();
    // Two zeros would be equal too; this makes sure that the pattern still fits the trace.
    QVERIFY(few > 0);
    QCOMPARE(many, few);
}

namespace {

// The statements that a traced import ran, by their first word.
QHash<QString, int> statementsByKind(const QStringList &trace)
{
    static const QRegularExpression statement(QStringLiteral("^\\[Kzeron\\] [^(]* \\([^)]*\\) : (\\w+)"));
    QHash<QString, int> kinds;
    for (const QString &line : trace) {
        const QRegularExpressionMatch match = statement.match(line);
        // A missing key starts at 0. Upper case puts "insert" and "INSERT" under one kind.
        if (match.hasMatch())
            ++kinds[match.captured(1).toUpper()];
    }
    return kinds;
}

// The rows that the inserts of a traced import wrote: one a statement, or
// as many as the row writer's line says.
int insertedRows(const QStringList &trace)
{
    static const QRegularExpression insert(
        QStringLiteral("^\\[Kzeron\\] [^(]* \\(([^)]*)\\) : INSERT "), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression written(QStringLiteral("row writer, (\\d+) rows"));
    int rows = 0;
    for (const QString &line : trace) {
        const QRegularExpressionMatch match = insert.match(line);
        if (!match.hasMatch())
            continue;
        // The text in the parentheses decides: "row writer, 12 rows" adds 12, any other insert
        // adds 1.
        const QRegularExpressionMatch many = written.match(match.captured(1));
        rows += many.hasMatch() ? many.captured(1).toInt() : 1;
    }
    return rows;
}

} // namespace

// Every table adds the same statements, however many the project holds
// already: 20 tables run twice what 10 tables add over 5, of each kind.
void GenericImporterDriverTest::statementsGrowWithTheTablesOnly()
{
    const QHash<QString, int> five = statementsByKind(tracedChainImport(5));
    const QHash<QString, int> ten = statementsByKind(tracedChainImport(10));
    const QHash<QString, int> twenty = statementsByKind(tracedChainImport(20));
    // Without growth both sides of the comparison below could be 0, and it would hold for no
    // reason.
    QVERIFY(ten.value(QStringLiteral("INSERT")) > five.value(QStringLiteral("INSERT")));
    for (const QString &kind : {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("SELECT"),
                                QStringLiteral("DELETE")}) {
        // Fixed costs cancel out. With 7 statements in all plus 3 per table the runs take 22, 37
        // and 67, and 30 is twice 15. A cost growing with the square of the tables, 25, 100 and
        // 400, would give 300 against 150.
        QCOMPARE(twenty.value(kind) - ten.value(kind), 2 * (ten.value(kind) - five.value(kind)));
        // Nothing is read back per table.
        if (kind == QLatin1String("SELECT"))
            QCOMPARE(twenty.value(kind), five.value(kind));
    }
}

// An import into a new project writes each of its rows once, by an insert
// (the rows of an entity's properties, and of their types, share one): every
// row of entities, properties, types and relationships. No update follows:
// a relationship row names the inverse made with it.
void GenericImporterDriverTest::eachRowWrittenByOneInsert()
{
    const open_project opened;
    QList<model::app_table_ptr> tables;
    for (int n = 0; n < 4; ++n) {
        const model::app_table_ptr table = makeTable(QStringLiteral("T%1").arg(n), {"label", "amount"});
        // Again a ring: T0 points to T3, which is made last, and the others to the table before. A
        // relationship to a table not yet written is thus part of the run.
        addForeignKey(table, {qMakePair(QStringLiteral("previous_id"), QStringLiteral("id"))},
                      QStringLiteral("T%1").arg((n + 3) % 4));
        tables << table;
    }
    plugin::generic_importer importer;
    QHash<QString, int> kinds;
    int inserted = 0;
    {
        const tvltest::DebugCapture capture;
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        const kz_bool result = runDriver(importer, tableList(tables));
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
        QVERIFY2(result, qPrintable(result.getDescription()));
        // The lines are read while the capture lives, and after tracing is off; the counting
        // queries further down are in neither figure.
        kinds = statementsByKind(capture.lines());
        inserted = insertedRows(capture.lines());
    }
    int rows = 0;
    for (const char *table : {"t_entity", "t_property", "t_property_type", "t_relationship"})
        rows += opened.value(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toInt();
    // The project is new, so the rows in the file are those of this import. A row written, removed
    // and written again would make the inserts exceed them.
    QCOMPARE(inserted, rows);
    // Fewer statements than rows shows that some inserts write several rows at once.
    QVERIFY(kinds.value(QStringLiteral("INSERT")) < rows);
    QCOMPARE(kinds.value(QStringLiteral("UPDATE")), 0);
}

} // namespace importer_test

#include "generic_importer_driver_test.moc"
