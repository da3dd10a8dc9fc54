// The entity in memory: its key, its equality, its primary key and property
// lists along the base entities, its relationships, and walks along bases
// stored in a cycle.

#include "core/model/entity_fixtures.h"
#include "core/context/ctx_project.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/function.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "support/test_registry.h"

#include <QJsonObject>
#include <QtTest>

#include <functional>

using namespace entity_test;

namespace {

// Base (1): key "id", "b_plain", relationship "b_rel". Derived (2), whose
// base link is a stub holding only the id: "d_plain", relationship "d_rel",
// "d_first", and no key of its own.
struct inheritance_sample
{
    // Members are initialised in the order they are declared, before the constructor body runs.
    // Both entities therefore exist when "b_rel" and "d_rel" point them at each other.
    model::entity_ptr base = makeEntity(1, QString(), QStringLiteral("Base"));
    model::entity_ptr derived = makeEntity(2, QString(), QStringLiteral("Derived"));

    inheritance_sample()
    {
        addProperty(base, keyProperty(QStringLiteral("id"), 11));
        addProperty(base, plainProperty(QStringLiteral("b_plain"), 12, 2));
        addProperty(base, relationProperty(QStringLiteral("b_rel"), derived, 13, 1001));
        // The last number is the order level, and it deliberately disagrees with the order of
        // adding: "d_plain" has 3 and comes first, "d_first" has 1 and comes last. The lists
        // expected below tell which of the two orders a method follows.
        addProperty(derived, plainProperty(QStringLiteral("d_plain"), 21, 3));
        addProperty(derived, relationProperty(QStringLiteral("d_rel"), base, 22, 1002));
        addProperty(derived, plainProperty(QStringLiteral("d_first"), 23, 1));
        // The link is a separate object with id 1, not the base above. Anything about Base beyond
        // its id must be looked up in the current project, so the project opened next is part of
        // the sample.
        derived->setParent(std::make_shared<model::entity>(1));
        openProject({base, derived});
    }
};

} // namespace

// The tests work on entities in memory and open no database, so ids are given by hand and closing
// the project is all the cleanup needed.
class EntityModelTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void key_data();
    void key();
    void equality_data();
    void equality();
    void primaryKey_data();
    void primaryKey();
    void canInheritFrom_data();
    void canInheritFrom();
    void propertyList_data();
    void propertyList();
    void tableListHoldsTheBasesManyToOneProperties();
    void ownListWithoutPlainPropertiesIsANewEmptyList();
    void relationshipsAreKeyedByIdOrByPosition();
    void sortingFollowsTheOrderLevel();
    void sortedListKeepsEachUnsavedPropertyUnderItsOwnKey();
    void basesInACycleEndEveryWalk();
    void jsonNamesTheProjectAndTheBaseByIdOnly();
    void terminateReleasesTheHistoryThatHoldsTheEntity();
};

TVL_TEST_CLASS(EntityModelTest);

// Runs after each data row too, so a project opened, or set to null, by one row does not decide
// the result of the next.
void EntityModelTest::cleanup()
{
    closeProject();
}

void EntityModelTest::key_data()
{
    QTest::addColumn<QString>("nameSpace");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    QTest::newRow("namespace, '::' and name") << "my_app::core" << "Order" << "my_app::core::Order";
    QTest::newRow("without namespace the name alone") << "" << "Order" << "Order";
    // Qt tells a null QString from an empty one. This row passes the null kind, and key() checks
    // that the entity never hands it back: getNamespace() must be empty but not null.
    QTest::newRow("a null namespace is no namespace") << QString() << "Order" << "Order";
}

void EntityModelTest::key()
{
    QFETCH(QString, nameSpace);
    QFETCH(QString, name);
    QFETCH(QString, key);

    const model::entity_ptr made = makeEntity(1, nameSpace, name);
    QCOMPARE(made->getKey(), key);
    QVERIFY(!made->getNamespace().isNull());
}

