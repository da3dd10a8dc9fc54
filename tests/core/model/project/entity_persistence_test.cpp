// Saving and re-reading an entity over a temporary project file: the rows
// and links that the save writes, the properties it deletes, the re-read, the
// version raised once per project version and the derived entities read back.

#include "core/model/entity_fixtures.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/entity_copy_request.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace entity_test;

namespace {

// An unsaved "Order" (key "Order_id", "total", and "customer", a
// relationship to `customer`), the project open on `customer`.
model::entity_ptr unsavedOrderOf(const model::entity_ptr &customer)
{
    const model::entity_ptr order = makeEntity(0, "", "Order");
    // Callers rely on this order: Order_id gets position 0, total 1 and customer 2, and the
    // relationship is later fetched with getByPosition(2).
    addProperty(order, keyProperty("Order_id"));
    addProperty(order, plainProperty("total", 0, 1));
    addProperty(order, relationProperty("customer", customer, 0, 2));
    // The project holds customer but not the new order, whose id stays 0 until a test saves it.
    openProject({customer});
    return order;
}

} // namespace

// Each test makes its own model_database as a local, so rows never carry over from one test or
// data row to the next. What outlives that local is the open project and the switches of the
// model, which are process-wide. A test that opens a project or sets a switch leaves it to
// cleanup() to undo this.
class EntityPersistenceTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void saveWritesTheEntityItsKeyAndItsProperties();
    void saveDeletesTheRemovedPropertiesOfAStoredEntityOnly();
    void saveStoresTheRelationshipOfAProperty();
    void aRefusedSaveWritesNothing();
    void reReadFollowsTheRow_data();
    void reReadFollowsTheRow();
    void versionRisesOncePerProjectVersion_data();
    void versionRisesOncePerProjectVersion();
    void childrenAreReadFromTheFile();
    void aCopyRequestIsServedByTheFullReadItIsHanded();
};

TVL_TEST_CLASS(EntityPersistenceTest);

void EntityPersistenceTest::cleanup()
{
    // Qt Test runs this slot after every test function and every data row, also when a failed
    // check has returned early. The local database of the test is already destroyed by then, so
    // nothing here may count on the file.
    closeProject();
    model_test::resetSwitches();
}

void EntityPersistenceTest::saveWritesTheEntityItsKeyAndItsProperties()
{
    model_test::model_database database;
    const model::entity_ptr order = savedEntity(QString(), QStringLiteral("Order"),
                                                {QStringLiteral("total"), QStringLiteral("date")});
    // Id 0 marks an entity that has not been stored. The save puts the new ids into the same
    // objects, so they can be read here without a fetch.
    QVERIFY(order->getId() != 0);
    // The entity row refers to its key property by this id in property_id, so the save has to know
    // the id of the key by the time that column gets its final value.
    const long keyId = order->getPropertyId(false)->getId();
    QVERIFY(keyId != 0);

    // No namespace is stored as the empty text.
    QCOMPARE(model_test::textsOf(database.column("SELECT name || '|' || quote(namespace) || '|' || property_id "
                                     "FROM t_entity")),
             (QStringList{"Order|''|" + QString::number(keyId)}));
    // Sorting by id shows the order of insertion: the key first, then total and date as they were
    // given to savedEntity().
    QCOMPARE(model_test::textsOf(database.column("SELECT name FROM t_property WHERE entity_id = ? ORDER BY id",
                                     {qlonglong(order->getId())})),
             (QStringList{"Order_id", "total", "date"}));
    // Every property row points to its type row and every type row back.
    QCOMPARE(database.value("SELECT count(*) FROM t_property p JOIN t_property_type t "
                            "ON t.id = p.property_type_id AND t.property_id = p.id")
                 .toInt(),
             3);
}

