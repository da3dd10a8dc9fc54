// Saving an entity with its properties, their types, its relationships and
// the properties removed in the editor: one write transaction on the file;
// a failure anywhere in it leaves the file exactly as it was, and nothing
// is written after the first refused statement.

#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/model_helper.h"
#include "core/tools/project_file_fixture.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

namespace {

// `saveEntity` takes the address of the list pointer, so `removed` is passed by value to give it
// one. That address is not null even when the list is: callers with nothing to remove pass
// `nullptr` and hand over a pointer to an empty shared pointer. The entity goes in as a raw
// pointer and stays owned by the caller.
QSqlError saveWithRemoved(const model::entity_ptr &entity, model::list_of_property_ptr removed)
{
    return tools::model_helper::saveEntity(entity.get(), &removed, nullptr);
}

// A save with the data-access trace on: its error and the trace's lines.
struct traced_save
{
    QSqlError error;
    QStringList trace;
};

traced_save saveTraced(const model::entity_ptr &entity, const model::list_of_property_ptr &removed)
{
    // The capture has to exist before the trace is switched on, or the first statements of the
    // save would be missing from `lines()`.
    const tvltest::DebugCapture capture;
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
    traced_save save{saveWithRemoved(entity, removed), {}};
    // The switch sits on the singleton, so left on it would go on tracing the statements of later
    // tests.
    kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
    save.trace = capture.lines();
    return save;
}

// The entity's last property: "name" of the stored customer.
model::property_ptr lastProperty(const model::entity_ptr &entity)
{
    // The position is count minus one, so the entity needs at least one property. `storedCustomer`
    // adds the key first and "name" second, which puts "name" at position 1.
    const model::list_of_property_ptr own = entity->getListOfPropertyHelper(true);
    return own->getByPosition(own->count() - 1);
}

// Saves through the same service as the tests, so the returned objects stand for stored rows and
// later carry the ids used to find them. A refused save is logged here and not returned; it shows
// up in the comparisons of the calling test.
model::entity_ptr storedCustomer()
{
    const model::entity_ptr customer = entity_test::makeEntity(0, QString(), "Customer");
    entity_test::addProperty(customer, entity_test::keyProperty("Customer_id"));
    entity_test::addProperty(customer, entity_test::plainProperty("name", 0, 1));
    const QSqlError error = saveWithRemoved(customer, nullptr);
    if (error.isValid())
        qWarning("saving Customer: %s", qPrintable(error.text()));
    return customer;
}

// The edit to save and the properties removed from it. A new entity: Order
// with a key, "total" and a relationship "buyer" to the customer. A stored
// one: Order saved with a key, "total", "date" and "note"; then "date" and
// "note" removed, "label" and the relationship "buyer" added.
struct order_edit
{
    model::entity_ptr order;
    // Keyed by property id. For a new entity this is an empty list, not a null pointer.
    model::list_of_property_ptr removed;
};

// Changes objects in memory and leaves the last save to the test. With `stored` it commits one
// save of its own first, so a test must take its counter, its bytes or its trigger after this
// call.
order_edit editedOrder(bool stored, const model::entity_ptr &customer)
{
    order_edit edit;
    edit.order = entity_test::makeEntity(0, QString(), "Order");
    entity_test::addProperty(edit.order, entity_test::keyProperty("Order_id"));
    entity_test::addProperty(edit.order, entity_test::plainProperty("total", 0, 1));
    edit.removed = std::make_shared<model::list_of_property>();
    if (stored) {
        entity_test::addProperty(edit.order, entity_test::plainProperty("date", 0, 2));
        entity_test::addProperty(edit.order, entity_test::plainProperty("note", 0, 3));
        // "date" and "note" need rows in the file before they can be removed from it, and this
        // save also gives them the ids that key the removed list.
        const QSqlError error = saveWithRemoved(edit.order, nullptr);
        if (error.isValid())
            qWarning("saving Order: %s", qPrintable(error.text()));
        const model::list_of_property_ptr own = edit.order->getListOfPropertyHelper(true);
        // Highest position first: the list holds Order_id 0, total 1, date 2, note 3. Taking out 3
        // leaves "date" at 2, while taking out 2 first would move "note" to 2 and leave nothing at
        // 3.
        for (long position : {3, 2}) {
            const model::property_ptr gone = own->getByPosition(position);
            // The property goes into the removed list before it leaves the entity's own list,
            // under the id its row has in the file.
            edit.removed->insert(gone->getId(), gone);
            own->removeByIndex(position);
        }
        entity_test::addProperty(edit.order, entity_test::plainProperty("label", 0, 4));
        // This gives the entity's own row a visible change: its line reads "Order|edited|Order_id"
        // after the save and "Order||Order_id" when the edit was lost.
        edit.order->setDescription("edited");
    }
    entity_test::addProperty(edit.order, entity_test::relationProperty("buyer", customer, 0, 5));
    return edit;
}

// What the file holds of the entities, one line per entity with its key,
// then one per property with its type's link resolved to a property name
// and, with `relationships`, its relationship's too ("-" without); sorted.
QStringList storedModel(const services_test::project_file &file, bool relationships = true)
{
    // Follows `relation_id` to the relationship row and from there to the property that row names,
    // so a relationship linked to the wrong property shows the wrong name. Names are compared
    // because ids depend on what was written before.
    const QString relationship = relationships ? QStringLiteral("coalesce((SELECT q.name FROM t_property q JOIN t_relationship r "
                                                                "ON r.property_id = q.id WHERE r.id = p.relation_id), '-')")
                                               : QStringLiteral("'-'");
    // The inner join drops an entity whose `property_id` matches no property, so a lost key link
    // appears as a missing line.
    QStringList lines = file.lines(
        "SELECT e.name || '|' || coalesce(e.description, '') || '|' || k.name AS line "
        "FROM t_entity e JOIN t_property k ON k.id = e.property_id");
    // The left join keeps a property that has no type row; its link then reads "-" instead of the
    // property's name.
    lines += file.lines(
        "SELECT e.name || '.' || p.name || '|' || "
        "coalesce((SELECT q.name FROM t_property q WHERE q.id = t.property_id), '-') || '|' || "
        + relationship
        + " AS line "
          "FROM t_property p JOIN t_entity e ON e.id = p.entity_id "
          "LEFT JOIN t_property_type t ON t.id = p.property_type_id");
    // The queries set no order and the lines come from two of them, so both this list and the
    // expected one are sorted before they are compared.
    lines.sort();
    return lines;
}

// The lines of storedModel after the edit of editedOrder is saved: each
// property names the property its type points back to, and the property
// whose relationship it holds.
QStringList savedModel(bool stored)
{
    // `editedOrder` does not add "list_of_Order": the save creates it on the customer as the
    // inverse of "buyer". Each of the two holds a relationship that names itself, so a save that
    // shared one relationship row between them would not match. "date" and "note" are absent in
    // both cases.
    QStringList lines{"Customer.Customer_id|Customer_id|-",
                      "Customer.list_of_Order|list_of_Order|list_of_Order",
                      "Customer.name|name|-",
                      "Customer||Customer_id",
                      "Order.Order_id|Order_id|-",
                      "Order.buyer|buyer|buyer",
                      "Order.total|total|-",
                      stored ? "Order|edited|Order_id" : "Order||Order_id"};
    if (stored)
        lines.append(QStringLiteral("Order.label|label|-"));
    lines.sort();
    return lines;
}

// The writing statements of the data-access trace, in order; a refused one
// ends with " (failed)".
QStringList tracedWrites(const QStringList &trace)
{
    QStringList writes;
    // Group 1 is the text in parentheses before " : ", and group 2 the verb with the next two
    // words. An update is therefore kept as `UPDATE "t_entity" SET` and an insert as `INSERT INTO
    // "t_entity"`, the forms used in the expected lists. Reads and transaction statements do not
    // match and are left out.
    const QRegularExpression line(
        QStringLiteral("^\\[Kzeron\\] .*\\((.*)\\) : ((INSERT|UPDATE|DELETE) \\S+ \\S+).*$"));
    for (const QString &text : trace) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            writes.append(match.captured(2)
                          + (match.captured(1).endsWith(QLatin1String("failed"))
                                 ? QStringLiteral(" (failed)")
                                 : QString()));
    }
    return writes;
}

} // namespace

