// Reading a whole project from its file: entities in name order with their
// properties, enumerations, comments and parameters, all resolved through the
// project into live objects.

#include "core/context/ctx_project.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/tools/model_helper.h"
#include "kzeron/database/kz_sql_database.h"
#include "support/debug_capture.h"
#include "support/test_registry.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace model_test;

namespace {

// Row 1 of "t_project" (located beside the project file) and a small model: entities Order (3) and Item (2),
// Order holding the properties id (10) and label (11), Item holding sku (12),
// the enumerations 5 and 4, and the comment 8.
void storeModel(const model_database &database)
{
    // The row's location is the folder that really holds the temporary file, so the stored project
    // and its place on disk agree.
    QVERIFY(database.exec("INSERT INTO t_project (id, name, location) VALUES (1, 'stored', ?)",
                          {QFileInfo(database.path()).absolutePath()}));
    // Order is inserted before Item, so reading in plain insertion order would give the wrong
    // sequence. Order names property 10 as its key, while Item has none.
    QVERIFY(database.exec("INSERT INTO t_entity (id, name, namespace, project_id, property_id) "
                          "VALUES (3, 'Order', '', 1, 10), (2, 'Item', '', 1, NULL)"));
    // The rows go in with label (level 2) before id (level 1). The expected result id, label
    // therefore follows order_level and not the order of insertion.
    QVERIFY(database.exec("INSERT INTO t_property (id, name, entity_id, order_level) "
                          "VALUES (11, 'label', 3, 2), (10, 'id', 3, 1), (12, 'sku', 2, 1)"));
    QVERIFY(database.exec("INSERT INTO t_enumeration (id, name, namespace, project_id) "
                          "VALUES (5, 'Size', '', 1), (4, 'Color', '', 1)"));
    QVERIFY(database.exec("INSERT INTO t_comment (id, comment_title) VALUES (8, 'note')"));
}

// A null list gives no names, so a comparison with an expected list fails cleanly instead of
// crashing.
QStringList namesOf(const model::list_of_entity_ptr &entities)
{
    QStringList names;
    for (long i = 0; entities && i < entities->count(); ++i)
        names.append(entities->getByPosition(i)->getName());
    return names;
}

// This gives the keys in position order for any collection of shared pointers keyed by long, which
// covers entities, enumerations and comments. A null list gives no keys.
template <class T>
QList<long> keysOf(const std::shared_ptr<kz::KzCollection<long, std::shared_ptr<T>>> &list)
{
    QList<long> keys;
    for (long i = 0; list && i < list->count(); ++i)
        keys.append(list->getKeyByPosition(i));
    return keys;
}

QStringList propertiesOf(const model::entity_ptr &entity)
{
    QStringList names;
    const model::list_of_property_ptr properties = entity->getListOfProperty(false, true, false);
    for (long i = 0; properties && i < properties->count(); ++i)
        names.append(properties->getByPosition(i)->getName());
    return names;
}

// Order (3) links to Item (2): "item" (13) many-to-one with its inverse
// "list_of_Order" (14) on Item, and "spare" (15) many-to-one without inverse.
void storeRelationships(const model_database &database)
{
    // Each property row names its relationship and its type: 13 goes with 20 and 30, 14 with 21
    // and 31, 15 with 22 and 32. The rows below point back at the same property ids, so an id
    // changed in one statement has to be changed in the others too.
    QVERIFY(database.exec("INSERT INTO t_property (id, name, entity_id, order_level, relation_id, property_type_id) "
                          "VALUES (13, 'item', 3, 3, 20, 30), (14, 'list_of_Order', 2, 2, 21, 31), "
                          "(15, 'spare', 3, 4, 22, 32)"));
    // Here entity_id is the entity at the other end, not the owner: property 13 belongs to Order
    // (3) and its type names Item (2). Only type 31, the list side, has collection set to 1.
    QVERIFY(database.exec("INSERT INTO t_property_type (id, property_id, entity_id, decoration, collection) "
                          "VALUES (30, 13, 2, 5, 0), (31, 14, 3, 5, 1), (32, 15, 2, 5, 0)"));
    // Rows 20 and 21 mirror each other, with 13 and 14 swapped between the property and its
    // inverse. Row 22 has no inverse, which gives the case where none may be found.
    QVERIFY(database.exec("INSERT INTO t_relationship (id, type_relation, property_id, inverse_property_id) "
                          "VALUES (20, 2, 13, 14), (21, 1, 14, 13), (22, 2, 15, NULL)"));
}

// The small model with its relationships, read back by a new project; null
// when the read fails.
model::project_ptr readWithRelationships(const model_database &database)
{
    storeModel(database);
    storeRelationships(database);
    const auto project = std::make_shared<model::project>();
    // QVERIFY expands to a plain return and cannot be used in a function that returns a value. A
    // failed read is passed on as null instead, and callers check it before going on.
    if (project->kzFetchById(nullptr).isValid())
        return nullptr;
    return project;
}

// The statements of the library's SQL trace.
int tracedStatements(const tvltest::DebugCapture &capture)
{
    return capture.count(QStringLiteral("[Kzeron]"));
}

} // namespace

