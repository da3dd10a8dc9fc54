// What every container write shares: an empty container touches no database,
// a read-only setting refuses before any statement, and one prepared
// statement serves all elements.

#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/data_access_write/kz_dao_write.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QtTest>

#include <functional>

using namespace write_test;

namespace {

using ContainerWrite = std::function<QSqlError(ItemList &, bool batch)>;

// Turns the operation name of a data row into a call with one common signature. The save form
// ignores the batch flag, and a name that matches none of the three tests means delete by id.
ContainerWrite containerWrite(const QString &operation)
{
    if (operation == QLatin1String("insert"))
        return [](ItemList &items, bool batch) { return kz::dao::insert(items, nullptr, batch); };
    if (operation == QLatin1String("update"))
        return [](ItemList &items, bool batch) {
            return kz::dao::update(items, nullptr, {}, batch);
        };
    if (operation == QLatin1String("save"))
        return [](ItemList &items, bool) { return kz::dao::save(items); };
    return [](ItemList &items, bool batch) { return kz::dao::delete_by_id(items, nullptr, batch); };
}

// Three stored items, as objects with their ids.
ItemList storedItems(const WriteDatabase &database)
{
    database.storeItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The ids match the numbering of a fresh table. The amount 5 differs from the stored 0, so a
    // written element reads "a:5" and an untouched row "a:0".
    return ItemList{std::make_shared<item>(1, QStringLiteral("a"), 5),
                    std::make_shared<item>(2, QStringLiteral("b"), 5),
                    std::make_shared<item>(3, QStringLiteral("c"), 5)};
}

// Shared by two data functions, so both tests run over the same four operations.
void addOperationRows()
{
    QTest::addColumn<QString>("operation");
    for (const char *operation : {"insert", "update", "save", "delete by id"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

} // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once for
// each row made there.
class ContainerFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyContainerTouchesNoDatabase_data();
    void anEmptyContainerTouchesNoDatabase();
    void readOnlyRefusesBeforeAnyStatement_data();
    void readOnlyRefusesBeforeAnyStatement();
    void oneStatementServesAllElements_data();
    void oneStatementServesAllElements();
};

TVL_TEST_CLASS(ContainerFrameTest);

void ContainerFrameTest::anEmptyContainerTouchesNoDatabase_data()
{
    addOperationRows();
}

void ContainerFrameTest::anEmptyContainerTouchesNoDatabase()
{
    QFETCH(QString, operation);
    const WriteDatabase database;
    // The connections to the working database are dropped before the default name is pointed into
    // a folder that does not exist; an open one could otherwise still serve the write.
    kz::KzSqlDatabase::clearAllDatabases();
    kz::KzSqlDatabase::getSingleton()->setDatabaseName(
        QStringLiteral("/nonexistent-folder/unreachable.db"));
    const ReadOnlyScope readOnly;
    const ContainerWrite write = containerWrite(operation);

    ItemList empty;
    // Both obstacles, the unreachable file and the read-only setting, are in place here, so
    // success means that the empty container was answered before either was met.
    const QSqlError emptyResult = write(empty, false);
    QVERIFY2(!emptyResult.isValid(), qPrintable(emptyResult.text()));

    // The counter-check: one element under the same conditions has to fail. Without it, the
    // success above would prove nothing.
    ItemList one = itemList({QStringLiteral("a")});
    QVERIFY(write(one, false).isValid());
}

void ContainerFrameTest::readOnlyRefusesBeforeAnyStatement_data()
{
    addOperationRows();
}

void ContainerFrameTest::readOnlyRefusesBeforeAnyStatement()
{
    QFETCH(QString, operation);
    const WriteDatabase database;
    ItemList items = storedItems(database);
    // Declared outside the block because it is checked after the read-only, trace and capture
    // scopes have ended.
    QSqlError result;
    {
        const ReadOnlyScope readOnly;
        const TraceScope trace;
        const tvltest::DebugCapture capture;
        result = containerWrite(operation)(items, false);
        // The three counts cover save as well, since a save works by inserting or updating.
        QCOMPARE(capture.count(QStringLiteral("[Kzeron] insert (")), 0);
        QCOMPARE(capture.count(QStringLiteral("[Kzeron] update (")), 0);
        QCOMPARE(capture.count(QStringLiteral("[Kzeron] delete by id (")), 0);
    }
    QVERIFY2(result.text().contains(QStringLiteral("Read-only")), qPrintable(result.text()));
    QCOMPARE(database.items(), (QStringList{"a:0", "b:0", "c:0"}));
    // An empty journal shows that the refusal came before the first trigger as well.
    QVERIFY(write_test::journal().isEmpty());
}

void ContainerFrameTest::oneStatementServesAllElements_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QStringList>("items");
    for (const bool batch : {false, true}) {
        const QByteArray mode = batch ? "batch" : "one by one";
        // Insert expects six rows, the three stored with 0 and three new with 5. Update expects
        // the same three rows changed to 5, and delete by id expects none.
        QTest::addRow("insert, %s", mode.data())
            << "insert" << batch << QStringList{"a:0", "b:0", "c:0", "a:5", "b:5", "c:5"};
        QTest::addRow("update, %s", mode.data())
            << "update" << batch << QStringList{"a:5", "b:5", "c:5"};
        QTest::addRow("delete by id, %s", mode.data()) << "delete by id" << batch << QStringList();
    }
}

// Each operation's helper writes one trace line: one line for the call means
// one statement, prepared once, for the three elements.
void ContainerFrameTest::oneStatementServesAllElements()
{
    QFETCH(QString, operation);
    QFETCH(bool, batch);
    QFETCH(QStringList, items);

    const WriteDatabase database;
    ItemList elements = storedItems(database);
    // For insert the ids go back to 0, so the objects count as new instead of carrying the ids 1
    // to 3 of the stored rows.
    if (operation == QLatin1String("insert")) {
        for (const std::shared_ptr<item> &element : elements)
            element->m_id = 0;
    }
    QSqlError result;
    int statements = 0;
    {
        const TraceScope trace;
        const tvltest::DebugCapture capture;
        result = containerWrite(operation)(elements, batch);
        // The bare prefix matches a trace line of whichever operation, so an extra statement of
        // another kind would also raise the count. It is read before database.items() runs its own
        // query.
        statements = capture.count(QStringLiteral("[Kzeron] "));
    }
    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    QCOMPARE(statements, 1);
    QCOMPARE(database.items(), items);
}

#include "container_frame_test.moc"