// Each row holds a change that equality() applies to one of two equal entities. The rows expecting
// true record which members the comparison leaves out; a member added to operator== needs a row
// here.
void EntityModelTest::equality_data()
{
    QTest::addColumn<entity_change>("change");
    QTest::addColumn<bool>("equal");

    QTest::newRow("a trigger flag is not compared")
        << entity_change([](model::entity &e) { e.setTriggerAfterDelete(true); }) << true;
    QTest::newRow("the base entity is not compared")
        << entity_change([](model::entity &e) { e.setParent(makeEntity(9, "", "Other")); })
        << true;
    QTest::newRow("the functions are not compared")
        << entity_change([](model::entity &e) {
               e.setListOfFunction(std::make_shared<model::list_of_function>());
           })
        << true;
    QTest::newRow("a project with the same id is equal")
        << entity_change([](model::entity &e) { e.setProject(std::make_shared<model::project>(1)); })
        << true;
    QTest::newRow("the name differs")
        << entity_change([](model::entity &e) { e.setName("Other"); }) << false;
    QTest::newRow("the namespace differs")
        << entity_change([](model::entity &e) { e.setNamespace("sales"); }) << false;
    QTest::newRow("the version differs")
        << entity_change([](model::entity &e) { e.setVersion(2); }) << false;
    QTest::newRow("the abstract flag differs")
        << entity_change([](model::entity &e) { e.setIsAbstract(true); }) << false;
    QTest::newRow("the project differs")
        << entity_change([](model::entity &e) { e.setProject(std::make_shared<model::project>(2)); })
        << false;
    QTest::newRow("a property more")
        << entity_change([](model::entity &e) {
               // Goes straight into the entity's own list under key 7, so the two lists differ by
               // one entry while name, version and flags stay the same.
               e.getListOfPropertyHelper(true)->insert(7, plainProperty("more", 7));
           })
        << false;
    // getPropertyId returns the property itself, so renaming it changes the entity in place. The
    // lists have equal length here, and the difference lies inside one property.
    QTest::newRow("the key property differs")
        << entity_change([](model::entity &e) { e.getPropertyId(false)->setName("other_id"); })
        << false;
}

void EntityModelTest::equality()
{
    QFETCH(entity_change, change);
    QFETCH(bool, equal);

    // Called twice, it builds two entities that share no project or property object. They can be
    // equal only by content, not by comparing pointers.
    const auto sample = [] {
        model::entity_ptr made = makeEntity(5, "shop", "Order");
        made->setProject(std::make_shared<model::project>(1));
        addProperty(made, keyProperty("Order_id", 50));
        addProperty(made, plainProperty("total", 51, 1));
        return made;
    };
    const model::entity_ptr left = sample();
    const model::entity_ptr right = sample();
    // Without this check the rows expecting false would also pass if the two samples had never
    // been equal.
    QVERIFY(*left == *right);
    change(*right);
    QCOMPARE(*left == *right, equal);
}

// "-" stands for no key found. Derived has no key of its own unless ownKey adds "own_id", and
// Base's key is "id".
void EntityModelTest::primaryKey_data()
{
    QTest::addColumn<bool>("ownKey");
    QTest::addColumn<bool>("inherit");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<QString>("key");

    QTest::newRow("without inheritance and own key: none") << false << false << true << "-";
    QTest::newRow("the base's key through a stub link") << false << true << true << "id";
    QTest::newRow("the own key before the base's") << true << true << true << "own_id";
    // With no project the stub cannot be turned into the real Base. The search must then end with
    // null, not with an error.
    QTest::newRow("a stub base without project gives none") << false << true << false << "-";
}