// The tests fill the tables with plain SQL and then read them with one kzFetchById call on a new
// project, so what is checked is the reading alone. Projects are released with terminate at the
// end. Tests that make their project the current one must also reset the context, which is shared
// by all tests.
class ProjectFetchTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWholeProject();
    void resolvesIdsIntoLiveObjects();
    void parameters_data();
    void parameters();
    void nameAndLocation_data();
    void nameAndLocation();
    void aFailedReadStillLeavesLists();
    void fetchingAgainReplacesTheContent();
    void inverseComesFromTheProject_data();
    void inverseComesFromTheProject();
    void propertyHoldsTheEntityThatListsIt_data();
    void propertyHoldsTheEntityThatListsIt();
};

TVL_TEST_CLASS(ProjectFetchTest);

void ProjectFetchTest::readsTheWholeProject()
{
    const model_database database;
    storeModel(database);
    const auto project = std::make_shared<model::project>();
    // Comparing the error text with an empty string, rather than asking whether the error is
    // valid, prints the database's message when the read fails.
    QCOMPARE(project->kzFetchById(nullptr).text(), QString());

    QCOMPARE(project->getId(), 1L);
    QCOMPARE(project->getName(), QStringLiteral("stored"));
    QCOMPARE(namesOf(project->getListOfAllEntities()), (QStringList{"Item", "Order"}));
    QCOMPARE(keysOf(project->getListOfAllEntities()), (QList<long>{2, 3}));
    // Entities are looked up by their database id, so the 3 here is the id of Order and not its
    // position, which is 1.
    const model::entity_ptr order = project->getEntityById(3);
    QCOMPARE(propertiesOf(order), (QStringList{"id", "label"}));
    // The key property is set apart from the others: it comes from the row's property_id, which is
    // 10, the property named "id".
    QVERIFY(order->getPropertyId(false));
    QCOMPARE(order->getPropertyId(false)->getName(), QStringLiteral("id"));
    QCOMPARE(propertiesOf(project->getEntityById(2)), QStringList{"sku"});
    QCOMPARE(keysOf(project->getListOfAllEnums()), (QList<long>{4, 5}));
    QCOMPARE(project->getEnumerationById(5)->getName(), QStringLiteral("Size"));
    QCOMPARE(keysOf(project->getListOfAllComments()), QList<long>{8});
    // No namespaces or groups were stored, and these two getters then give null instead of an
    // empty list. Callers must test the pointer.
    QVERIFY(!project->getListOfNamespaces());
    QVERIFY(!project->getListOfGroups());
    project->terminate();
}

void ProjectFetchTest::resolvesIdsIntoLiveObjects()
{
    const model_database database;
    storeModel(database);
    // The base link has to be in the row before the fetch, since the project reads its entities
    // then.
    QVERIFY(database.exec("UPDATE t_entity SET parent_id = 2 WHERE id = 3"));
    const auto project = std::make_shared<model::project>();
    QCOMPARE(project->kzFetchById(nullptr).text(), QString());
    context::ctx_project::setProject(project);

    // The base link read from the row is a stub holding the id; the project
    // gives the live object.
    const model::entity_ptr order = project->getEntityById(3);
    QVERIFY(order->getParent());
    QCOMPARE(order->getParent()->getId(), 2L);
    // Two lookups with id 2 must give the same object, so pointers from the project can be
    // compared to tell whether two entities are the same one.
    QCOMPARE(project->getEntityById(order->getParent()->getId()), project->getEntityById(2));
    QCOMPARE(context::ctx_project::getProjectParams(), project->getParams());

    project->terminate();
    // The context would otherwise keep this project as the current one for the tests that follow,
    // after its contents have been released.
    context::ctx_project::setProject(nullptr);
}

