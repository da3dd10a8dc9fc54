// The elements of a loaded project that no export can write: types and
// relationships that point nowhere or hold no known kind, properties stored
// without an entity, qualified names given twice.

#include "core/model/entity_fixtures.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/validation/project_structure.h"
#include "support/test_registry.h"

#include <QtTest>

#include <functional>

namespace {

// The project "n": entities A (id 1) and B (id 2), each with a key "id" and
// a plain "p"; A's "to_b" a many-to-one relationship to B and its "state"
// the enumeration n::State (id 5).
struct small_project
{
    model::project project;
    model::entity_ptr a = entity_test::makeEntity(1, QStringLiteral("n"), QStringLiteral("A"));
    model::entity_ptr b = entity_test::makeEntity(2, QStringLiteral("n"), QStringLiteral("B"));
    // The id 5 is repeated as the key under which the enumeration enters the project's list below;
    // the same holds for ids 1 and 2 of the entities.
    model::enumeration_ptr state = std::make_shared<model::enumeration>(5);
    model::property_ptr toB;
    model::property_ptr stateProperty;

    // Property ids come from the owner's id times ten: A gets 10 and 11, then 12 and 13 for the
    // two extra properties, B gets 20 and 21, so no id occurs twice.
    small_project()
    {
        for (const model::entity_ptr &owner : {a, b}) {
            entity_test::addProperty(owner, entity_test::keyProperty(QStringLiteral("id"), owner->getId() * 10));
            entity_test::addProperty(owner, entity_test::plainProperty(QStringLiteral("p"), owner->getId() * 10 + 1));
        }
        // The two properties are kept as members because several rows damage the type or the
        // relation behind them directly. Added after "id" and "p", they leave "p" at position 1 of
        // A's list.
        toB = entity_test::addProperty(a, entity_test::relationProperty(QStringLiteral("to_b"), b, 12));
        stateProperty = entity_test::addProperty(a, entity_test::plainProperty(QStringLiteral("state"), 13));
        stateProperty->getType()->setEnumeration(state);
        state->setNamespace(QStringLiteral("n"));
        state->setName(QStringLiteral("State"));
        auto entities = std::make_shared<model::list_of_entity>();
        entities->insert(1, a);
        entities->insert(2, b);
        // Only what these lists hold counts as part of the project. An entity or enumeration that
        // a type refers to without being listed is what two of the rows report as missing.
        project.setListOfAllEntities(entities);
        auto enumerations = std::make_shared<model::list_of_enumeration>();
        enumerations->insert(5, state);
        project.setListOfAllEnums(enumerations);
    }
    // A failing QCOMPARE returns from the test function, and the project is terminated on that
    // path too. The members are destroyed after this body, so the entities still exist while it
    // runs.
    ~small_project() { project.terminate(); }
};

typedef std::function<void(small_project &)> project_damage;

} // namespace

// QtTest keeps the column values by their meta type, so the function type has to be declared
// before addColumn uses it. The macro specialises a Qt template and so stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(project_damage)

class ProjectStructureTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs the two slots by the suffix _data and runs problems() once for each row.
    void problems_data();
    void problems();
};

TVL_TEST_CLASS(ProjectStructureTest);

