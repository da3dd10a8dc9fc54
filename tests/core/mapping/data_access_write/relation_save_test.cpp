// Saves of object graphs shaped like a project: the order in which parents,
// owners and children are written, the foreign keys and link rows they leave,
// one transaction that a failure anywhere undoes, and the recursive save's
// modes, cycles and shared objects.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/data_access_write/write_fixtures.h"
#include "core/mapping/relations/graph_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "support/test_registry.h"

#include <boost/serialization/nvp.hpp>

#include <QtTest>

#include <memory>

using namespace graph_test;
using kz::dao::save_mode::e_save_mode;

namespace relation_save_test {

// "t_folder": a tree of folders, each with a back link to its parent
// ("parent_id") and its children ("list_children", by "parent_id"). The
// write triggers go to the graph's journal.
class folder
{
public:
    folder() = default;
    folder(long id, const QString &name) : m_id(id), m_name(name) {}

    // The entry is written before the statement runs, so the journal lists attempted writes,
    // including one that the database then rejects. The after-triggers stay empty to keep it at
    // one entry per write.
    void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *) { write("insert"); }
    void kzOnAfterInsert(kz::dao::detail::JzDao_Helper *) {}
    void kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *) { write("update"); }
    void kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *) {}

    long m_id = 0;
    QString m_name;
    // Both this link and m_children own what they point to. Folders that hold each other therefore
    // never free themselves, and a test that builds such a ring has to cut it.
    std::shared_ptr<folder> m_parent;
    std::shared_ptr<kz::KzCollection<long, std::shared_ptr<folder>>> m_children;

    // Only the id and the name are archived. The parent and the children are left out, so
    // archiving a folder does not walk the tree.
    template <class Archive>
    void serialize(Archive &ar, const unsigned int)
    {
        ar &boost::serialization::make_nvp("id", m_id);
        ar &boost::serialization::make_nvp("name", m_name);
    }

private:
    // Gives entries such as "insert folder root", in the shared journal that the tests compare as
    // a whole.
    void write(const char *trigger)
    {
        graph_test::journal().append(QLatin1String(trigger) + QStringLiteral(" folder ") + m_name);
    }
};

} // namespace relation_save_test

KZ_DECLARE_MAPPED_CLASS(relation_save_test::folder, kz::trait::no_base_class_defined, 0)

template <>
void kz::register_class(kz::KzClass<relation_save_test::folder> &descriptor)
{
    using relation_save_test::folder;
    descriptor.setName(QStringLiteral("t_folder"));
    kz::KzDataMemberX<folder> *registry = descriptor.dataMemberX();
    registry->id(&folder::m_id, QStringLiteral("id"));
    registry->add(&folder::m_name, QStringLiteral("name"));
    // Both relations use the one column parent_id. A folder's own row names its parent there, and
    // its children are the rows that carry its id there: "sub" (2) below "root" (1) is stored with
    // parent_id 1.
    registry->relationManyToOne(&folder::m_parent, QStringLiteral("parent_id"));
    registry->relationOneToMany(&folder::m_children, QStringLiteral("list_children"),
                                QStringLiteral("parent_id"));
}

using relation_save_test::folder;