void ProjectFetchTest::parameters_data()
{
    QTest::addColumn<QStringList>("storedPrefixes");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QStringList>("rowsAfter");

    // With no row stored, the read itself writes one with the prefix "t_" for project 1. Reading
    // can therefore change the file.
    QTest::newRow("none stored: defaults are created and stored")
        << QStringList() << "t_" << QStringList{"t_|1"};
    QTest::newRow("one stored: it is used") << QStringList{"x_"} << "x_" << QStringList{"x_|1"};
    // Both rows stay in the table, and the one inserted first gives the prefix.
    QTest::newRow("two stored: the first is used")
        << QStringList{"x_", "y_"} << "x_" << QStringList{"x_|1", "y_|1"};
}

void ProjectFetchTest::parameters()
{
    QFETCH(QStringList, storedPrefixes);
    const model_database database;
    storeModel(database);
    for (const QString &prefix : storedPrefixes)
        QVERIFY(database.exec("INSERT INTO t_project_params (table_name_prefix, project_id) "
                              "VALUES (?, 1)", {prefix}));

    // The second round reads the same file with a new project. In the row without stored
    // parameters it must find what the first round wrote and not add another, so the table has to
    // look the same after both.
    for (int fetch = 0; fetch < 2; ++fetch) {
        const auto project = std::make_shared<model::project>();
        QCOMPARE(project->kzFetchById(nullptr).text(), QString());
        QVERIFY(project->getParams());
        QTEST(project->getParams()->getTableNamePrefix(), "prefix");
        // Each row is joined to one text such as "t_|1", so that the prefix and the project it
        // belongs to are checked together.
        QTEST(textsOf(database.column("SELECT table_name_prefix || '|' || project_id FROM "
                              "t_project_params ORDER BY id")),
              "rowsAfter");
        project->terminate();
    }
}

void ProjectFetchTest::nameAndLocation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withLocation");
    QTest::addColumn<QString>("storedName");

    // Name and location count only as a pair. If both are set, they go into row 1 first and the
    // read then returns them. If one is missing, the row wins and even a name already set on the
    // object is replaced by "stored".
    QTest::newRow("both set: written into row 1 before reading") << "opened" << true << "opened";
    QTest::newRow("no name: the row keeps its values") << "" << true << "stored";
    QTest::newRow("no location: the row keeps its values") << "opened" << false << "stored";
}

void ProjectFetchTest::nameAndLocation()
{
    QFETCH(QString, name);
    QFETCH(bool, withLocation);
    const model_database database;
    storeModel(database);
    QTemporaryDir location;
    const auto project = std::make_shared<model::project>();
    // Both values have to be set before the fetch, since the fetch decides from them whether the
    // row is updated.
    project->setName(name);
    if (withLocation)
        project->setLocation(location.path());

    QCOMPARE(project->kzFetchById(nullptr).text(), QString());
    // The row is checked as well as the object, because a name kept only in memory would pass the
    // second comparison alone.
    QTEST(database.value("SELECT name FROM t_project WHERE id = 1").toString(), "storedName");
    QTEST(project->getName(), "storedName");
    project->terminate();
}

void ProjectFetchTest::aFailedReadStillLeavesLists()
{
    const model_database database;
    storeModel(database);
    // Without this table the properties cannot be read, so the fetch has to report an error.
    QVERIFY(database.exec("DROP TABLE t_property"));
    const auto project = std::make_shared<model::project>();
    QVERIFY(project->kzFetchById(nullptr).isValid());
    // After a failed read the lists of entities and enumerations are still there, so code that
    // shows the project can walk them without a null check. The enumerations are empty although
    // two rows are stored.
    QVERIFY(project->getListOfAllEntities());
    QVERIFY(project->getListOfAllEnums());
    QCOMPARE(project->getListOfAllEnums()->count(), 0L);
    project->terminate();
}

void ProjectFetchTest::fetchingAgainReplacesTheContent()
{
    const model_database database;
    storeModel(database);
    const auto project = std::make_shared<model::project>();
    QCOMPARE(project->kzFetchById(nullptr).text(), QString());
    // This pointer keeps the old Order alive past the second fetch. Without it there would be
    // nothing left to examine.
    const model::entity_ptr before = project->getEntityById(3);
    QVERIFY(database.exec("DELETE FROM t_property WHERE entity_id = 2"));
    QVERIFY(database.exec("DELETE FROM t_entity WHERE id = 2"));

    QCOMPARE(project->kzFetchById(nullptr).text(), QString());
    // Item was deleted from the table between the two fetches, so a read that only added to the
    // existing list would still show it.
    QCOMPARE(namesOf(project->getListOfAllEntities()), QStringList{"Order"});
    // The previous objects were released by the fetch.
    QVERIFY(!before->getProject());
    // The old entity has lost its project and its properties. A pointer kept from before a fetch
    // is thus of no more use, and the entity must be asked for again by its id.
    QVERIFY(!before->getListOfProperty(false, true, false));
    project->terminate();
}