void EntityPersistenceTest::saveDeletesTheRemovedPropertiesOfAStoredEntityOnly()
{
    model_test::model_database database;
    const model::entity_ptr order =
        savedEntity("shop", "Order", {QStringLiteral("total"), QStringLiteral("date")});
    // The list includes the key, so Order_id is at 0, total at 1 and date at 2.
    const model::list_of_property_ptr own = order->getListOfPropertyHelper(true);
    // Deletions are handed to the save in a list of their own, keyed by property id, and not
    // worked out here from what the entity lacks.
    auto removed = std::make_shared<model::list_of_property>();
    const model::property_ptr date = own->getByPosition(2);
    removed->insert(date->getId(), date);
    // The property leaves the list of the entity too, so that it is not both among the properties
    // to keep and among those to delete. The local pointer date keeps the object alive for the id
    // lookups below.
    own->removeByIndex(2);

    // A new entity never deletes, whatever it is given.
    const model::entity_ptr fresh = makeEntity(0, "shop", "Invoice");
    addProperty(fresh, keyProperty("Invoice_id"));
    addProperty(fresh, plainProperty("amount", 0, 1));
    // The id of fresh is 0, so this save is an insert. It is handed the same list that deletes
    // date in the next save, and the row of date must survive it.
    QVERIFY(!fresh->kzSave(removed, nullptr).isValid());
    QCOMPARE(database.value("SELECT count(*) FROM t_property WHERE name = 'date'").toInt(), 1);

    // The entity has an id now, so the save is an update and the list takes effect: of Order_id,
    // total and date the first two remain.
    QVERIFY(!order->kzSave(removed, nullptr).isValid());
    QCOMPARE(model_test::textsOf(database.column("SELECT name FROM t_property WHERE entity_id = ? ORDER BY id",
                                     {qlonglong(order->getId())})),
             (QStringList{"Order_id", "total"}));
    // The type row has to go with its property. It is looked up by property_id because the
    // property row that pointed to it no longer exists.
    QCOMPARE(database.value("SELECT count(*) FROM t_property_type WHERE property_id = ?",
                            {qlonglong(date->getId())})
                 .toInt(),
             0);
}

void EntityPersistenceTest::saveStoresTheRelationshipOfAProperty()
{
    model_test::model_database database;
    const model::entity_ptr customer = savedEntity("", "Customer", {QStringLiteral("name")});
    const model::entity_ptr order = unsavedOrderOf(customer);
    // The pointer is taken before the save, which fills in the ids of this property and of its
    // relationship in place.
    const model::property_ptr link = order->getListOfPropertyHelper(true)->getByPosition(2);
    // A null list is accepted and means that there is nothing to delete.
    QVERIFY(!order->kzSave(model::list_of_property_ptr(), nullptr).isValid());

    const long relationId = link->getRelation()->getId();
    QVERIFY(relationId != 0);
    // The link is stored in both directions: the property row holds the id of the relationship,
    // and the relationship row holds the id of the property. Both columns are checked, since
    // either one could be right while the other is not.
    QCOMPARE(database.value("SELECT relation_id FROM t_property WHERE id = ?",
                            {qlonglong(link->getId())})
                 .toLongLong(),
             qlonglong(relationId));
    QCOMPARE(database.value("SELECT property_id FROM t_relationship WHERE id = ?",
                            {qlonglong(relationId)})
                 .toLongLong(),
             qlonglong(link->getId()));
}

void EntityPersistenceTest::aRefusedSaveWritesNothing()
{
    model_test::model_database database;
    const model::entity_ptr order = makeEntity(0, "shop", "Order");
    addProperty(order, keyProperty("Order_id"));
    addProperty(order, plainProperty("total", 0, 1));
    // An entity built the same way but still named Order is saved without error in
    // versionRisesOncePerProjectVersion(). The name with the hyphen is set last, after the
    // properties are in place.
    order->setName("Order-1");
    const QSqlError error = order->kzSave(model::list_of_property_ptr(), nullptr);
    QVERIFY(error.isValid());
    // The entity, its properties and their types go to three tables. A count above 0 in one of
    // them would mean that part of the entity was written before the refusal.
    for (const char *table : {"t_entity", "t_property", "t_property_type"})
        QCOMPARE(database.value(QStringLiteral("SELECT count(*) FROM ") + table).toInt(), 0);
}

void EntityPersistenceTest::reReadFollowsTheRow_data()
{
    QTest::addColumn<bool>("onlyIfModified");
    QTest::addColumn<bool>("rowModified");
    // The expected description tells which side won: "stored" comes from the row, "in memory" is
    // set on the object only and survives just when the fetch leaves the object alone.
    QTest::addColumn<QString>("description");

    QTest::newRow("a full re-read replaces the object") << false << false << "stored";
    QTest::newRow("an unchanged row leaves the object") << true << false << "in memory";
    QTest::newRow("a row changed since the read is re-read") << true << true << "stored";
}

