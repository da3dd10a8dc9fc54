// Deleting an entity over a temporary project file: its own rows, the
// properties of other entities typed with it, the entities derived from it,
// the entities handed back as changed, and a failure rolling back every step.

#include "core/context/ctx_project.h"
#include "core/model/entity_fixtures.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace entity_test;

namespace {

// Customer (with "name"), Order typed twice with Customer ("buyer" carrying
// a relationship, "payer" a plain property of that type), Invoice typed once
// with it ("customer"), and Premium and Gold derived from Customer: Premium
// without primary key of its own, Gold with one. All stored, then held by
// the current project.
struct sample_project
{
    // The project opened at the end of the constructor holds these same objects, so the tests can
    // look at them after the delete and see what it did in memory as well as in the file.
    model::entity_ptr customer;
    model::entity_ptr order;
    model::entity_ptr invoice;
    model::entity_ptr premium;
    model::entity_ptr gold;

    // Customer has to be stored first because the rest points at it: the relationship, the two
    // typed properties and both parent links. The typed properties are added after savedEntity has
    // stored their owners, so they exist in memory alone until saveTyped() runs.
    sample_project()
    {
        customer = savedEntity("shop", "Customer", {QStringLiteral("name")});
        openProject({customer});
        order = savedEntity("shop", "Order", {QStringLiteral("total")});
        typedWith(order, relationProperty("buyer", customer, 0, 2));
        // typedWith returns the very property it added, so setting the entity on its type here
        // changes the one held in Order's list. The same holds for Invoice's "customer" below.
        typedWith(order, plainProperty("payer", 0, 3))->getType()->setEntity(customer);
        invoice = savedEntity("shop", "Invoice", {QStringLiteral("amount")});
        typedWith(invoice, plainProperty("customer", 0, 2))->getType()->setEntity(customer);
        premium = derived("Premium", false);
        gold = derived("Gold", true);
        // The second call puts a project with all five entities in place of the one holding
        // Customer alone. The delete reaches the typed and derived entities through the current
        // project, as withoutProjectOnlyTheOwnRowsGo shows by closing it.
        openProject({customer, order, invoice, premium, gold});
    }

    static model::property_ptr typedWith(const model::entity_ptr &owner,
                                         const model::property_ptr &item)
    {
        addProperty(owner, item);
        return item;
    }

    // Stores an entity whose base is Customer. With ownKey the key is named after the entity, so
    // "Gold" gets "Gold_id"; without it the entity relies on Customer's key, which is the case
    // where the delete must create a new one.
    model::entity_ptr derived(const QString &name, bool ownKey)
    {
        model::entity_ptr made = makeEntity(0, "shop", name);
        if (ownKey)
            addProperty(made, keyProperty(name + "_id"));
        addProperty(made, plainProperty("level", 0, 1));
        // The parent is set before the save so that parent_id is written with the row; the tests
        // count the rows that still have one.
        made->setParent(customer);
        const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
        // QVERIFY cannot be used in a function that returns a value, so a failed save is printed
        // and the entity is returned all the same. The test then fails at a later check, with this
        // warning above it.
        if (error.isValid())
            qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
        return made;
    }