namespace {

using FolderCollection = kz::KzCollection<long, std::shared_ptr<folder>>;

// Makes an object that has an id and no name. That is enough to fill a foreign key, and it avoids
// a ring of owning pointers between parent and child. A stub must only stand where the save does
// not write it, since writing it would replace the stored name with nothing.
template <class T>
std::shared_ptr<T> stub(long id)
{
    return made<T>(id, QString());
}

// The collection type comes first so that a caller can name it and let T be deduced. Deduction
// fails for a bare braced list, which is why the callers spell out the QList. Elements are filed
// under the id they have at this moment, so it must be set beforehand.
template <class C, class T>
std::shared_ptr<C> collectionOf(const QList<std::shared_ptr<T>> &elements)
{
    auto collection = std::make_shared<C>();
    for (const std::shared_ptr<T> &element : elements)
        collection->insert(element->m_id, element);
    return collection;
}

// Every stored row of the graph's tables, table by table in id order.
QStringList dump(const GraphDatabase &database)
{
    QStringList rows;
    // The first column is a fixed word for the table, so rows of different tables cannot be
    // mistaken for each other. The order by id makes two dumps comparable as lists, and a database
    // without rows gives an empty list.
    for (const char *sql :
         {"SELECT 'project', id, name FROM t_project ORDER BY id",
          "SELECT 'entity', id, name, project_id, property_id FROM t_entity ORDER BY id",
          "SELECT 'property', id, name, entity_id, position FROM t_property ORDER BY id",
          "SELECT 'group', id, name, project_id FROM t_group ORDER BY id",
          "SELECT 'link', group_id, entity_id FROM t_group_entity ORDER BY group_id, entity_id"})
        rows += database.rows(QLatin1String(sql));
    return rows;
}

// A new entity "omega" (50) of the stored project, renamed "demo2", with two
// new properties "o1" (500) and "o2" (501) that link back to it.
std::shared_ptr<entity> newEntityOfRenamedProject()
{
    auto omega = made<entity>(50, QStringLiteral("omega"));
    omega->m_project = made<project>(1, QStringLiteral("demo2"));
    auto o1 = made<attribute>(500, QStringLiteral("o1"));
    auto o2 = made<attribute>(501, QStringLiteral("o2"));
    // The back link is a separate object with id 50 and not omega itself, because omega will own
    // o1. The properties still end up with entity_id 50.
    o1->m_entity = stub<entity>(50);
    o2->m_entity = stub<entity>(50);
    o1->m_position = 1;
    o2->m_position = 2;
    omega->m_properties =
        collectionOf<PropertyCollection>(QList<std::shared_ptr<attribute>>{o1, o2});
    return omega;
}

// The first name is a many-to-one relation, saved before the entity, and the second a one-to-many
// relation, saved after it. Relations that are not named here are not part of the save.
const QStringList kOmegaRelations{QStringLiteral("project_id"), QStringLiteral("list_properties")};

// The stored project 1 renamed "demo2", with its stored entity 10 renamed
// "alpha2" (whose many-to-one project is a stale copy named "stale") holding
// its property 100 renamed "a1x", and the new entity 50 "omega" with the new
// property 500 "o1".
std::shared_ptr<project> mixedProject()
{
    auto owner = made<project>(1, QStringLiteral("demo2"));
    auto alpha = made<entity>(10, QStringLiteral("alpha2"));
    // A trap for the recursive save: if it also saved the parents that objects point to, this copy
    // would overwrite "demo2" with "stale". The tests expect "1 demo2" and no journal entry for
    // it.
    alpha->m_project = made<project>(1, QStringLiteral("stale"));
    auto a1 = made<attribute>(100, QStringLiteral("a1x"));
    a1->m_entity = stub<entity>(10);
    a1->m_position = 1;
    alpha->m_properties =
        collectionOf<PropertyCollection>(QList<std::shared_ptr<attribute>>{a1});
    auto omega = made<entity>(50, QStringLiteral("omega"));
    omega->m_project = stub<project>(1);
    auto o1 = made<attribute>(500, QStringLiteral("o1"));
    o1->m_entity = stub<entity>(50);
    omega->m_properties =
        collectionOf<PropertyCollection>(QList<std::shared_ptr<attribute>>{o1});
    owner->m_entities =
        collectionOf<EntityCollection>(QList<std::shared_ptr<entity>>{alpha, omega});
    return owner;
}

// A project 3 "p3" that is not stored, with the new entities 60 "e60" (with
// the new property 600 "p600") and 61 "e61" (with 610 "p610").
std::shared_ptr<project> newProject()
{
    auto owner = made<project>(3, QStringLiteral("p3"));
    QList<std::shared_ptr<entity>> entities;
    // Each property id is ten times that of its entity, so a foreign key is easy to check by eye:
    // entity 60 owns property 600 and entity 61 owns 610. Both entities point to project 3 through
    // stubs.
    for (const long id : {60L, 61L}) {
        auto child = made<entity>(id, QStringLiteral("e%1").arg(id));
        child->m_project = stub<project>(3);
        auto item = made<attribute>(id * 10, QStringLiteral("p%1").arg(id * 10));
        item->m_entity = stub<entity>(id);
        child->m_properties =
            collectionOf<PropertyCollection>(QList<std::shared_ptr<attribute>>{item});
        entities.append(child);
    }
    owner->m_entities = collectionOf<EntityCollection>(entities);
    return owner;
}

} // namespace

// Each test makes its own GraphDatabase, saves a graph built by the helpers above, and then
// compares the journal for the order of writes and the tables for their result. Many tests also
// check that no transaction is left open on the connection, since one left behind would hold the
// writes back.
class RelationSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void writesParentsBeforeAndChildrenAfter_data();
    void writesParentsBeforeAndChildrenAfter();
    void linkRowsEqualTheCollection_data();
    void linkRowsEqualTheCollection();
    void aFailureAnywhereUndoesTheWholeGraph_data();
    void aFailureAnywhereUndoesTheWholeGraph();
    void recursiveSaveModes_data();
    void recursiveSaveModes();
    void recursiveSaveRefusals_data();
    void recursiveSaveRefusals();
    void recursiveInsertOfAContainerWritesElementsBeforeTheirChildren();
    void aCycleStopsOnItsOwnPath_data();
    void aCycleStopsOnItsOwnPath();
    void anObjectReachedByTwoBranchesIsSavedOnEach();
    void sessionUpdateSavesTheNamedRelationsFirst();
    void aSavedGraphReadsBackEqual_data();
    void aSavedGraphReadsBackEqual();
    void aReadOnlySaveIsRefusedByItsWrite_data();
    void aReadOnlySaveIsRefusedByItsWrite();
};