void EntityPersistenceTest::reReadFollowsTheRow()
{
    QFETCH(bool, onlyIfModified);
    QFETCH(bool, rowModified);
    QFETCH(QString, description);

    model_test::model_database database;
    const model::entity_ptr order =
        savedEntity("shop", "Order", {QStringLiteral("b"), QStringLiteral("a")});
    // These statements change the rows behind the back of the model. The properties were saved as
    // b, a; with order_level 9 on b the re-read must give a, b, which shows that the order comes
    // from that column and not from the row ids.
    database.exec("UPDATE t_entity SET description = 'stored'");
    database.exec("UPDATE t_property SET order_level = 9 WHERE name = 'b'");
    auto reread = std::make_shared<model::entity>(order->getId());
    // This first full read gives the object its content and a time of reading, against which the
    // later fetch can tell whether the row has changed.
    QVERIFY(!reread->kzFetchById(false, nullptr).isValid());
    reread->setDescription("in memory");
    // The date lies far in the future, so the row counts as newer than the first read even if both
    // happen within the same second.
    if (rowModified)
        database.exec("UPDATE t_entity SET dt_modification = '29991231235959'");

    QVERIFY(!reread->kzFetchById(onlyIfModified, nullptr).isValid());
    QCOMPARE(reread->getDescription(), description);
    // The exact list also shows that a second read into the same object does not append the
    // properties again.
    QCOMPARE(namesOf(reread->getListOfPropertyHelper(true)),
             (QStringList{"Order_id", "a", "b"}));
    QCOMPARE(reread->getPropertyId(false)->getName(), QStringLiteral("Order_id"));
}

void EntityPersistenceTest::versionRisesOncePerProjectVersion_data()
{
    // The object is saved once per number in the list, with the project set to that version first.
    // The first save inserts, the others update.
    QTest::addColumn<QList<long>>("projectVersions");
    QTest::addColumn<bool>("checkOff");
    QTest::addColumn<long>("version");
    QTest::addColumn<long>("projectVersion");

    QTest::newRow("insert stamps the project version") << QList<long>{3} << false << 0L << 3L;
    QTest::newRow("an update in the same project version keeps the version")
        << QList<long>{3, 3} << false << 0L << 3L;
    // Traced: the insert at 3 gives version 0 and project version 3, the update at 4 gives 1 and
    // 4, and the second update at 4 finds the numbers equal and changes neither.
    QTest::newRow("an update in a newer project version raises it once")
        << QList<long>{3, 4, 4} << false << 1L << 4L;
    QTest::newRow("two newer project versions raise it twice")
        << QList<long>{3, 4, 5} << false << 2L << 5L;
    // Both numbers stay 0 although the project goes from 3 to 4, so the switch covers the insert
    // as well as the update.
    QTest::newRow("with the check off nothing is stamped")
        << QList<long>{3, 4} << true << 0L << 0L;
}

void EntityPersistenceTest::versionRisesOncePerProjectVersion()
{
    QFETCH(QList<long>, projectVersions);
    QFETCH(bool, checkOff);
    QFETCH(long, version);
    QFETCH(long, projectVersion);

    model_test::model_database database;
    // The switch is static, so it acts on the saves of every persistable object. It must be set
    // before the first save, because the insert already stamps the project version.
    model::persistable::setDisableCheckProjectVersion(checkOff);
    const model::project_ptr current = openProject({});
    const model::entity_ptr order = makeEntity(0, "shop", "Order");
    addProperty(order, keyProperty("Order_id"));
    addProperty(order, plainProperty("total", 0, 1));
    // One object is used throughout, so the version and project version left by one save are what
    // the next save compares with the project.
    for (long projectVersionNow : projectVersions) {
        current->setVersion(projectVersionNow);
        const QSqlError error = order->kzSave(model::list_of_property_ptr(), nullptr);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
    }
    QCOMPARE(order->getVersion(), version);
    QCOMPARE(order->getProjectVersion(), projectVersion);
    // The row is compared too, since numbers raised only in memory would pass the two checks
    // above.
    QCOMPARE(database.value("SELECT version || '/' || project_version FROM t_entity").toString(),
             QString::number(version) + "/" + QString::number(projectVersion));
}