void EntityModelTest::primaryKey()
{
    QFETCH(bool, ownKey);
    QFETCH(bool, inherit);
    QFETCH(bool, withProject);
    QFETCH(QString, key);

    inheritance_sample sample;
    // The sample's project holds this same Derived object, so the key can still be added after the
    // project was opened.
    if (ownKey)
        addProperty(sample.derived, keyProperty("own_id", 24));
    if (!withProject)
        context::ctx_project::setProject(model::project_ptr());
    const model::property_ptr found = sample.derived->getPropertyId(inherit);
    QCOMPARE(found ? found->getName() : QStringLiteral("-"), key);
}

void EntityModelTest::canInheritFrom_data()
{
    QTest::addColumn<long>("candidate");
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("allowed");

    // Project: A (1) <- B (2) <- C (3); D (4) stands alone.
    QTest::newRow("itself") << 1L << true << false;
    // The walk goes from 3 to its parent 2 and on to 1, the entity that asks. Allowing it would
    // close a cycle.
    QTest::newRow("its descendant") << 3L << true << false;
    QTest::newRow("an unrelated entity") << 4L << true << true;
    // Id 0 belongs to no entity of the project, so it cannot be a descendant of one.
    QTest::newRow("an unsaved candidate") << 0L << true << true;
    // Candidate 3 is refused in the row above and allowed here: without a project there are no
    // parent links to follow.
    QTest::newRow("no project: every candidate") << 3L << false << true;
}

void EntityModelTest::canInheritFrom()
{
    QFETCH(long, candidate);
    QFETCH(bool, withProject);
    QFETCH(bool, allowed);

    QList<model::entity_ptr> entities;
    for (long id = 1; id <= 4; ++id)
        entities.append(makeEntity(id, "", QStringLiteral("E%1").arg(id)));
    // The list index is the id less one, so entities[1] is the entity with id 2. Both parents are
    // stubs, which makes the walk depend on the project.
    entities[1]->setParent(std::make_shared<model::entity>(1));
    entities[2]->setParent(std::make_shared<model::entity>(2));
    openProject(entities);
    if (!withProject)
        context::ctx_project::setProject(model::project_ptr());
    // The candidate is a new object with an id and no parent set. Its place in the hierarchy has
    // to be found by that id among the project's entities.
    QCOMPARE(entities[0]->canInheritFrom(makeEntity(candidate, "", "Candidate")), allowed);
}

void EntityModelTest::propertyList_data()
{
    QTest::addColumn<bool>("withBase");
    QTest::addColumn<bool>("withRelationships");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("own, plain, as stored")
        << false << false << false << QStringList{"d_plain", "d_first"};
    QTest::newRow("own with relationships, as stored")
        << false << true << false << QStringList{"d_plain", "d_rel", "d_first"};
    // Sorting here groups the properties and does not use the order level: "d_plain" (level 3)
    // stays ahead of "d_first" (level 1) as they were added. sortingFollowsTheOrderLevel covers
    // the method that does use it.
    QTest::newRow("own sorted: relationships last")
        << false << true << true << QStringList{"d_plain", "d_first", "d_rel"};
    // The base's properties follow the entity's own, in the order the base holds them.
    QTest::newRow("with the base's plain properties, unsorted")
        << true << false << false << QStringList{"d_plain", "d_first", "id", "b_plain"};
    // "id" moves to the front although it is inherited. "b_rel" is missing even with relationships
    // asked for: a base contributes its plain properties, never its relationships.
    QTest::newRow("all sorted: inherited key first, only own relationships, last")
        << true << true << true << QStringList{"id", "d_plain", "d_first", "b_plain", "d_rel"};
}

void EntityModelTest::propertyList()
{
    QFETCH(bool, withBase);
    QFETCH(bool, withRelationships);
    QFETCH(bool, sorted);
    QFETCH(QStringList, names);

    inheritance_sample sample;
    QCOMPARE(namesOf(sample.derived->getListOfProperty(withBase, withRelationships, sorted)),
             names);
}