TVL_TEST_CLASS(RelationSaveTest);

void RelationSaveTest::writesParentsBeforeAndChildrenAfter_data()
{
    QTest::addColumn<QString>("operation");

    QTest::newRow("insert with relations") << "insert";
    QTest::newRow("save with relations") << "save";
    QTest::newRow("save with relations of a container") << "save container";
    QTest::newRow("insert with relations of a container") << "insert container";
}

// The many-to-one parent is saved before its owner, the one-to-many children
// after it with the owner's id in their foreign key, all in the call's one
// transaction.
void RelationSaveTest::writesParentsBeforeAndChildrenAfter()
{
    QFETCH(QString, operation);

    const GraphDatabase database;
    database.storeSample();
    // The entity comes with the id 50 already set but is not stored yet. The two save operations
    // therefore have to find out that it is new, and an id alone does not make them update.
    const std::shared_ptr<entity> omega = newEntityOfRenamedProject();
    QList<std::shared_ptr<entity>> list{omega};
    QSqlError result;
    if (operation == QLatin1String("insert"))
        result = kz::dao::insert_with_relation(kOmegaRelations, *omega);
    else if (operation == QLatin1String("save"))
        result = kz::dao::save_with_relation(kOmegaRelations, *omega);
    else if (operation == QLatin1String("save container"))
        result = kz::dao::save_with_relation(kOmegaRelations, list);
    else
        result = kz::dao::insert_with_relation(kOmegaRelations, list);

    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    // All four operations must leave this same journal. Even the insert updates the project,
    // because only the owner is inserted outright; the related project 1 is saved, and it is
    // already stored.
    QCOMPARE(graph_test::journal(), (QStringList{"update project demo2", "insert entity omega",
                                     "insert property o1", "insert property o2"}));
    QCOMPARE(database.rows(QStringLiteral("SELECT name FROM t_project WHERE id = 1")),
             QStringList{"demo2"});
    QCOMPARE(database.rows(QStringLiteral("SELECT id, project_id FROM t_entity WHERE id = 50")),
             QStringList{"50 1"});
    QCOMPARE(database.rows(QStringLiteral(
                 "SELECT id, name, entity_id FROM t_property WHERE entity_id = 50 ORDER BY id")),
             (QStringList{"500 o1 50", "501 o2 50"}));
    QVERIFY(!kz::KzTransactionScope::isInTransaction(database.connection()));
}

void RelationSaveTest::aReadOnlySaveIsRefusedByItsWrite_data()
{
    QTest::addColumn<bool>("container");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("refusal");

    // Two kinds of argument times two states of the entity give four rows. The expected text
    // depends only on the state: insert for a new entity, update for a stored one.
    for (const bool container : {false, true}) {
        const char *kind = container ? "a container" : "one object";
        QTest::addRow("%s, new: its insert refuses it", kind)
            << container << false << "Read-only database (insert with relation)";
        QTest::addRow("%s, stored: its update refuses it", kind)
            << container << true << "Read-only database (update with relation)";
    }
}

// A save with relations on a read-only database is refused by the write that
// it chose for the object, named in the error, before the related objects
// that it points to are saved: nothing is written.
void RelationSaveTest::aReadOnlySaveIsRefusedByItsWrite()
{
    QFETCH(bool, container);
    QFETCH(bool, stored);
    QFETCH(QString, refusal);

    const GraphDatabase database;
    database.storeSample();
    std::shared_ptr<entity> omega = newEntityOfRenamedProject();
    // The entity is stored while the database still accepts writes, and then built anew. The
    // parent gets a third name, "demo3", because the first save already stored "demo2"; otherwise
    // a parent written by mistake would leave the rows unchanged and go unnoticed.
    if (stored) {
        QVERIFY(!kz::dao::insert_with_relation(kOmegaRelations, *omega).isValid());
        omega = newEntityOfRenamedProject();
        omega->m_project->m_name = QStringLiteral("demo3");
    }
    // The preparation above may have run triggers, so the journal is emptied and the rows are
    // dumped only now. Both comparisons then concern the refused save alone.
    graph_test::journal().clear();
    const QStringList before = dump(database);
    QList<std::shared_ptr<entity>> list{omega};
    auto readOnlyScope = std::make_unique<write_test::ReadOnlyScope>();

    const QSqlError result = container ? kz::dao::save_with_relation(kOmegaRelations, list)
                                       : kz::dao::save_with_relation(kOmegaRelations, *omega);

    readOnlyScope.reset();
    // The text is compared in full and not just searched for "Read-only", because the name of the
    // refusing write is the point of this test.
    QCOMPARE(result.driverText(), refusal);
    QCOMPARE(graph_test::journal(), QStringList());
    QCOMPARE(dump(database), before);
    QVERIFY(!kz::KzTransactionScope::isInTransaction(database.connection()));
}