    // Saves Order and Invoice with their typed properties, then re-reads
    // Customer, which the relationship gave its inverse property.
    bool saveTyped() const
    {
        // Both owners are already in the file; this second save adds the properties they gained
        // since then. The first error ends the loop, and the callers wrap the result in QVERIFY.
        for (const model::entity_ptr &owner : {order, invoice}) {
            const QSqlError error = owner->kzSave(model::list_of_property_ptr(), nullptr);
            if (error.isValid()) {
                qWarning("%s", qPrintable(error.text()));
                return false;
            }
        }
        return !customer->kzFetchById(false, nullptr).isValid();
    }
};

// Gives the names, not the keys, in list order. Comparing the result with a fixed list therefore
// checks the order and the number of entries too.
QStringList keysOf(const model::list_of_entity &entities)
{
    QStringList keys;
    for (long i = 0; i < entities.count(); ++i)
        keys.append(entities.getByPosition(i)->getName());
    return keys;
}

// What the file holds, for comparing before and after a failed delete.
QStringList fileState(const model_test::model_database &database)
{
    // Turns each row into one string, for instance "4:Premium:1:" for an entity 4 with parent 1
    // and no key. In SQL, joining text with NULL gives NULL, so the columns that may be empty go
    // through ifnull; otherwise one empty link would blank the whole row. Sorting by id keeps two
    // snapshots comparable. A further column that a delete changes must be added here to be
    // compared.
    QStringList state;
    for (const char *sql :
         {"SELECT id || ':' || name || ':' || ifnull(parent_id, '') || ':' || ifnull(property_id, '') "
          "FROM t_entity ORDER BY id",
          "SELECT id || ':' || name || ':' || entity_id FROM t_property ORDER BY id",
          "SELECT id || ':' || ifnull(property_id, '') || ':' || ifnull(entity_id, '') "
          "FROM t_property_type ORDER BY id",
          "SELECT id || ':' || ifnull(property_id, '') || ':' || ifnull(inverse_property_id, '') "
          "FROM t_relationship ORDER BY id"})
        state += model_test::textsOf(database.column(sql));
    return state;
}

// The ids a column holds, over every table of the file that has a column of
// that name.
QList<qlonglong> idsInColumns(const model_test::model_database &database, const QString &column)
{
    QList<qlonglong> ids;
    // Asks the schema itself which tables have the column, so a table added later is covered
    // without being named here. The column name can be bound in this query because it is compared
    // as a value.
    const QVariantList tables =
        database.column(QStringLiteral("SELECT m.name FROM sqlite_master m JOIN pragma_table_info(m.name) c "
                                       "WHERE m.type = 'table' AND c.name = ?"),
                        {column});
    for (const QVariant &table : tables) {
        // Table and column names cannot be bound as parameters, so they are put into the text. For
        // "entity_id" and t_property this reads SELECT entity_id FROM t_property WHERE entity_id
        // IS NOT NULL. Without the condition, a NULL would be converted to 0 and look like an id.
        for (const QVariant &id : database.column(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL")
                                                      .arg(column, table.toString())))
            ids.append(id.toLongLong());
    }
    return ids;
}

} // namespace

// Each test creates its model_database before its sample_project, because the sample's constructor
// already saves entities. Tests that need the typed properties in the file must also call
// saveTyped().
class EntityDeleteTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void deleteRemovesTypedPropertiesAndDetachesDerivedEntities();
    void newPrimaryKeyName_data();
    void newPrimaryKeyName();
    void withoutProjectOnlyTheOwnRowsGo();
    void anUnsavedEntityDeletesNothing();
    void anyFailureRollsBackEverything_data();
    void anyFailureRollsBackEverything();
    void rowsNeverReadInMemoryGoToo();
};

TVL_TEST_CLASS(EntityDeleteTest);

// Qt Test calls this after each test function and each data row, even when a failed check has left
// the test early. The current project is shared state, so one left open would reach the next test.
void EntityDeleteTest::cleanup()
{
    closeProject();
    model_test::resetSwitches();
}