// The mapping layer writes every base member into a derived class's table,
// the base's foreign-key columns included.
void EntityModelTest::tableListHoldsTheBasesManyToOneProperties()
{
    const model::entity_ptr target = makeEntity(9, "", "Target");
    const model::entity_ptr grand = makeEntity(1, "", "Grand");
    const model::entity_ptr base = makeEntity(2, "", "Base");
    const model::entity_ptr derived = makeEntity(3, "", "Derived");
    // Sets the kind on a relationship made by the fixture, since the kind is what decides whether
    // a base's property belongs in the table list.
    const auto relation = [&target](const QString &name, long id, model::relationship::type_relation kind) {
        const model::property_ptr made = relationProperty(name, target, id);
        made->getRelation()->setType(kind);
        return made;
    };
    addProperty(grand, keyProperty("id", 11));
    addProperty(grand, relation("g_owner", 12, model::relationship::many_to_one));
    addProperty(base, plainProperty("b_plain", 21));
    addProperty(base, relation("b_owner", 22, model::relationship::many_to_one));
    // Of Base's four relationships of different kinds, these three must be left out; "b_owner"
    // above, the many_to_one, is the one that is kept.
    addProperty(base, relation("b_lines", 23, model::relationship::one_to_many));
    addProperty(base, relation("b_tags", 24, model::relationship::many_to_many));
    addProperty(base, relation("b_twin", 25, model::relationship::one_to_one));
    addProperty(derived, relation("d_lines", 31, model::relationship::one_to_many));
    addProperty(derived, plainProperty("d_plain", 32));
    base->setParent(std::make_shared<model::entity>(1));
    // Here the link is the real Base object, while Base's own link to Grand is a stub. The walk
    // must cope with both kinds in one chain.
    derived->setParent(base);
    openProject({target, grand, base, derived});

    // Derived's own list is taken whole, so its one_to_many "d_lines" stays. From Base come
    // "b_plain" and "b_owner", from Grand "id" and "g_owner", nearest base first and in the order
    // they were added.
    QCOMPARE(namesOf(derived->getListOfTableProperty()),
             (QStringList{"d_lines", "d_plain", "b_plain", "b_owner", "id", "g_owner"}));
    QCOMPARE(namesOf(grand->getListOfTableProperty()), (QStringList{"id", "g_owner"}));
    // The ordinary list of the same entity lacks "b_owner" and "g_owner", which is why the table
    // list exists as a method of its own.
    QCOMPARE(namesOf(derived->getListOfProperty(true, true, false)),
             (QStringList{"d_lines", "d_plain", "b_plain", "id"}));
}

void EntityModelTest::ownListWithoutPlainPropertiesIsANewEmptyList()
{
    const model::entity_ptr target = makeEntity(1, "", "Target");
    const model::entity_ptr onlyRelations = makeEntity(2, "", "Links");
    addProperty(onlyRelations, relationProperty("to_target", target, 21));
    const model::list_of_property_ptr plain = onlyRelations->getListOfProperty(false, false, false);
    QVERIFY(plain);
    QCOMPARE(plain->count(), 0L);
    // Must be a different object, since a caller adding to the filtered list would otherwise
    // change the entity.
    QVERIFY(plain != onlyRelations->getListOfPropertyHelper(true));

    const model::entity_ptr empty = makeEntity(3, "", "Empty");
    // When the entity's own list is empty there is nothing to filter, and that list itself comes
    // back. A caller that adds to the result changes the entity in this case.
    QCOMPARE(empty->getListOfProperty(false, false, false), empty->getListOfPropertyHelper(true));
    // An entity that never received a property has no list at all and gives null, so callers must
    // check the result before using it.
    QVERIFY(!std::make_shared<model::entity>(4)->getListOfProperty(false, false, false));
}

