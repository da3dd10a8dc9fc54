// Cloning an entity over a temporary project file: what the copy takes from
// the stored rows, its table name, and what stays the source's alone.

#include "core/model/entity_fixtures.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/end_of_class.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace entity_test;

// Every test opens its own model_database, so row counts and ids start afresh and can be compared
// with fixed numbers.
class EntityCloneTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void theCopyTakesTheKeyAndThePlainProperties();
    void tableName_data();
    void tableName();
    void aCopiedKeyLeavesItsRelationshipToTheSource();
    void anUnsavedEntityIsNotCloned();
    void aRefusedCopyLeavesNothing();
};

TVL_TEST_CLASS(EntityCloneTest);

// Qt Test runs this after each test and each data row, also when a check has returned early, so
// the open project and changed switches do not reach the next one.
void EntityCloneTest::cleanup()
{
    closeProject();
    model_test::resetSwitches();
}

void EntityCloneTest::theCopyTakesTheKeyAndThePlainProperties()
{
    model_test::model_database database;
    const model::entity_ptr customer = savedEntity("shop", "Customer", {QStringLiteral("name")});
    const model::entity_ptr order =
        savedEntity("shop", "Order", {QStringLiteral("total"), QStringLiteral("date")});
    addProperty(order, relationProperty("customer", customer, 0, 3));
    order->setDescription("orders of a customer");
    openProject({customer, order});
    // This second save stores the relation property and the description that were added after
    // savedEntity.
    QVERIFY(!order->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    // Changed in memory only. The copy must show the earlier text, which proves that it is made
    // from the stored rows.
    order->setDescription("not saved");

    model::entity_ptr copy;
    const QSqlError error = order->kzClone(copy, nullptr);
    // Registered before the checks, since a failing QVERIFY leaves the function at once and would
    // skip any release further down.
    tvltest::terminateAtEndOfClass(copy);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QVERIFY(copy && copy->getId() != 0 && copy->getId() != order->getId());
    // The key joins namespace and name with "::", and the copy stays in the namespace of its
    // source.
    QCOMPARE(copy->getKey(), QStringLiteral("shop::Order_copy_1"));
    QCOMPARE(copy->getDescription(), QStringLiteral("orders of a customer"));

    const QVariantList copyId{qlonglong(copy->getId())};
    // The relation property "customer" is absent. Ordering by id also pins the order of insertion,
    // with the key first.
    QCOMPARE(model_test::textsOf(database.column("SELECT name FROM t_property WHERE entity_id = ? ORDER BY id",
                                     copyId)),
             (QStringList{"Order_id", "total", "date"}));
    // The copied entity must name its own key row; the join would still find a row if it named the
    // source's, but the query asks for the name alone.
    QCOMPARE(database.value("SELECT p.name FROM t_entity e JOIN t_property p "
                            "ON p.id = e.property_id WHERE e.id = ?",
                            copyId)
                 .toString(),
             QStringLiteral("Order_id"));
    // New type rows, each pointing back at the copy's property.
    QCOMPARE(database.value("SELECT count(*) FROM t_property p JOIN t_property_type t "
                            "ON t.id = p.property_type_id AND t.property_id = p.id "
                            "WHERE p.entity_id = ?",
                            copyId)
                 .toInt(),
             3);
    // Neither a relation property nor a relationship row may come along with the copy.
    QCOMPARE(database.value("SELECT count(*) FROM t_relationship r JOIN t_property p "
                            "ON p.id = r.property_id WHERE p.entity_id = ?",
                            copyId)
                 .toInt(),
             0);
}

// The table name is prefix, name of the copy and suffix: "" with "Order_copy_1" and "_tab" gives
// "Order_copy_1_tab". The last row passes no parameters, so its empty prefix is not used and the
// default "t_" applies.
void EntityCloneTest::tableName_data()
{
    QTest::addColumn<bool>("withParams");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("table");

    QTest::newRow("the project's prefix") << true << "T_" << "" << "T_Order_copy_1";
    QTest::newRow("the project's prefix and suffix") << true << "" << "_tab" << "Order_copy_1_tab";
    QTest::newRow("without parameters: t_") << false << "" << "" << "t_Order_copy_1";
}

void EntityCloneTest::tableName()
{
    QFETCH(bool, withParams);
    QFETCH(QString, prefix);
    QFETCH(QString, suffix);
    QFETCH(QString, table);

    model_test::model_database database;
    const model::entity_ptr order = savedEntity("", "Order", {QStringLiteral("total")});
    const model::project_ptr current = openProject({order});
    auto params = std::make_shared<model::project_params>();
    // Params of no file: the values in memory are what the test uses.
    (void)params->setTableNamePrefix(prefix);
    (void)params->setTableNameSuffix(suffix);
    // Replaces the parameters on the open project, which has to happen before the clone because
    // the name is formed during it.
    current->setParams(withParams ? params : model::project_params_ptr());

    model::entity_ptr copy;
    QVERIFY(!order->kzClone(copy, nullptr).isValid());
    tvltest::terminateAtEndOfClass(copy);
    // The name is checked on the object and in its row, as one could be right without the other.
    QCOMPARE(copy->getTableName(), table);
    QCOMPARE(database.value("SELECT table_name FROM t_entity WHERE id = ?",
                            {qlonglong(copy->getId())})
                 .toString(),
             table);
}

void EntityCloneTest::aCopiedKeyLeavesItsRelationshipToTheSource()
{
    model_test::model_database database;
    const model::entity_ptr person = savedEntity("", "Person", {QStringLiteral("name")});
    // Passport's key is also its link to Person.
    const model::entity_ptr passport = makeEntity(0, "", "Passport");
    // One property is both primary key and relation, so two rules meet: a key is copied, a
    // relation is not. The copy must get the key as a plain one.
    const model::property_ptr key = relationProperty("person_id", person);
    key->setIsPrimaryKey(true);
    addProperty(passport, key);
    addProperty(passport, plainProperty("number", 0, 1));
    openProject({person, passport});
    QVERIFY(!passport->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    // Noted before the clone to find the same relationship row afterwards; a value other than 0
    // shows that it was stored.
    const long relationId = key->getRelation()->getId();
    QVERIFY(relationId != 0);

    model::entity_ptr copy;
    const QSqlError error = passport->kzClone(copy, nullptr);
    tvltest::terminateAtEndOfClass(copy);
    QVERIFY2(!error.isValid(), qPrintable(error.text()));
    QVERIFY(copy->getPropertyId(false)->getId() != key->getId());
    // NULL and 0 both mean that the property has no relation, so ifnull folds them into one value.
    QCOMPARE(database.value("SELECT ifnull(relation_id, 0) FROM t_property WHERE id = ?",
                            {qlonglong(copy->getPropertyId(false)->getId())})
                 .toLongLong(),
             0LL);
    // The relationship must still belong to the source's key. If the copy had taken it over,
    // Passport would have lost its link to Person.
    QCOMPARE(database.value("SELECT property_id FROM t_relationship WHERE id = ?",
                            {qlonglong(relationId)})
                 .toLongLong(),
             qlonglong(key->getId()));
}

void EntityCloneTest::anUnsavedEntityIsNotCloned()
{
    model_test::model_database database;
    const model::entity_ptr previous = makeEntity(4, "", "Previous");
    // The output pointer starts with a known entity. An unsaved source is refused before the
    // pointer is touched, so it must still hold that entity.
    model::entity_ptr copy = previous;
    QVERIFY(!makeEntity(0, "", "Order")->kzClone(copy, nullptr).isValid());
    QCOMPARE(copy, previous);
    QCOMPARE(database.value("SELECT count(*) FROM t_entity").toInt(), 0);
}

void EntityCloneTest::aRefusedCopyLeavesNothing()
{
    model_test::model_database database;
    const model::entity_ptr order = savedEntity("", "Order", {QStringLiteral("total")});
    // The source is the first entity of a new database and has id 1, so the trigger hits only the
    // copy's "total". By then the copy's entity and key are already inserted, and ABORT undoes
    // just the failing statement, so the earlier rows vanish only if the clone rolls back.
    QVERIFY(database.exec("CREATE TRIGGER refuse BEFORE INSERT ON t_property "
                          "WHEN NEW.name = 'total' AND NEW.entity_id <> 1 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    model::entity_ptr copy = order;
    QVERIFY(order->kzClone(copy, nullptr).isValid());
    // Once copying has begun, a failure empties the output pointer, unlike the refusal of an
    // unsaved entity. Starting from order makes the reset visible.
    QVERIFY(!copy);
    QCOMPARE(model_test::textsOf(database.column("SELECT name FROM t_entity")), QStringList{"Order"});
    // Two rows each in properties and types are the source's own: its key and "total".
    QCOMPARE(database.value("SELECT count(*) FROM t_property").toInt(), 2);
    QCOMPARE(database.value("SELECT count(*) FROM t_property_type").toInt(), 2);
}

#include "entity_clone_test.moc"