// The tests build their state in a fixed order: the project file, which makes the current
// database, then the stored customer, then the edit where there is one. The file is declared
// first, so it is also destroyed last, after the entities that were saved in it.
class ModelHelperSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void oneSaveIsOneTransaction_data();
    void oneSaveIsOneTransaction();
    void linksHoldWhenRowsAreWrittenBehindTheSave_data();
    void linksHoldWhenRowsAreWrittenBehindTheSave();
    void aFailureAnywhereRollsEverythingBack_data();
    void aFailureAnywhereRollsEverythingBack();
    void nothingIsWrittenAfterTheFirstFailure_data();
    void nothingIsWrittenAfterTheFirstFailure();
    void linksAreStoredOnceTheirRowsExist_data();
    void linksAreStoredOnceTheirRowsExist();
    void onlyRowsNotFoundAreAskedAbout_data();
    void onlyRowsNotFoundAreAskedAbout();
};

TVL_TEST_CLASS(ModelHelperSaveTest);

void ModelHelperSaveTest::oneSaveIsOneTransaction_data()
{
    QTest::addColumn<bool>("stored");

    QTest::newRow("a new entity with a relationship") << false;
    QTest::newRow("a stored entity losing two properties and gaining a relationship") << true;
}

// Also compares the number of types with the number of properties. The stored edit ends with seven
// properties, three of the customer and four of Order; if the types of "date" and "note" stayed
// behind there would be nine types.
void ModelHelperSaveTest::oneSaveIsOneTransaction()
{
    QFETCH(bool, stored);
    const services_test::project_file file;
    const model::entity_ptr customer = storedCustomer();
    const order_edit edit = editedOrder(stored, customer);
    // Read after the customer, and for a stored Order its first save, have been committed, so the
    // difference belongs to the save under test.
    const quint32 counter = file.changeCounter();

    QCOMPARE(saveWithRemoved(edit.order, edit.removed).text(), QString());

    // Exactly one more: a save split over two transactions would add two, and one that was rolled
    // back would add nothing.
    QCOMPARE(file.changeCounter(), counter + 1);
    QCOMPARE(storedModel(file), savedModel(stored));
    // The removed properties took their types with them.
    QCOMPARE(file.probe().value("SELECT count(*) FROM t_property_type").toInt(),
             file.probe().value("SELECT count(*) FROM t_property").toInt());
}