void RelationSaveTest::linkRowsEqualTheCollection_data()
{
    QTest::addColumn<bool>("recursive");
    QTest::addColumn<QList<long>>("linked");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("links");

    // Group 5 starts with links to 10 and 12. Saving it with 11 and 12 drops 10, adds 11 and
    // leaves 12 linked, giving "5 11" and "5 12".
    for (const bool recursive : {false, true}) {
        const char *kind = recursive ? "recursive save" : "save with relations";
        QTest::addRow("%s: other entities replace the links", kind)
            << recursive << QList<long>{11, 12} << true << QStringList{"5 11", "5 12"};
        // This row and the next one pass the same empty list of ids and differ only in loaded. An
        // empty collection says that the group has no entities, while a null one says nothing
        // about them.
        QTest::addRow("%s: an empty collection removes them", kind)
            << recursive << QList<long>() << true << QStringList();
        QTest::addRow("%s: a collection never loaded keeps them", kind)
            << recursive << QList<long>() << false << QStringList{"5 10", "5 12"};
    }
}

void RelationSaveTest::linkRowsEqualTheCollection()
{
    QFETCH(bool, recursive);
    QFETCH(QList<long>, linked);
    QFETCH(bool, loaded);
    QFETCH(QStringList, links);

    const GraphDatabase database;
    database.storeSample();
    auto core = made<group>(5, QStringLiteral("core"));
    core->m_project = stub<project>(1);
    // For the rows that were never loaded m_entities stays null, which is the state that must
    // leave the links alone.
    if (loaded) {
        core->m_entities = std::make_shared<EntityCollection>();
        // The linked entities are saved along with the group, so they get names and are not stubs.
        // Any id other than 11 is named "gamma", which fits only as long as the data uses 11 and
        // 12.
        for (const long id : linked)
            core->m_entities->insert(
                id, made<entity>(id, QLatin1String(id == 11 ? "beta" : "gamma")));
    }

    const QSqlError result =
        recursive ? kz::dao::save_with_relation_recursive(*core)
                  : kz::dao::save_with_relation({QStringLiteral("list_entities")}, *core);

    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    QCOMPARE(database.rows(QStringLiteral(
                 "SELECT group_id, entity_id FROM t_group_entity WHERE group_id = 5 "
                 "ORDER BY entity_id")),
             links);
    // The delete and the inserts must stay within group 5, so no link row of another group may
    // appear.
    QCOMPARE(database.rows(QStringLiteral("SELECT group_id, entity_id FROM t_group_entity "
                                          "WHERE group_id <> 5")),
             QStringList());
}

void RelationSaveTest::aFailureAnywhereUndoesTheWholeGraph_data()
{
    QTest::addColumn<QString>("graph");
    QTest::addColumn<bool>("inSession");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");

    // The six points of failure are run alone and inside a session. They move from the first write
    // of a graph towards its last, so that each time there are different earlier writes to undo.
    for (const bool inSession : {false, true}) {
        const char *where = inSession ? "inside a session" : "alone";
        QTest::addRow("%s: the parent saved before the owner fails", where)
            << "entity" << inSession << "UPDATE" << "t_project" << "name" << "demo2";
        QTest::addRow("%s: the owner fails after its parent was saved", where)
            << "entity" << inSession << "INSERT" << "t_entity" << "name" << "omega";
        QTest::addRow("%s: the second child fails", where)
            << "entity" << inSession << "INSERT" << "t_property" << "name" << "o2";
        // The collection holds 11 and 12 and the refusal hits 12, so the entities and possibly the
        // link to 11 have been written by the time the call fails.
        QTest::addRow("%s: a link row fails after the linked objects were saved", where)
            << "group" << inSession << "INSERT" << "t_group_entity" << "entity_id" << "12";
        // By the order that recursiveSaveModes expects, the project, alpha2, a1x and omega have
        // been written when the insert of o1 is refused. All of them must disappear or return to
        // their old values.
        QTest::addRow("%s: recursive, a grandchild fails", where)
            << "project" << inSession << "INSERT" << "t_property" << "name" << "o1";
        QTest::addRow("%s: recursive, the second child fails", where)
            << "project" << inSession << "INSERT" << "t_entity" << "name" << "omega";
    }
}

