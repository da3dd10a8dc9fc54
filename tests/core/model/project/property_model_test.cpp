// The property and its type object in memory: construction, key, column
// names, ordering, equality and the links set by id.

#include "core/context/ctx_project.h"
#include "core/model/model_test_fixture.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QtTest>

class PropertyModelTest : public QObject
{
    Q_OBJECT

private slots:
    void primaryKeyConstruction_data();
    void primaryKeyConstruction();
    void columnNames_data();
    void columnNames();
    void key();
    void sortingByOrderLevel();
    void equality();
    void entityStubs();
    void typePropertyStubs();
};

TVL_TEST_CLASS(PropertyModelTest);

// The test sets the project's default key type to QString, which differs from the built-in "long".
// The first two rows can thus tell whether the type came from the current project or from the
// fallback.
void PropertyModelTest::primaryKeyConstruction_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("primaryKey");
    QTest::addColumn<QString>("primitiveType");
    QTest::addColumn<bool>("allowNull");
    QTest::addColumn<bool>("unique");

    QTest::newRow("a primary key takes the project's default key type")
        << true << true << "QString" << false << true;
    QTest::newRow("a primary key without project is a long") << false << true << "long" << false
                                                             << true;
    QTest::newRow("another property keeps QString and its defaults")
        << true << false << "QString" << true << false;
}

void PropertyModelTest::primaryKeyConstruction()
{
    QFETCH(bool, withProject);
    QFETCH(bool, primaryKey);
    QFETCH(QString, primitiveType);
    QFETCH(bool, allowNull);
    QFETCH(bool, unique);

    const model_test::model_database database;
    auto current = std::make_shared<model::project>();
    // Params of no file: the value in memory is what the test uses.
    (void)current->getParams()->setDefaultPrimaryKeyType(QStringLiteral("QString"));
    if (withProject)
        context::ctx_project::setProject(current);
    // The constructor looks up the current project for the key type, so the project has to be set
    // before this line and not just before the checks.
    const model::property made(0, primaryKey);
    // Reset before the first check: a failing check returns at once and would leave this project
    // current for the following rows.
    context::ctx_project::setProject(model::project_ptr());
    current->terminate();

    QVERIFY(made.getType());
    QCOMPARE(made.getType()->getPrimitiveType(), primitiveType);
    QCOMPARE(made.isPrimaryKey(), primaryKey);
    QCOMPARE(made.getAllowNull(), allowNull);
    QCOMPARE(made.getUnique(), unique);
    QCOMPARE(int(made.getAccessibility()), int(model::property::accessibility_protected));
}

// The column name holds several names separated by "|". Index -1 asks for the undivided text, and
// other indexes outside the range give an empty string.
void PropertyModelTest::columnNames_data()
{
    QTest::addColumn<QString>("columnName");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("count");

    QTest::newRow("-1 is the whole text") << "a_id|b_id" << -1 << "a_id|b_id" << 2;
    QTest::newRow("the second of two names") << "a_id|b_id" << 1 << "b_id" << 2;
    QTest::newRow("past the last name") << "a_id|b_id" << 2 << "" << 2;
    QTest::newRow("another negative index") << "a_id|b_id" << -2 << "" << 2;
    // "a||c" splits into "a", "" and "c", so index 2 is "c" and the count is 3. Dropping the empty
    // part would shift "c" to index 1.
    QTest::newRow("empty parts are kept") << "a||c" << 2 << "c" << 3;
    // Splitting an empty text still leaves one empty part, so the count does not fall to 0.
    QTest::newRow("an empty column name counts one") << "" << 0 << "" << 1;
}

void PropertyModelTest::columnNames()
{
    QFETCH(QString, columnName);
    QFETCH(int, index);
    QFETCH(QString, part);
    QFETCH(int, count);

    model::property named;
    named.setColumnName(columnName);

    QCOMPARE(named.getColumnName(index), part);
    QCOMPARE(named.getColumnNameCount(), count);
}