void ModelHelperSaveTest::linksHoldWhenRowsAreWrittenBehindTheSave_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("a property row") << "t_property";
    QTest::newRow("a type row") << "t_property_type";
    QTest::newRow("a relationship row") << "t_relationship";
}

// A new row names a new row of the same save by the id that row is expected
// to get; rows written by another writer in between give it another id, and
// the save still links every row to the right one.
void ModelHelperSaveTest::linksHoldWhenRowsAreWrittenBehindTheSave()
{
    QFETCH(QString, table);
    const services_test::project_file file;
    const model::entity_ptr customer = storedCustomer();
    const order_edit edit = editedOrder(false, customer);
    // Uses the mapping layer's own connection, but not the save, which therefore gets no notice of
    // the row.
    QSqlQuery behind(kz::KzSqlDatabase::getDatabase());
    // A null id makes SQLite assign the next one.
    QVERIFY(behind.exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (id) VALUES (NULL)")));
    // The argument is built before `exec` runs, so `lastInsertId()` still names the inserted row.
    // Deleting it leaves no stray row; where the key is AUTOINCREMENT, its number is not handed
    // out again and the next insert gets a higher one.
    QVERIFY(behind.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id = ")
                        + behind.lastInsertId().toString()));

    QCOMPARE(saveWithRemoved(edit.order, edit.removed).text(), QString());

    QCOMPARE(storedModel(file), savedModel(false));
}