// Whatever fails, the rows are those stored before the call, and the error
// says what failed. Inside a session the save joins the session's
// transaction, and the session's end rolls it back.
void RelationSaveTest::aFailureAnywhereUndoesTheWholeGraph()
{
    QFETCH(QString, graph);
    QFETCH(bool, inSession);
    QFETCH(QString, kind);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, value);

    const GraphDatabase database;
    database.storeSample();
    // The dump is taken after the sample is stored and before the save, so it is the state that
    // the rollback has to restore.
    const QStringList before = dump(database);
    database.refuse(kind, table, column, value);
    // All three graphs are built for every row, and the name in graph picks the one that is saved.
    // The other two never reach the database.
    const std::shared_ptr<entity> omega = newEntityOfRenamedProject();
    const std::shared_ptr<project> owner = mixedProject();
    auto core = made<group>(5, QStringLiteral("core2"));
    core->m_project = stub<project>(1);
    core->m_entities = collectionOf<EntityCollection>(QList<std::shared_ptr<entity>>{
        made<entity>(11, QStringLiteral("beta2")), made<entity>(12, QStringLiteral("gamma2"))});
    QSqlError result;
    {
        // The session must be open before the save so that the save joins it. It is destroyed at
        // the end of this block, before the rows are dumped and the connection is checked for an
        // open transaction.
        std::unique_ptr<kz::KzSession> session =
            inSession ? std::make_unique<kz::KzSession>() : nullptr;
        if (graph == QLatin1String("entity"))
            result = kz::dao::save_with_relation(kOmegaRelations, *omega);
        else if (graph == QLatin1String("group"))
            result = kz::dao::save_with_relation({QStringLiteral("list_entities")}, *core);
        else
            result = kz::dao::save_with_relation_recursive(*owner);
        // The failed save has made the session invalid, so close() must report false instead of
        // committing, and the session stays invalid afterwards.
        if (session) {
            QVERIFY(!session->close());
            QVERIFY(!session->isValid());
        }
    }

    QVERIFY(result.isValid());
    // The refusal carries the refused value, for example "refused omega". Finding it in the error
    // shows that the intended write failed and not some other one.
    QVERIFY2(result.text().contains(QStringLiteral("refused ") + value),
             qPrintable(result.text()));
    QCOMPARE(dump(database), before);
    QVERIFY(!kz::KzTransactionScope::isInTransaction(database.connection()));
}

void RelationSaveTest::recursiveSaveModes_data()
{
    // The mode is kept as an int and cast to e_save_mode in the test. The numbers follow the row
    // names: 0 none, 1 insert or update, 2 insert, 3 update. Reordering the enum would silently
    // give the rows another meaning.
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QStringList>("rows");

    // Only three rows are expected although the filter asks for five ids, because 50 and 500
    // belong to the new entity and must not exist when nothing is written.
    const QStringList untouched{"1 demo", "10 alpha 1", "100 a1 10"};
    const QStringList mixedWritten{"1 demo2", "10 alpha2 1", "50 omega 1", "100 a1x 10",
                                   "500 o1 50"};
    // The order goes down before it goes across: alpha2 is followed by its own property a1x, and
    // only then comes omega with o1.
    QTest::newRow("insert or update: stored objects updated, new ones inserted, parents not saved")
        << 1 << true << QString()
        << QStringList{"update project demo2", "update entity alpha2", "update property a1x",
                       "insert entity omega", "insert property o1"}
        << mixedWritten;
    QTest::newRow("insert or update of a graph not stored: everything inserted")
        << 1 << false << QString()
        << QStringList{"insert project p3", "insert entity e60", "insert property p600",
                       "insert entity e61", "insert property p610"}
        << QStringList{"3 p3", "60 e60 3", "61 e61 3", "600 p600 60", "610 p610 61"};
    // The same graph as in the row above gives another order here. Both entities go in together as
    // one container, and each entity's properties follow afterwards.
    QTest::newRow("insert: a graph not stored, each container in one statement")
        << 2 << false << QString()
        << QStringList{"insert project p3", "insert entity e60", "insert entity e61",
                       "insert property p600", "insert property p610"}
        << QStringList{"3 p3", "60 e60 3", "61 e61 3", "600 p600 60", "610 p610 61"};
    // The project's trigger runs and then its id 1 collides with the stored row. The save stops
    // there, so no child appears in the journal.
    QTest::newRow("insert: a stored object fails and nothing stays")
        << 2 << true << "UNIQUE" << QStringList{"insert project demo2"} << untouched;
    // An update that finds no row counts as a failure, not as a success without effect. The
    // children are therefore never tried.
    QTest::newRow("update: a graph not stored fails at its first object, no row written")
        << 3 << false << "No row updated" << QStringList{"update project p3"} << QStringList();
    QTest::newRow("none: the relations are walked, nothing is written")
        << 0 << true << QString() << QStringList() << untouched;
}