// The key is built from the owner's namespace, the owner's name and the property's name. Without
// an owner it is empty, even though the property has a name.
void PropertyModelTest::key()
{
    model::property amount;
    amount.setName(QStringLiteral("amount"));
    QCOMPARE(amount.getKey(), QString());

    auto owner = std::make_shared<model::entity>(1);
    owner->setNamespace(QStringLiteral("shop"));
    owner->setName(QStringLiteral("order"));
    amount.setEntity(owner);
    QCOMPARE(amount.getKey(), QStringLiteral("shop::order::amount"));
}

void PropertyModelTest::sortingByOrderLevel()
{
    model::list_of_property properties;
    // Orders 2, 0 and 1 get the ids 12, 10 and 11, so the elements go in unsorted and no id equals
    // an order.
    for (int order : {2, 0, 1}) {
        auto ordered = std::make_shared<model::property>(order + 10, false);
        ordered->setOrder(order);
        properties.insert(ordered->getId(), ordered);
    }
    properties.sortPairs(model::comparePropertyOrder);
    QList<int> orders;
    for (const auto &pair : properties)
        orders.append(pair.second->getOrder());
    QCOMPARE(orders, (QList<int>{0, 1, 2}));

    // An entry without a property is neither before nor after another one. The comparison has to
    // check for null before it reads the order, and answering false both ways keeps it usable for
    // sorting.
    const model::list_of_property::type_pair empty(1, model::property_ptr());
    const model::list_of_property::type_pair first = properties.begin()[0];
    QVERIFY(!model::comparePropertyOrder(empty, first));
    QVERIFY(!model::comparePropertyOrder(first, empty));
}

void PropertyModelTest::equality()
{
    model::property left(5, false);
    model::property right(5, false);
    // Two separate entity objects with the same id: the properties have to count as equal by the
    // owner's id, not by its address.
    left.setEntity(std::make_shared<model::entity>(3));
    right.setEntity(std::make_shared<model::entity>(3));
    QVERIFY(left == right);

    right.getType()->setEntity(std::make_shared<model::entity>(8));
    QVERIFY2(left == right, "the type's entity target takes no part");

    // A relationship on one side only makes the properties differ. Once both sides have one with
    // id 4 they are equal again, although the objects are distinct.
    left.setRelation(std::make_shared<model::relationship>(4));
    QVERIFY(!(left == right));
    right.setRelation(std::make_shared<model::relationship>(4));
    QVERIFY(left == right);

    // Both ids are still 5, so equality looks at more than the id: a different order is enough to
    // break it.
    right.setOrder(1);
    QVERIFY(!(left == right));
}

void PropertyModelTest::entityStubs()
{
    model::property linked;
    // Id 0 gives a stub as well, so a non-null entity does not prove that a stored one is linked.
    linked.setEntityId(0);
    QVERIFY(linked.getEntity());
    QCOMPARE(linked.getEntityId(), 0L);

    const auto owner = std::make_shared<model::entity>(7);
    linked.setEntity(owner);
    // The id matches the linked entity, so the full object stays and is not replaced by a bare
    // stub.
    linked.setEntityId(7);
    QCOMPARE(linked.getEntity(), owner);
    // Another id has to swap in a new object, since the old entity may be shared with other
    // holders.
    linked.setEntityId(8);
    QVERIFY(linked.getEntity() != owner);
    QCOMPARE(linked.getEntityId(), 8L);
}

// The type object follows the same rule for its property: id 4 keeps the linked owner, id 5
// replaces it with a stub.
void PropertyModelTest::typePropertyStubs()
{
    model::property_type type;
    QCOMPARE(int(type.getDecoration()), 0);
    QCOMPARE(int(type.getCollection()), 0);
    QCOMPARE(type.getPrimitiveType(), QStringLiteral("QString"));

    const auto owner = std::make_shared<model::property>(4, false);
    type.setProperty(owner);
    type.setPropertyId(4);
    QCOMPARE(type.getProperty(), owner);
    type.setPropertyId(5);
    QVERIFY(type.getProperty() != owner);
    QCOMPARE(type.getProperty()->getId(), 5L);
    // Code that follows the link to a stub can therefore read its type without a null check.
    QVERIFY2(type.getProperty()->getType(), "the stub carries a type object of its own");
}

#include "property_model_test.moc"