void ModelHelperSaveTest::aFailureAnywhereRollsEverythingBack_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QStringList>("injection");
    QTest::addColumn<QString>("cause");

    // `RAISE(ABORT)` undoes just the refused statement and leaves the transaction open with the
    // earlier writes in it. The file is therefore unchanged afterwards only if the save itself
    // rolls back. The text 'refused' becomes the error that the test looks for.
    const auto refuse = [](const QString &when) {
        return QStringList{QStringLiteral("CREATE TRIGGER services_test_refuse ") + when
                           + QStringLiteral(" BEGIN SELECT RAISE(ABORT, 'refused'); END")};
    };
    for (bool stored : {false, true}) {
        const char *kind = stored ? "stored entity: " : "new entity: ";
        // The row of a stored entity already exists, so its write is an update, while a new
        // entity's is an insert; the trigger has to match or it would not fire.
        QTest::addRow("%sthe entity's row", kind)
            << stored << refuse(stored ? "BEFORE UPDATE ON t_entity" : "BEFORE INSERT ON t_entity")
            << "refused";
        // A new entity's row names its new key as it is written.
        if (stored)
            QTest::addRow("%sthe link to its key", kind)
                << stored << refuse("BEFORE UPDATE OF property_id ON t_entity") << "refused";
        // In the stored case the types of the key and of "total" are already in the file, so the
        // insert refused here belongs to an added property.
        QTest::addRow("%sthe type of a property", kind)
            << stored << refuse("BEFORE INSERT ON t_property_type") << "refused";
        // An `UPDATE OF` trigger fires when the column is named in the SET list, whether or not
        // its value changes.
        QTest::addRow("%sthe link of a type to its property", kind)
            << stored << refuse("BEFORE UPDATE OF property_id ON t_property_type") << "refused";
        QTest::addRow("%sthe relationship", kind)
            << stored << refuse("BEFORE INSERT ON t_relationship") << "refused";
        // The name condition lets the inserts of Order's own properties through, so the refusal
        // hits the customer's side of the relationship.
        QTest::addRow("%sthe inverse property on the target", kind)
            << stored << refuse("BEFORE INSERT ON t_property WHEN NEW.name = 'list_of_Order'") << "refused";
        QTest::addRow("%sthe link of a property to its relationship", kind)
            << stored << refuse("BEFORE UPDATE OF relation_id ON t_property") << "refused";
        // A deferred foreign key fails the commit itself, after every step
        // succeeded.
        QTest::addRow("%sthe commit", kind)
            << stored
            << QStringList{"PRAGMA foreign_keys = ON",
                           "CREATE TABLE services_test_parent (id INTEGER PRIMARY KEY)",
                           "CREATE TABLE services_test_child (parent INTEGER REFERENCES "
                           "services_test_parent (id) DEFERRABLE INITIALLY DEFERRED)",
                           "CREATE TRIGGER services_test_refuse AFTER INSERT ON t_relationship "
                           "BEGIN INSERT INTO services_test_child VALUES (-1); END"}
            << "FOREIGN KEY constraint failed";
    }
    // These cases need an Order saved earlier: a new one has no removed property to delete, and
    // its "total" is inserted, not updated.
    QTest::newRow("stored entity: the deletion of a removed property")
        << true << refuse("BEFORE DELETE ON t_property") << "refused";
    QTest::newRow("stored entity: the update of a stored property")
        << true << refuse("BEFORE UPDATE ON t_property WHEN NEW.name = 'total'") << "refused";
    QTest::newRow("stored entity: the update of a stored type")
        << true << refuse("BEFORE UPDATE ON t_property_type") << "refused";
}

// The injection comes after `editedOrder`, whose own save would otherwise be refused. In the
// commit case the trigger stores a child with parent -1, which no parent row matches; the deferred
// check lets that insert pass and refuses the commit.
void ModelHelperSaveTest::aFailureAnywhereRollsEverythingBack()
{
    QFETCH(bool, stored);
    QFETCH(QStringList, injection);
    QFETCH(QString, cause);
    const services_test::project_file file;
    const model::entity_ptr customer = storedCustomer();
    const order_edit edit = editedOrder(stored, customer);
    // On the mapping layer's own connection, where the foreign-key switch
    // must be set.
    for (const QString &statement : injection)
        QVERIFY(QSqlQuery(kz::KzSqlDatabase::getDatabase()).exec(statement));
    // Read after the injection, because creating triggers and tables changes the file too.
    const QByteArray before = file.bytes();

    const QSqlError error = saveWithRemoved(edit.order, edit.removed);
    QVERIFY2(error.text().contains(cause), qPrintable(error.text()));
    // Comparing bytes is stricter than comparing rows: a change that was committed and then
    // reversed would still differ, if only in the header's change counter.
    QVERIFY(file.bytes() == before);
}