void RelationSaveTest::recursiveSaveModes()
{
    QFETCH(int, mode);
    QFETCH(bool, stored);
    QFETCH(QString, error);
    QFETCH(QStringList, journal);
    QFETCH(QStringList, rows);

    const GraphDatabase database;
    database.storeSample();
    const std::shared_ptr<project> owner = stored ? mixedProject() : newProject();

    const QSqlError result =
        kz::dao::save_with_relation_recursive(*owner, static_cast<e_save_mode>(mode));

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(graph_test::journal(), journal);
    // The sample holds more rows than the graph touches, so each query is limited to the graph's
    // ids. One list of ids serves all three tables because their id ranges do not overlap.
    const QString filter = stored ? QStringLiteral("IN (1, 10, 50, 100, 500)")
                                  : QStringLiteral("IN (3, 60, 61, 600, 610)");
    QCOMPARE(database.rows(QStringLiteral("SELECT id, name FROM t_project WHERE id ") + filter)
                 + database.rows(QStringLiteral(
                       "SELECT id, name, project_id FROM t_entity WHERE id ") + filter)
                 + database.rows(QStringLiteral(
                       "SELECT id, name, entity_id FROM t_property WHERE id ") + filter),
             rows);
}

void RelationSaveTest::recursiveSaveRefusals_data()
{
    QTest::addColumn<bool>("container");
    QTest::addColumn<int>("mode");
    QTest::addColumn<long>("id");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("error");

    QTest::newRow("read-only: refused before anything runs")
        << false << 1 << 3L << true << "Read-only";
    QTest::newRow("read-only: a container refused before anything runs")
        << true << 1 << 3L << true << "Read-only";
    // The children have valid ids, 60 and 61, so only the check on the project keeps the save from
    // going on to them.
    QTest::newRow("update of an object without a valid id: no child is saved")
        << false << 3 << 0L << false << "Invalid id";
}

void RelationSaveTest::recursiveSaveRefusals()
{
    QFETCH(bool, container);
    QFETCH(int, mode);
    QFETCH(long, id);
    QFETCH(bool, readOnly);
    QFETCH(QString, error);

    const GraphDatabase database;
    const std::shared_ptr<project> owner = newProject();
    // The read-only rows set the id 3 that the project already has. The last row sets 0, while the
    // children keep pointing to project 3 through their stubs.
    owner->m_id = id;
    QList<std::shared_ptr<project>> list{owner};
    auto readOnlyScope = readOnly ? std::make_unique<write_test::ReadOnlyScope>() : nullptr;

    const QSqlError result =
        container ? kz::dao::save_with_relation_recursive(list, static_cast<e_save_mode>(mode))
                  : kz::dao::save_with_relation_recursive(*owner, static_cast<e_save_mode>(mode));

    readOnlyScope.reset();
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(graph_test::journal(), QStringList());
    // No sample is stored in this test, so a correct refusal leaves every table empty.
    QCOMPARE(dump(database), QStringList());
    QVERIFY(!kz::KzTransactionScope::isInTransaction(database.connection()));
}

// A container saved recursively in insert mode: the before-save steps of all
// elements, one container insert, then the after-save steps, which insert
// each element's children. A null element is skipped, as the other saves of
// containers skip it: the elements after it are saved too.
void RelationSaveTest::recursiveInsertOfAContainerWritesElementsBeforeTheirChildren()
{
    const GraphDatabase database;
    const std::shared_ptr<project> owner = newProject();
    QList<std::shared_ptr<entity>> entities;
    // The entities are taken out of the project and saved without it. Project 3 never gets a row
    // or a journal entry, because the save goes down to the children and not up to the parent.
    for (auto it = owner->m_entities->begin(); it != owner->m_entities->end(); ++it)
        entities.append(it->second);
    // The null goes between e60 and e61. At the end of the list it could not show that the
    // elements behind it are still saved.
    entities.insert(1, nullptr);

    const QSqlError result =
        kz::dao::save_with_relation_recursive(entities, kz::dao::save_mode::e_save_insert);

    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    QCOMPARE(graph_test::journal(), (QStringList{"insert entity e60", "insert entity e61",
                                     "insert property p600", "insert property p610"}));
    QCOMPARE(database.rows(QStringLiteral("SELECT id, entity_id FROM t_property ORDER BY id")),
             (QStringList{"600 60", "610 61"}));
}