void EntityDeleteTest::deleteRemovesTypedPropertiesAndDetachesDerivedEntities()
{
    model_test::model_database database;
    sample_project sample;
    QVERIFY(sample.saveTyped());
    // Both ids are taken before the delete, so the checks compare with what was stored, whatever
    // the delete does to the objects.
    const long customerId = sample.customer->getId();
    const long goldKey = sample.gold->getPropertyId(false)->getId();

    model::list_of_entity changed;
    // The list is handed over with an entry already in it. Order is expected once in the result,
    // so the delete must start the list anew instead of adding to it.
    changed.insert(99, sample.order);
    const QSqlError error = sample.customer->kzDeleteById(nullptr, changed);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));

    // Order appears once although two of its properties, "buyer" and "payer", are typed with
    // Customer. The owners of typed properties come first, then the derived entities, both in
    // project order.
    QCOMPARE(keysOf(changed), (QStringList{"Order", "Invoice", "Premium", "Gold"}));
    QCOMPARE(database.value("SELECT count(*) FROM t_entity WHERE id = ?", {qlonglong(customerId)})
                 .toInt(),
             0);
    // "name" and "Customer_id" are Customer's own, the other three belong to Order and Invoice.
    // "total" and "amount" are not typed with Customer and are not asked about.
    QCOMPARE(model_test::textsOf(database.column("SELECT name FROM t_property WHERE name IN "
                                     "('name', 'buyer', 'payer', 'customer', 'Customer_id')")),
             QStringList());
    QCOMPARE(database.value("SELECT count(*) FROM t_property_type WHERE entity_id = ?",
                            {qlonglong(customerId)})
                 .toInt(),
             0);
    // "buyer" carries the sample's one relationship, so the whole table must be empty once that
    // property is gone.
    QCOMPARE(database.value("SELECT count(*) FROM t_relationship").toInt(), 0);
    QCOMPARE(database.value("SELECT count(*) FROM t_entity WHERE parent_id IS NOT NULL").toInt(),
             0);

    // Premium relied on Customer's key and got one of its own; Gold keeps its.
    const model::property_ptr premiumKey = sample.premium->getPropertyId(true);
    // An id other than 0 shows that the new key was stored and not merely created in memory. The
    // lookup with true may also go along the bases, so the check below that Premium has no parent
    // is what proves the key is its own.
    QVERIFY(premiumKey && premiumKey->getId() != 0);
    QCOMPARE(premiumKey->getName(), QStringLiteral("Premium_id"));
    // Follows t_entity.property_id to the property, so it fails if the key was inserted but
    // Premium's row was not updated to point at it.
    QCOMPARE(database.value("SELECT p.name FROM t_entity e JOIN t_property p ON p.id = e.property_id "
                            "WHERE e.name = 'Premium'")
                 .toString(),
             QStringLiteral("Premium_id"));
    // The same id as before means that Gold's key was kept, not replaced by a new one of the same
    // name.
    QCOMPARE(sample.gold->getPropertyId(false)->getId(), goldKey);
    QVERIFY(!sample.premium->getParent());
    QVERIFY(!sample.gold->getParent());
    // The deleted entity lets go of its links.
    QVERIFY(!sample.customer->getListOfPropertyHelper(true));
}

// The expected name is prefix, entity name and suffix: "pk_" + "Premium" + "_key" gives
// "pk_Premium_key". In the last row prefix and suffix are unused because no parameters are set,
// and "_id" must still come out.
void EntityDeleteTest::newPrimaryKeyName_data()
{
    QTest::addColumn<bool>("withParams");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");

    QTest::newRow("default parameters: name + _id") << true << "" << "_id" << "Premium_id";
    QTest::newRow("prefix and suffix of the parameters") << true << "pk_" << "_key" << "pk_Premium_key";
    QTest::newRow("without parameters: name + _id") << false << "" << "" << "Premium_id";
}

void EntityDeleteTest::newPrimaryKeyName()
{
    QFETCH(bool, withParams);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, name);

    model_test::model_database database;
    sample_project sample;
    // This is the project the sample has just opened; its parameters must be set before the
    // delete, which names Premium's new key from them. saveTyped() is not needed, as Premium was
    // stored by the sample's constructor.
    const model::project_ptr current = context::ctx_project::getProject();
    if (withParams) {
        auto params = std::make_shared<model::project_params>();
        // Params of no file: the values in memory are what the test uses.
        (void)params->setPrimaryKeyPrefix(prefix);
        (void)params->setPrimaryKeySuffix(suffix);
        current->setParams(params);
    } else {
        current->setParams(model::project_params_ptr());
    }
    model::list_of_entity changed;
    QVERIFY(!sample.customer->kzDeleteById(nullptr, changed).isValid());
    QCOMPARE(sample.premium->getPropertyId(false)->getName(), name);
}