// A row holds one damage and the complete list of messages it must cause. The lists are compared
// whole and in order, so a damage that raised a further problem would fail its row.
void ProjectStructureTest::problems_data()
{
    QTest::addColumn<project_damage>("damage");
    QTest::addColumn<QStringList>("problems");

    // The undamaged project must give an empty list; otherwise the messages in the other rows
    // could come from the fixture and not from their damage.
    QTest::newRow("a sound project has none") << project_damage([](small_project &) {}) << QStringList();
    QTest::newRow("a type naming an entity missing from the project")
        << project_damage([](small_project &p) { p.toB->getType()->setEntity(std::make_shared<model::entity>(9999)); })
        << QStringList{"Property 'n::A::to_b' has a type naming an entity missing from the project"};
    QTest::newRow("a type naming an enumeration missing from the project")
        << project_damage([](small_project &p) {
               p.stateProperty->getType()->setEnumeration(std::make_shared<model::enumeration>(9999));
           })
        << QStringList{"Property 'n::A::state' has a type naming an enumeration missing from the project"};
    QTest::newRow("a relationship kind out of range")
        << project_damage([](small_project &p) {
               p.toB->getRelation()->setType(static_cast<model::relationship::type_relation>(99));
           })
        << QStringList{"Relationship 'n::A::to_b' has the kind 99, which is no relationship kind"};
    QTest::newRow("a decoration and a collection out of range")
        << project_damage([](small_project &p) {
               // The values lie beyond both ends, 9 above and -1 below, and the decoration is
               // reported before the collection.
               p.toB->getType()->setDecoration(static_cast<model::property_type::enum_decoration>(9));
               p.toB->getType()->setCollection(static_cast<model::property_type::enum_collection>(-1));
           })
        << QStringList{"Property 'n::A::to_b' has the decoration 9, which is no decoration",
                       "Property 'n::A::to_b' has the collection -1, which is no collection"};
    QTest::newRow("properties stored without an entity")
        << project_damage([](small_project &p) {
               // The entries are ready-made descriptions that the message wraps: "'street' (id 7)"
               // becomes "Property 'street' (id 7) belongs to no entity of the project". With an
               // empty name, the id still tells which row is meant.
               p.project.setUnattachedProperties({QStringLiteral("'street' (id 7)"), QStringLiteral("'' (id 8)")});
           })
        << QStringList{"Property 'street' (id 7) belongs to no entity of the project",
                       "Property '' (id 8) belongs to no entity of the project"};
    // Both entities have an "id" and a "p", so n::A::id and n::A::p now occur twice as well. Still
    // one problem is expected: property names are compared within their own entity.
    QTest::newRow("two entities of one qualified name")
        << project_damage([](small_project &p) { p.b->setName(QStringLiteral("A")); })
        << QStringList{"The qualified name 'n::A' is given to 2 elements"};
    // Entities and enumerations share one set of qualified names, so a clash across the two kinds
    // counts like one between entities.
    QTest::newRow("an entity and an enumeration of one qualified name")
        << project_damage([](small_project &p) { p.state->setName(QStringLiteral("B")); })
        << QStringList{"The qualified name 'n::B' is given to 2 elements"};
    QTest::newRow("two properties of one name in an entity")
        << project_damage([](small_project &p) {
               p.a->getListOfPropertyHelper(true)->getByPosition(1)->setName(QStringLiteral("state"));
           })
        << QStringList{"The qualified name 'n::A::state' is given to 2 elements"};
    QTest::newRow("two properties whose names differ only in case")
        << project_damage([](small_project &p) {
               // "State" and "state" are different qualified names, so no repeat is reported, only
               // the clash of columns. The message names them in the order of the properties, the
               // renamed "p" first.
               p.a->getListOfPropertyHelper(true)->getByPosition(1)->setName(QStringLiteral("State"));
           })
        << QStringList{"The column names 'n::A::State', 'n::A::state' differ only in case, which SQL takes for one name"};
    // A column name that is set takes the place of the property name: "state" takes part as
    // n::A::P, while "p", which has none, takes part under its own name.
    QTest::newRow("a column name that differs only in case from a property name")
        << project_damage([](small_project &p) { p.stateProperty->setColumnName(QStringLiteral("P")); })
        << QStringList{"The column names 'n::A::p', 'n::A::P' differ only in case, which SQL takes for one name"};
    QTest::newRow("two tables whose names differ only in case")
        << project_damage([](small_project &p) {
               // With the table names emptied, the entity names stand in for them, which gives 'A'
               // and 'a'. The qualified names n::A and n::a still differ, so they are no repeat.
               p.b->setName(QStringLiteral("a"));
               p.b->setTableName(QString());
               p.a->setTableName(QString());
           })
        << QStringList{"The table names 'A', 'a' differ only in case, which SQL takes for one name"};
    QTest::newRow("a table name that differs only in case, in another namespace")
        << project_damage([](small_project &p) {
               // Table names are compared without their namespace: B is now m::B, yet its 'T_a'
               // clashes with the 't_A' that A has from the fixture.
               p.b->setNamespace(QStringLiteral("m"));
               p.b->setTableName(QStringLiteral("T_a"));
           })
        << QStringList{"The table names 't_A', 'T_a' differ only in case, which SQL takes for one name"};
    QTest::newRow("links that name missing rows")
        << project_damage([](small_project &p) {
               // These entries are whole messages and come out unchanged, unlike the unattached
               // properties, which are wrapped in a sentence.
               p.project.setDanglingLinks({QStringLiteral("Property 'n::A::to_b' names the relationship 9999, which "
                                                          "is missing from the project")});
           })
        << QStringList{"Property 'n::A::to_b' names the relationship 9999, which is missing from the project"};
    QTest::newRow("the same name in two namespaces is no repeat")
        << project_damage([](small_project &p) {
               p.b->setNamespace(QStringLiteral("m"));
               p.b->setName(QStringLiteral("A"));
           })
        << QStringList();
    QTest::newRow("the entity structure problems come first")
        << project_damage([](small_project &p) {
               // The parent is another object with B's id 2, so deriving from itself is judged by
               // the id and not by the pointer.
               p.b->setParent(std::make_shared<model::entity>(2));
               p.toB->getRelation()->setType(static_cast<model::relationship::type_relation>(7));
           })
        << QStringList{"Entity 'n::B' derives from itself",
                       "Relationship 'n::A::to_b' has the kind 7, which is no relationship kind"};
}

void ProjectStructureTest::problems()
{
    QFETCH(project_damage, damage);
    QFETCH(QStringList, problems);

    // A new project for each row keeps the damage of one row out of the next.
    small_project made;
    damage(made);
    QCOMPARE(model::findProjectStructureProblems(made.project), problems);
}

#include "project_structure_test.moc"