void RelationSaveTest::aCycleStopsOnItsOwnPath_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("selfCycle");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QStringList>("rows");

    // The path holds root, then root and sub. Sub's child is root, which is already on the path,
    // so it is not saved a second time. The expected "1 root " ends in a blank because root has no
    // parent and its parent_id is empty.
    QTest::newRow("insert or update: a child that holds its parent")
        << 1 << false << QString() << QStringList{"insert folder root", "insert folder sub"}
        << QStringList{"1 root ", "2 sub 1"};
    QTest::newRow("insert or update: a folder that holds itself")
        << 1 << true << QString() << QStringList{"insert folder root"} << QStringList{"1 root "};
    // Root goes in first, then the container with sub, then sub's container with root. That last
    // statement repeats id 1 and breaks the unique key, and the failure undoes the two rows before
    // it, so the table ends empty.
    QTest::newRow("insert: the container statement writes the parent again and fails")
        << 2 << false << "UNIQUE"
        << QStringList{"insert folder root", "insert folder sub", "insert folder root"}
        << QStringList();
}

// The path of the save holds the objects from the first one down: an object
// met again below itself is passed over, and the save ends. In the insert and
// update modes the path guards only the steps after the container statement,
// which has written the object again by then.
void RelationSaveTest::aCycleStopsOnItsOwnPath()
{
    QFETCH(int, mode);
    QFETCH(bool, selfCycle);
    QFETCH(QString, error);
    QFETCH(QStringList, journal);
    QFETCH(QStringList, rows);

    const GraphDatabase database;
    // The folder table is made here and not by the fixture, so dump() does not cover it.
    QVERIFY(!kz::dao::create_table<folder>().isValid());
    auto root = std::make_shared<folder>(1, QStringLiteral("root"));
    auto sub = std::make_shared<folder>(2, QStringLiteral("sub"));
    // The parent link is a nameless copy of root that only supplies the foreign key 1. If the save
    // wrote it, the name "root" would be lost from the row.
    sub->m_parent = std::make_shared<folder>(1, QString());
    root->m_children = std::make_shared<FolderCollection>();
    if (selfCycle) {
        // Root becomes its own child under key 1. Sub takes no part in this case, so only root may
        // appear in the journal and the table.
        root->m_children->insert(1, root);
    } else {
        root->m_children->insert(2, sub);
        sub->m_children = std::make_shared<FolderCollection>();
        sub->m_children->insert(1, root);
    }

    const QSqlError result =
        kz::dao::save_with_relation_recursive(*root, static_cast<e_save_mode>(mode));
    // Root and sub own each other through their children, and reset() cuts the ring so that both
    // are freed. It comes before the checks because a failing QCOMPARE returns from the method at
    // once.
    root->m_children.reset();
    sub->m_children.reset();

    QCOMPARE(result.isValid(), !error.isEmpty());
    QVERIFY2(result.text().contains(error), qPrintable(result.text()));
    QCOMPARE(graph_test::journal(), journal);
    QCOMPARE(database.rows(QStringLiteral("SELECT id, name, parent_id FROM t_folder ORDER BY id")),
             rows);
}

// An entity held both by its project and by one of the project's groups lies
// on two paths: it is saved on each, inserted on the first and updated on
// the second, and linked to the group.
void RelationSaveTest::anObjectReachedByTwoBranchesIsSavedOnEach()
{
    const GraphDatabase database;
    auto owner = made<project>(3, QStringLiteral("p3"));
    // This one object is put into both collections below, and the database starts without it. The
    // first visit therefore finds no row 60 and the second one does.
    auto shared = made<entity>(60, QStringLiteral("e60"));
    shared->m_project = stub<project>(3);
    auto team = made<group>(7, QStringLiteral("g7"));
    team->m_project = stub<project>(3);
    team->m_entities = collectionOf<EntityCollection>(QList<std::shared_ptr<entity>>{shared});
    owner->m_entities = collectionOf<EntityCollection>(QList<std::shared_ptr<entity>>{shared});
    owner->m_groups = collectionOf<GroupCollection>(QList<std::shared_ptr<group>>{team});

    const QSqlError result = kz::dao::save_with_relation_recursive(*owner);

    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    // The project's entities come before its groups. When the save reaches e60 through g7, the
    // path is project and group only, since the first visit has ended, so e60 is not taken for a
    // cycle. A set of all objects ever visited would skip this last update.
    QCOMPARE(graph_test::journal(), (QStringList{"insert project p3", "insert entity e60", "insert group g7",
                                     "update entity e60"}));
    QCOMPARE(database.rows(QStringLiteral("SELECT id, project_id FROM t_entity")),
             QStringList{"60 3"});
    QCOMPARE(database.rows(QStringLiteral("SELECT group_id, entity_id FROM t_group_entity")),
             QStringList{"7 60"});
}