void EntityPersistenceTest::childrenAreReadFromTheFile()
{
    model_test::model_database database;
    const model::entity_ptr base = savedEntity("", "Document", {QStringLiteral("title")});
    // An entity without an id gives a null pointer here, not an empty list, so a caller has to
    // test the pointer before counting.
    QVERIFY(!std::make_shared<model::entity>()->getListOfChild(false));
    for (const char *name : {"Invoice", "Receipt"}) {
        const model::entity_ptr derived = savedEntity("", name, {QStringLiteral("amount")});
        // The entity is stored without a parent first and linked by a second save. The base object
        // is never told of it, so the list below can only come from the file.
        derived->setParent(base);
        QVERIFY(!derived->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    }
    const model::list_of_entity_ptr all = base->getListOfChild(false);
    QVERIFY(all);
    QCOMPARE(all->count(), 2L);
    QCOMPARE(all->getByPosition(1)->getName(), QStringLiteral("Receipt"));
    // With true the children carry ids only: the name stays empty, but the parent is still set and
    // has the id of the base.
    const model::list_of_entity_ptr ids = base->getListOfChild(true);
    QCOMPARE(ids->count(), 2L);
    QCOMPARE(ids->getByPosition(0)->getName(), QString());
    QCOMPARE(ids->getByPosition(0)->getParent()->getId(), base->getId());
}

void EntityPersistenceTest::aCopyRequestIsServedByTheFullReadItIsHanded()
{
    model_test::model_database database;
    const model::entity_ptr customer = savedEntity("", "Customer", {QStringLiteral("name")});
    const model::entity_ptr order = unsavedOrderOf(customer);
    // The id that the source holds when the read runs counts: here the insert gives it.
    model::entity_copy_request request(order);
    // A request without a source is valid to pass around. It waits for no id, and a read that is
    // handed it leaves it empty.
    model::entity_copy_request nothing(nullptr);
    // The source has id 0 at this point, yet the request must not match 0, or a read of an entity
    // without an id would serve it.
    QVERIFY(!request.waitsFor(0));
    QVERIFY(!order->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    QVERIFY(request.waitsFor(order->getId()));
    QVERIFY(!request.waitsFor(customer->getId()));
    QVERIFY(!nothing.waitsFor(order->getId()));

    // A read of another id, a read that is not handed the request and a read
    // that finds nothing changed leave it waiting.
    auto other = std::make_shared<model::entity>(customer->getId());
    QVERIFY(!other->kzFetchById(false, nullptr, &request).isValid());
    auto reread = std::make_shared<model::entity>(order->getId());
    QVERIFY(!reread->kzFetchById(false, nullptr).isValid());
    // The row has not changed since the read just before, so this conditional fetch loads nothing
    // and has nothing to copy from.
    QVERIFY(!reread->kzFetchById(true, nullptr, &request).isValid());
    QVERIFY(request.waitsFor(order->getId()));
    QVERIFY(!request.take());

    QVERIFY(!reread->kzFetchById(false, nullptr, &request).isValid());
    QVERIFY(!request.waitsFor(order->getId()));
    // take() hands the copy over and empties the request, so the second call returns null.
    const model::entity_ptr copy = request.take();
    QVERIFY(copy && copy != reread);
    QVERIFY(!request.take());
    QVERIFY(!reread->kzFetchById(false, nullptr, &nothing).isValid());
    QVERIFY(!nothing.take());

    // A read without a request serves as the reference: the copy must equal it, and serving the
    // request must not have altered reread either.
    auto alone = std::make_shared<model::entity>(order->getId());
    QVERIFY(!alone->kzFetchById(false, nullptr).isValid());
    QVERIFY(*copy == *alone);
    QVERIFY(*copy == *reread);
    QCOMPARE(namesOf(copy->getListOfPropertyHelper(true)), (QStringList{"Order_id", "total", "customer"}));
    QVERIFY(copy->getDateFetched().isValid());
    const model::list_of_property_ptr copied = copy->getListOfProperty(false, true, false);
    const model::list_of_property_ptr read = reread->getListOfProperty(false, true, false);
    // Equal content is not enough, the copy has to be independent. The pointers are compared: a
    // property, type or owning entity shared with reread would let a change to one object show up
    // in the other.
    for (long index = 0; index < copied->count(); ++index) {
        const model::property_ptr item = copied->getByPosition(index);
        QVERIFY(item != read->getByPosition(index));
        QVERIFY(item->getType() && item->getType() != read->getByPosition(index)->getType());
        QVERIFY(item->getEntity() && item->getEntity() != read->getByPosition(index)->getEntity());
    }
    const model::property_ptr link = copy->getListOfPropertyHelper(true)->getByPosition(2);
    // The relationship object is separate as well, while it still names the same target by id.
    QVERIFY(link->getRelation()
            && link->getRelation() != reread->getListOfPropertyHelper(true)->getByPosition(2)->getRelation());
    QCOMPARE(link->getRelation()->getEntityTargetId(), customer->getId());

    // A served request is served no more.
    QVERIFY(!reread->kzFetchById(false, nullptr, &request).isValid());
    QVERIFY(!request.take());
    for (const model::entity_ptr &each : {copy, alone, reread, other})
        each->terminate();
}

#include "entity_persistence_test.moc"