void ProjectFetchTest::inverseComesFromTheProject_data()
{
    QTest::addColumn<long>("entity");
    QTest::addColumn<long>("carrier");
    QTest::addColumn<long>("inverseEntity");
    QTest::addColumn<long>("inverse");

    QTest::newRow("many-to-one: the target's property") << 3L << 13L << 2L << 14L;
    QTest::newRow("its inverse side: the carrier back") << 2L << 14L << 3L << 13L;
    // The zeros mean that no inverse is expected. The entity id in such a row is not used.
    QTest::newRow("no inverse: none") << 3L << 15L << 0L << 0L;
}

// The loaded project's relationships answer their inverse with its own
// objects, and without a statement.
void ProjectFetchTest::inverseComesFromTheProject()
{
    QFETCH(long, entity);
    QFETCH(long, carrier);
    QFETCH(long, inverseEntity);
    QFETCH(long, inverse);
    const model_database database;
    const model::project_ptr project = readWithRelationships(database);
    QVERIFY(project);
    context::ctx_project::setProject(project);
    // The carrier property gives only the id of its relationship. The relationship itself is then
    // taken from the entity's own list by that id, so the test asks the object the loaded project
    // holds.
    const model::relationship_ptr relation = project->getEntityById(entity)->getListOfRelation()->getByKey(
        project->getEntityById(entity)->getListOfPropertyHelper(true)->getByKey(carrier)->getRelation()->getId());

    model::property_ptr found;
    {
        // Tracing is on for the one call only, so every statement captured comes from getInverse.
        // The block ends the capture right after the count.
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true);
        const tvltest::DebugCapture capture;
        found = relation->getInverse();
        // Tracing goes off before the comparison, as a failed QCOMPARE leaves the test at once and
        // would otherwise leave it on for the tests that follow.
        kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false);
        QCOMPARE(tracedStatements(capture), 0);
    }
    if (inverse == 0)
        QVERIFY(!found);
    else
        QCOMPARE(found, project->getEntityById(inverseEntity)->getListOfPropertyHelper(true)->getByKey(inverse));

    project->terminate();
    context::ctx_project::setProject(nullptr);
}

void ProjectFetchTest::propertyHoldsTheEntityThatListsIt_data()
{
    QTest::addColumn<long>("entityId");
    QTest::addColumn<long>("propertyId");
    QTest::addColumn<long>("relationId");
    QTest::addColumn<long>("typeId");

    // A 0 for the relationship means that the property must have none. A 0 for the type means that
    // the type is not checked.
    QTest::newRow("the key of Order") << 3L << 10L << 0L << 0L;
    QTest::newRow("a plain property of Order") << 3L << 11L << 0L << 0L;
    QTest::newRow("the only property of Item") << 2L << 12L << 0L << 0L;
    QTest::newRow("many-to-one of Order, its relationship and type read") << 3L << 13L << 20L << 30L;
    QTest::newRow("one-to-many of Item, its relationship and type read") << 2L << 14L << 21L << 31L;
}

void ProjectFetchTest::propertyHoldsTheEntityThatListsIt()
{
    QFETCH(long, entityId);
    QFETCH(long, propertyId);
    QFETCH(long, relationId);
    QFETCH(long, typeId);

    const model_database database;
    const model::project_ptr project = readWithRelationships(database);
    QVERIFY(project);

    const model::entity_ptr owner = project->getEntityById(entityId);
    QVERIFY(owner);
    // The key property is tried first, as it is held apart from the others. If it is null or has
    // another id, the property is looked up in the entity's list. For Order, id 10 is found here
    // and 11 and 13 through the list.
    model::property_ptr read = owner->getPropertyId(false);
    if (!read || read->getId() != propertyId)
        read = owner->getListOfPropertyHelper(true)->getByKey(propertyId);
    QVERIFY(read);
    // The raw pointers must match, so the property refers to the same entity object that lists it
    // and not to a stub with the same id.
    QCOMPARE(read->getEntity().get(), owner.get());
    QCOMPARE(read->getRelation() ? read->getRelation()->getId() : 0L, relationId);
    // The type is read only if the row expects one. With typeId 0 the left side becomes 0 whatever
    // type the property has, so the comparison holds.
    QCOMPARE(read->getType() && typeId ? read->getType()->getId() : 0L, typeId);
    project->terminate();
}

#include "project_fetch_test.moc"