// Inside a session, the update of a property with its entity's relation
// saves the entity first and writes every column of the property, in the
// session's transaction.
void RelationSaveTest::sessionUpdateSavesTheNamedRelationsFirst()
{
    const GraphDatabase database;
    database.storeSample();
    auto a1 = made<graph_test::attribute>(100, QStringLiteral("a1s"));
    a1->m_entity = made<entity>(10, QStringLiteral("alpha3"));
    // The entity is written in full, so its project has to be given as well to keep project_id at
    // 1. Only entity_id is named as a relation, so this stub is not saved itself.
    a1->m_entity->m_project = stub<project>(1);
    a1->m_position = 9;
    {
        kz::KzSession session;
        // The third argument names only the column "name". The position 9 is still expected in the
        // table below, so that list does not narrow the update when a relation is saved with it.
        const QSqlError result = session.update(*a1, kz::KzSqlQuery(), {QStringLiteral("name")},
                                                {QStringLiteral("entity_id")});
        QVERIFY2(!result.isValid(), qPrintable(result.text()));
        QVERIFY(session.isValid());
    }

    // The entity must come first even though the property is the object that was passed to
    // update().
    QCOMPARE(graph_test::journal(), (QStringList{"update entity alpha3", "update property a1s"}));
    // Read after the block has ended the session, so the values seen are those left once its
    // transaction is over. The join also proves that the property still points to entity 10.
    QCOMPARE(database.rows(QStringLiteral(
                 "SELECT p.name, p.position, e.name FROM t_property p "
                 "JOIN t_entity e ON e.id = p.entity_id WHERE p.id = 100")),
             QStringList{"a1s 9 alpha3"});
}

void RelationSaveTest::aSavedGraphReadsBackEqual_data()
{
    QTest::addColumn<QString>("form");

    QTest::newRow("fetch by id of one object") << "by id";
    QTest::newRow("fetch by id of a list") << "by id list";
    QTest::newRow("fetch by query into one object") << "by query";
    QTest::newRow("fetch all into a list") << "all list";
    QTest::newRow("fetch all into a keyed collection") << "all collection";
}

// A graph written by the recursive save is read back by each entry function
// with relations through the project's relation paths, equal to what was
// saved.
void RelationSaveTest::aSavedGraphReadsBackEqual()
{
    QFETCH(QString, form);

    const GraphDatabase database;
    const std::shared_ptr<project> saved = newProject();
    auto team = made<group>(7, QStringLiteral("g7"));
    team->m_project = stub<project>(3);
    team->m_entities = std::make_shared<EntityCollection>();
    // The group links the very object that the project holds and not a copy, so entity 61 is
    // reached twice by the save while 60 is reached once. Linking only one of the two entities
    // lets the comparison notice a link too many.
    team->m_entities->insert(61, saved->m_entities->getByKey(61));
    saved->m_groups = collectionOf<GroupCollection>(QList<std::shared_ptr<group>>{team});
    QVERIFY(!kz::dao::save_with_relation_recursive(*saved).isValid());

    // The stub supplies the id 3 for the fetch by id. The list below holds the same object, so
    // what a fetch into the list fills in is visible through read, and that branch has nothing to
    // assign.
    auto read = stub<project>(3);
    QList<std::shared_ptr<project>> list{read};
    kz::KzCollection<long, std::shared_ptr<project>> keyed;
    QSqlError result;
    if (form == QLatin1String("by id")) {
        result = kz::dao::fetch_by_id_with_relation(projectPaths(), *read);
    } else if (form == QLatin1String("by id list")) {
        result = kz::dao::fetch_by_id_with_relation(projectPaths(), list);
    } else if (form == QLatin1String("by query")) {
        result = kz::dao::fetch_by_query_with_relation(
            projectPaths(), kz::KzSqlQuery().where(QStringLiteral("t_project.id")).isEqualTo(3),
            *read);
    } else if (form == QLatin1String("all list")) {
        // The stub is removed first, so whatever the list holds afterwards came from the fetch.
        // value(0) gives a null pointer for an empty list, and the check before the comparison
        // catches it.
        list.clear();
        result = kz::dao::fetch_all_with_relation(projectPaths(), list);
        read = list.value(0);
    } else {
        result = kz::dao::fetch_all_with_relation(projectPaths(), keyed);
        // Exactly one project may come back, filed under its id 3. Any other count leaves read
        // null and fails the test before it is dereferenced.
        read = keyed.count() == 1 ? keyed.getByKey(3) : nullptr;
    }

    QVERIFY2(!result.isValid(), qPrintable(result.text()));
    QVERIFY(read);
    // The saved and the read graph are different objects, so they are compared through what
    // describe() gives for each and not by their pointers.
    QCOMPARE(describe(*read), describe(*saved));
}

#include "relation_save_test.moc"