void EntityDeleteTest::withoutProjectOnlyTheOwnRowsGo()
{
    model_test::model_database database;
    sample_project sample;
    QVERIFY(sample.saveTyped());
    closeProject();
    // A new object, read from the file after the project was closed, has no in-memory links to the
    // sample's other entities. What the delete can still reach is what belongs to Customer itself.
    const model::entity_ptr customer = std::make_shared<model::entity>(sample.customer->getId());
    QVERIFY(!customer->kzFetchById(false, nullptr).isValid());

    model::list_of_entity changed;
    QVERIFY(!customer->kzDeleteById(nullptr, changed).isValid());
    QCOMPARE(changed.count(), 0L);
    // Customer's "name" and "Customer_id" are gone, while "payer" and "customer" stay with their
    // owners. "buyer" is not in the query, so this test says nothing about it.
    QCOMPARE(model_test::textsOf(database.column("SELECT name FROM t_property WHERE name IN "
                                     "('name', 'Customer_id', 'payer', 'customer') ORDER BY name")),
             (QStringList{"customer", "payer"}));
    // Premium and Gold make up the two: without a project, derived entities are not detached.
    QCOMPARE(database.value("SELECT count(*) FROM t_entity WHERE parent_id IS NOT NULL").toInt(),
             2);
}

void EntityDeleteTest::anUnsavedEntityDeletesNothing()
{
    model_test::model_database database;
    sample_project sample;
    const QStringList before = fileState(database);
    model::list_of_entity changed;
    // Even a delete that has nothing to do must empty the list it is given, or a caller would take
    // the old entry for a changed entity.
    changed.insert(1, sample.order);
    // Namespace and name equal those of the stored Customer, but the id is 0. The unchanged file
    // shows that rows are found by id and not by name, and that an unsaved entity counts as
    // success.
    QVERIFY(!makeEntity(0, "shop", "Customer")->kzDeleteById(nullptr, changed).isValid());
    QCOMPARE(changed.count(), 0L);
    QCOMPARE(fileState(database), before);
}