void ModelHelperSaveTest::nothingIsWrittenAfterTheFirstFailure_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("lastWrite");

    // The removed list is filled only for a stored entity, so this case needs `stored` to be true.
    QTest::newRow("the deletion of a removed property")
        << true << "BEFORE DELETE ON t_property" << "DELETE FROM \"t_property\" (failed)";
    QTest::newRow("the entity's row")
        << false << "BEFORE INSERT ON t_entity" << "INSERT INTO \"t_entity\" (failed)";
    QTest::newRow("the key's type")
        << false << "BEFORE INSERT ON t_property_type" << "INSERT INTO \"t_property_type\" (failed)";
    // The key's row is inserted without hindrance and "total" is refused, so this stops the save
    // partway through the properties.
    QTest::newRow("a plain property")
        << false << "BEFORE INSERT ON t_property WHEN NEW.name = 'total'"
        << "INSERT INTO \"t_property\" (failed)";
    QTest::newRow("the relationship")
        << false << "BEFORE INSERT ON t_relationship" << "INSERT INTO \"t_relationship\" (failed)";
}

void ModelHelperSaveTest::nothingIsWrittenAfterTheFirstFailure()
{
    QFETCH(bool, stored);
    QFETCH(QString, refused);
    const services_test::project_file file;
    const model::entity_ptr customer = storedCustomer();
    const order_edit edit = editedOrder(stored, customer);
    // A trigger is part of the file's schema, so one created over the probe's connection also
    // applies to the mapping layer's connection.
    QVERIFY(file.probe().exec("CREATE TRIGGER services_test_refuse " + refused
                              + " BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    const traced_save save = saveTraced(edit.order, edit.removed);
    QVERIFY(save.error.isValid());
    const QStringList writes = tracedWrites(save.trace);
    // `last()` must not be called on an empty list, and an empty list would mean that the trace
    // was not captured.
    QVERIFY(!writes.isEmpty());
    // The refused statement itself has to be the last write; one further insert, update or delete
    // after it would take its place here.
    QTEST(writes.last(), "lastWrite");
}

void ModelHelperSaveTest::linksAreStoredOnceTheirRowsExist_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("writes");

    const QStringList unchanged{"Customer.Customer_id|Customer_id|-", "Customer.name|name|-",
                                "Customer||Customer_id"};
    // The key is saved on its own, then with the other properties.
    const QStringList rowsOnce{"UPDATE \"t_entity\" SET",        "UPDATE \"t_property_type\" SET",
                               "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                               "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                               "UPDATE \"t_property\" SET"};
    // Seven writes: the entity's row, type and property of the key on its own, then type and
    // property of the key and of "name".
    QTest::newRow("a stored entity saved again writes each row once, links with it")
        << "none" << unchanged << rowsOnce;
    // After the entity and the two passes over the key, the new type is inserted, the property's
    // row is updated, and a last update stores the type's link back to the property.
    QTest::newRow("a new type of a stored property is linked to it")
        << "new type"
        << unchanged
        << QStringList{"UPDATE \"t_entity\" SET",        "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "INSERT INTO \"t_property_type\"",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET"};
    // One write more than an unchanged save: the extra update at the end turns the type of "name"
    // back to its own property.
    QTest::newRow("a type pointing at another property is linked to its own")
        << "misdirected type" << unchanged
        << QStringList{"UPDATE \"t_entity\" SET",        "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET"};
    // "name" already has a row, so the first update of the entity can store it as the key and the
    // count stays at seven. A new key has no row at that point, which is why the next case updates
    // the entity a second time after inserting it.
    QTest::newRow("another stored property made the key is stored as the key")
        << "other key"
        << QStringList{"Customer.Customer_id|Customer_id|-", "Customer.name|name|-", "Customer||name"}
        << QStringList{"UPDATE \"t_entity\" SET",        "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET"};
    // The new key's type row names the key as it is written.
    QTest::newRow("a new key is stored as the key once it exists")
        << "new key"
        << QStringList{"Customer.Customer_id|Customer_id|-", "Customer.code|code|-", "Customer.name|name|-",
                       "Customer||code"}
        << QStringList{"UPDATE \"t_entity\" SET",        "INSERT INTO \"t_property_type\"",
                       "INSERT INTO \"t_property\"",     "UPDATE \"t_entity\" SET",
                       "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET",      "UPDATE \"t_property_type\" SET",
                       "UPDATE \"t_property\" SET"};
}

// The change is made in memory on a customer that is already stored; "none" matches no branch and
// saves it as it is.
void ModelHelperSaveTest::linksAreStoredOnceTheirRowsExist()
{
    QFETCH(QString, change);
    const services_test::project_file file;
    const model::entity_ptr customer = storedCustomer();
    const model::property_ptr name = lastProperty(customer);
    if (change == QLatin1String("new type")) {
        // The new type keeps the primitive type of the old one, so only the type row is new and
        // not the kind of value.
        const auto type = std::make_shared<model::property_type>();
        type->setPrimitiveType(name->getType()->getPrimitiveType());
        name->setType(type);
    } else if (change == QLatin1String("misdirected type")) {
        // Points the type of "name" at the key "Customer_id". Saved like that, the line would read
        // "Customer.name|Customer_id|-".
        name->getType()->setProperty(customer->getPropertyId(false));
    } else if (change == QLatin1String("other key")) {
        customer->setPropertyId(name);
    } else if (change == QLatin1String("new key")) {
        // The new property is both added to the entity's list and made its key; "Customer_id"
        // stays as an ordinary member of the list.
        customer->setPropertyId(entity_test::addProperty(customer, entity_test::keyProperty("code")));
    }

    const traced_save save = saveTraced(customer, nullptr);
    QCOMPARE(save.error.text(), QString());
    // The customer has no relationships here, so that column is left out and reads "-".
    QTEST(storedModel(file, false), "stored");
    QTEST(tracedWrites(save.trace), "writes");
}

void ModelHelperSaveTest::onlyRowsNotFoundAreAskedAbout_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QStringList>("writes");

    const QString typeRow = QStringLiteral("UPDATE \"t_property_type\" SET");
    const QString propertyRow = QStringLiteral("UPDATE \"t_property\" SET");
    // The entity's row, its key on its own, then the key among the properties.
    const QStringList keyRows{QStringLiteral("UPDATE \"t_entity\" SET"), typeRow, propertyRow, typeRow, propertyRow};
    // Both rows of "name" are found by the read, so its pair of updates follows without a
    // question.
    QTest::newRow("every row found: none is asked about") << QString() << 0 << keyRows + QStringList{typeRow, propertyRow};
    // The property's row and the type it names are both asked about.
    QTest::newRow("a property row deleted behind the save is written again")
        << "t_property" << 2 << keyRows + QStringList{typeRow, QStringLiteral("INSERT INTO \"t_property\"")};
    // The missing type is inserted before the property's update, so that update can name the
    // type's row.
    QTest::newRow("a type row deleted behind the save is written again")
        << "t_property_type" << 2
        << keyRows + QStringList{QStringLiteral("INSERT INTO \"t_property_type\""), propertyRow};
}

// One read finds which rows of the entity's properties and types the file
// holds; a row it did not find is asked about before its write, which
// writes it again when another writer deleted it. (The entity's own row is
// asked about as before.)
void ModelHelperSaveTest::onlyRowsNotFoundAreAskedAbout()
{
    QFETCH(QString, table);
    const services_test::project_file file;
    const model::entity_ptr customer = storedCustomer();
    // Taken before the deletion, as the state that the save has to bring back.
    const QStringList stored = storedModel(file, false);
    const model::property_ptr name = lastProperty(customer);
    // The id comes from the object in memory, which still believes its row exists once that row
    // has been deleted.
    const long gone = table == QLatin1String("t_property") ? name->getId() : name->getType()->getId();
    QSqlQuery behind(kz::KzSqlDatabase::getDatabase());
    // With no table named the condition is already true and nothing is deleted.
    QVERIFY(table.isEmpty()
            || behind.exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id = ")
                           + QString::number(gone)));

    const traced_save save = saveTraced(customer, nullptr);
    QCOMPARE(save.error.text(), QString());
    int questions = 0;
    // The quote before the name is left open on purpose in the match: it accepts both "t_property"
    // and "t_property_type", and leaves out the question about "t_entity".
    for (const QString &line : save.trace)
        questions += line.startsWith(QLatin1String("[Kzeron] exist"))
                             && line.contains(QLatin1String("FROM \"t_property"))
                         ? 1
                         : 0;
    // The lines hold names, not ids, so this checks that the rewritten row is linked again on both
    // sides.
    QCOMPARE(storedModel(file, false), stored);
    QTEST(questions, "questions");
    QTEST(tracedWrites(save.trace), "writes");
}

#include "model_helper_save_test.moc"