void EntityModelTest::relationshipsAreKeyedByIdOrByPosition()
{
    const model::entity_ptr target = makeEntity(1, "", "Target");
    const model::entity_ptr owner = makeEntity(2, "", "Owner");
    addProperty(owner, relationProperty("first", target, 21));
    addProperty(owner, plainProperty("second", 22));
    addProperty(owner, plainProperty("third", 23));
    addProperty(owner, relationProperty("fourth", target, 24));
    addProperty(owner, relationProperty("stored", target, 25))->getRelation()->setId(70);

    const model::list_of_relationship_ptr relations = owner->getListOfRelation();
    QCOMPARE(relations->count(), 3L);
    // A relationship without an id is keyed by minus its property's position plus one, with plain
    // properties counted: "first" at position 0 gives -1, "fourth" at position 3 gives -4. The
    // negative numbers cannot collide with stored ids such as 70.
    QCOMPARE(relations->getKeyByPosition(0), -1L);
    QCOMPARE(relations->getKeyByPosition(1), -4L);
    QCOMPARE(relations->getKeyByPosition(2), 70L);
    QCOMPARE(relations->getByPosition(1)->getName(), QStringLiteral("fourth"));
    // Even an entity without any property yields a list, so callers need no null check here,
    // unlike with getListOfProperty.
    QVERIFY(makeEntity(3, "", "Plain")->getListOfRelation());
}

void EntityModelTest::sortingFollowsTheOrderLevel()
{
    const model::entity_ptr owner = makeEntity(1, "", "Owner");
    addProperty(owner, plainProperty("two", 12, 2));
    addProperty(owner, plainProperty("zero", 10, 0));
    addProperty(owner, plainProperty("one", 11, 1));
    // Puts a null property under key 13 at position 1, between the others, so the sort has to
    // compare real entries with it.
    owner->getListOfPropertyHelper(true)->insert(1, 13, model::property_ptr());
    owner->sortListOfProperties();
    const model::list_of_property_ptr own = owner->getListOfPropertyHelper(true);
    // A null entry sorts behind the others.
    QCOMPARE(namesOf(own), (QStringList{"zero", "one", "two", "-"}));
    // The sort moves each key along with its property: 12 still finds "two" after it went from the
    // first place to the third.
    QCOMPARE(own->getByKey(12)->getName(), QStringLiteral("two"));
}

void EntityModelTest::sortedListKeepsEachUnsavedPropertyUnderItsOwnKey()
{
    // None of them saved yet (id 0): the list keys them -1, -2, ...
    const model::entity_ptr owner = makeEntity(1, "", "Owner");
    const model::entity_ptr target = makeEntity(2, "", "Target");
    addProperty(owner, relationProperty("to_target", target, 0, 1));
    addProperty(owner, plainProperty("second", 0, 3));
    addProperty(owner, keyProperty("owner_id"));
    addProperty(owner, plainProperty("first", 0, 2));
    addProperty(owner, relationProperty("to_owner", owner, 0, 4));
    // The keys follow the order of adding: "to_target" -1, "second" -2, "owner_id" -3, "first" -4,
    // "to_owner" -5.
    const model::list_of_property_ptr own = owner->getListOfPropertyHelper(true);

    const model::list_of_property_ptr sorted = owner->getListOfPropertySorted(*own);

    // The key comes first, then the plain properties, then the relationships. Within a group the
    // order of adding holds, so "second" (level 3) stays before "first" (level 2).
    QCOMPARE(namesOf(sorted),
             (QStringList{"owner_id", "second", "first", "to_target", "to_owner"}));
    // Had the sorted list numbered its entries anew, -1 would now find "owner_id" instead of
    // "to_target". Looking up each original key shows that it still leads to the same property
    // object.
    for (long i = 0; i < own->count(); ++i) {
        const long key = own->getKeyByPosition(i);
        QVERIFY2(sorted->getByKey(key) == own->getByPosition(i), qPrintable(QString::number(key)));
    }
}