// Each trigger refuses one statement at a different stage of the delete. RAISE(ABORT) undoes that
// statement alone and leaves the transaction open, so the work done before it goes away only if
// the delete rolls back itself.
void EntityDeleteTest::anyFailureRollsBackEverything_data()
{
    QTest::addColumn<QString>("refusal");

    QTest::newRow("deleting one of its properties fails")
        << "CREATE TRIGGER refuse BEFORE DELETE ON t_property WHEN OLD.name = 'Customer_id' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    // The lower-case "customer" is Invoice's property, not the entity; SQLite compares text with =
    // case-sensitively by default.
    QTest::newRow("deleting a typed property of another entity fails")
        << "CREATE TRIGGER refuse BEFORE DELETE ON t_property WHEN OLD.name = 'customer' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    // Gold comes after Premium in the project, so Premium has already been handled when this
    // update is refused. It is the row with the most work to undo.
    QTest::newRow("detaching the last derived entity fails")
        << "CREATE TRIGGER refuse BEFORE UPDATE ON t_entity WHEN OLD.name = 'Gold' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END";
    QTest::newRow("the new primary key of a derived entity cannot be stored")
        << "CREATE TRIGGER refuse BEFORE INSERT ON t_property WHEN NEW.name = 'Premium_id' "
           "BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

void EntityDeleteTest::anyFailureRollsBackEverything()
{
    QFETCH(QString, refusal);

    model_test::model_database database;
    sample_project sample;
    QVERIFY(sample.saveTyped());
    // The trigger is created after the saves so that they cannot set it off, and the snapshot is
    // taken last, right before the delete.
    QVERIFY(database.exec(refusal));
    const QStringList before = fileState(database);

    model::list_of_entity changed;
    QVERIFY(sample.customer->kzDeleteById(nullptr, changed).isValid());
    QCOMPARE(fileState(database), before);
    // The project's objects still agree with the file.
    for (const model::entity_ptr &derived : {sample.premium, sample.gold}) {
        QVERIFY(derived->getParent());
        QCOMPARE(derived->getParent()->getId(), sample.customer->getId());
    }
    // A key made for Premium during the failed attempt must not stay in memory, or the object
    // would claim a property the file does not have. Likewise Customer keeps its property list,
    // which a successful delete lets go.
    QVERIFY(!sample.premium->getPropertyId(false));
    QVERIFY(sample.customer->getListOfPropertyHelper(true));
}

#include "entity_delete_test.moc"

void EntityDeleteTest::rowsNeverReadInMemoryGoToo()
{
    model_test::model_database database;
    sample_project sample;
    QVERIFY(sample.saveTyped());
    const qlonglong customerId = sample.customer->getId();
    // A box and a group membership of Customer, as the diagram and the groups store them.
    QVERIFY(database.exec("CREATE TABLE IF NOT EXISTS t_view_entity_item (key TEXT PRIMARY KEY, "
                          "expand_all_properties INTEGER, expand_all_relations INTEGER, pos_x REAL, pos_y REAL)"));
    QVERIFY(database.exec("CREATE TABLE IF NOT EXISTS t_group_entity (group_id INTEGER, entity_id INTEGER)"));
    // Order gets a box and a membership next to Customer's, as a control: a delete that cleared
    // the whole table would fail the check on the remaining key. The key is text such as "ITEM_1"
    // for id 1, so idsInColumns cannot find it and it needs a check of its own.
    QVERIFY(database.exec("INSERT INTO t_view_entity_item (key, pos_x, pos_y) VALUES (?, 1, 2), (?, 3, 4)",
                          {QStringLiteral("ITEM_%1").arg(customerId),
                           QStringLiteral("ITEM_%1").arg(sample.order->getId())}));
    QVERIFY(database.exec("INSERT INTO t_group_entity (group_id, entity_id) VALUES (1, ?), (1, ?)",
                          {customerId, qlonglong(sample.order->getId())}));
    // These three lists must be read before the delete, since the property rows that lead to the
    // types and relationships are gone afterwards.
    const QVariantList properties =
        database.column("SELECT id FROM t_property WHERE entity_id = ?", {customerId});
    const QVariantList types = database.column(
        "SELECT property_type_id FROM t_property WHERE entity_id = ? AND property_type_id IS NOT NULL",
        {customerId});
    const QVariantList relations = database.column(
        "SELECT relation_id FROM t_property WHERE entity_id = ? AND relation_id IS NOT NULL", {customerId});
    QVERIFY(properties.size() >= 3); // key, name and the inverse of Order's buyer
    // With an empty list the loop over the relationships below would run no check and still pass.
    QVERIFY(!relations.isEmpty());

    // An entity of that id whose properties were never read.
    const auto unread = std::make_shared<model::entity>(customerId);
    model::list_of_entity changed;
    const QSqlError error = unread->kzDeleteById(nullptr, changed);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));

    // Looks at whichever tables have these columns, t_group_entity among them, so no row anywhere
    // may still name Customer as its entity or its parent.
    for (const QString &column : {QStringLiteral("entity_id"), QStringLiteral("parent_id")})
        QVERIFY2(!idsInColumns(database, column).contains(customerId), qPrintable(column));
    for (const QString &column : {QStringLiteral("property_id"), QStringLiteral("inverse_property_id")}) {
        // Read once per column and then compared with each deleted property. This catches links
        // left in entities, types and relationships alike.
        const QList<qlonglong> held = idsInColumns(database, column);
        for (const QVariant &property : properties)
            QVERIFY2(!held.contains(property.toLongLong()), qPrintable(column));
    }
    for (const QVariant &type : types)
        QCOMPARE(database.value("SELECT count(*) FROM t_property_type WHERE id = ?", {type}).toInt(), 0);
    for (const QVariant &relation : relations)
        QCOMPARE(database.value("SELECT count(*) FROM t_relationship WHERE id = ?", {relation}).toInt(), 0);
    QCOMPARE(model_test::textsOf(database.column("SELECT key FROM t_view_entity_item")),
             QStringList{QStringLiteral("ITEM_%1").arg(sample.order->getId())});
    QCOMPARE(database.value("SELECT count(*) FROM t_entity WHERE id = ?", {customerId}).toInt(), 0);
    // Order's relationship to Customer went with its property.
    QCOMPARE(database.value("SELECT count(*) FROM t_property WHERE name = 'buyer'").toInt(), 0);
}