void EntityModelTest::basesInACycleEndEveryWalk()
{
    // A <-> B in the project file, C derives from A.
    const model::entity_ptr a = makeEntity(1, "", "A");
    const model::entity_ptr b = makeEntity(2, "", "B");
    const model::entity_ptr c = makeEntity(3, "", "C");
    addProperty(a, plainProperty("a_plain", 11));
    addProperty(b, plainProperty("b_plain", 21));
    addProperty(c, plainProperty("c_plain", 31));
    // All three links are stubs, so each step of a walk goes through the project and the cycle
    // closes by id. Comparing object pointers with the stubs would not notice it.
    a->setParent(std::make_shared<model::entity>(2));
    b->setParent(std::make_shared<model::entity>(1));
    c->setParent(std::make_shared<model::entity>(1));
    openProject({a, b, c});

    // None of the three has a key, so nothing found on the way can end the search early; it must
    // stop because it comes back to an entity already visited.
    QVERIFY(!a->getPropertyId(true));
    QCOMPARE(namesOf(a->getListOfProperty(true, true, true)), (QStringList{"a_plain", "b_plain"}));
    // C lies outside the cycle and enters it at A. The walk collects A and B once each and stops
    // when B leads back to A.
    QCOMPARE(namesOf(c->getListOfProperty(true, false, false)),
             (QStringList{"c_plain", "a_plain", "b_plain"}));
    QCOMPARE(namesOf(c->getListOfTableProperty()), (QStringList{"c_plain", "a_plain", "b_plain"}));
    // A base whose own bases run in a cycle is refused.
    QVERIFY(!c->canInheritFrom(a));
    // B already derives from A, so this is refused by the descendant rule as well. In the check
    // above C is not part of A's chain, and the cycle alone is the reason.
    QVERIFY(!a->canInheritFrom(b));
}


void EntityModelTest::jsonNamesTheProjectAndTheBaseByIdOnly()
{
    auto owner = std::make_shared<model::project>(1);
    // The project gets a name so that writing more than its id would show: the comparison below is
    // with the whole object, and an added "name" would make it fail.
    owner->setName("demo");
    const model::entity_ptr base = makeEntity(3, "", "Base");
    const model::entity_ptr derived = makeEntity(4, "", "Derived");
    derived->setProject(owner);
    derived->setParent(base);
    const QJsonObject json = derived->toJson_(QString()).toObject();
    QCOMPARE(json.value("name").toString(), QStringLiteral("Derived"));
    QCOMPARE(json.value("project_id").toObject(), (QJsonObject{{"id", 1}}));
    QCOMPARE(json.value("parent_id").toObject(), (QJsonObject{{"id", 3}}));
}

#include "entity_model_test.moc"

// A history record holding its entity makes a cycle of shared pointers;
// terminate breaks it so both can be freed.
void EntityModelTest::terminateReleasesTheHistoryThatHoldsTheEntity()
{
    // Weak pointers watch the objects without keeping them alive. They are declared outside the
    // block so that they can still be asked after its shared pointers are gone.
    std::weak_ptr<model::entity> watched;
    std::weak_ptr<model::entity_historic> watchedRecord;
    {
        const model::entity_ptr owner = makeEntity(7, QString(), QStringLiteral("invoice"));
        const auto record = std::make_shared<model::entity_historic>();
        record->setEntity(owner);
        const auto history = std::make_shared<model::list_of_entity_historic>();
        history->insert(1, record);
        // This closes the cycle: the entity holds the list, the list holds the record, and the
        // record holds the entity.
        owner->setListOfHistoric(history);
        watched = owner;
        watchedRecord = record;
        // Must run while the entity can still be reached. Dropping the list takes one link out of
        // the cycle, so the local pointers are the last owners and everything is freed when the
        // block ends.
        owner->terminate();
        QVERIFY(!owner->getListOfHistoric());
    }
    // Checked after the block because the locals inside it still hold both objects. With the cycle
    // intact, neither count would reach zero and both checks would fail.
    QVERIFY(watched.expired());
    QVERIFY(watchedRecord.expired());
}
