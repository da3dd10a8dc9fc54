/*
 * Calls the before-save and after-save steps of single relations by hand, with the owner's own
 * insert placed between or ahead of them where the test needs it. Step bundles the connection and
 * the parameters that such a call expects, and relationOf finds the relation by its key. The
 * results are read back from the journal and from the foreign key and link rows. Order matters
 * throughout: a related project needs its id before the entity is inserted, and a project needs
 * its id before its children are.
 */
#include "support/test_registry.h"
#include "core/mapping/relations/graph_fixtures.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/database/kz_session.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace graph_test;

namespace {

// The save steps of one relation for the owner, on the graph's connection,
// as the writes with relations run them.
class Step
{
public:
    // The owner is held as an untyped raw pointer, so it must be of the class whose relation is
    // run and must outlive the Step. The connection is fetched here, which means the GraphDatabase
    // has to exist already.
    Step(void *owner) : m_database(kz::KzSqlDatabase::getDatabase()), m_params(0, 0, nullptr, nullptr, nullptr, owner)
    {
        // The parameters receive the address of the member, not a copy. m_database is therefore
        // declared before m_params, so that it is built first and destroyed last.
        m_params.setDatabase(&m_database);
    }

    kz::KzSqlRelationParams &params() { return m_params; }

private:
    QSqlDatabase m_database;
    kz::KzSqlRelationParams m_params;
};

// Switches the forcing of parent ids on for one scope. The switch sits on a singleton and would
// otherwise leak into later tests, also when a failed QVERIFY returns early. The destructor sets
// it to false instead of restoring a saved value, which fits a test that first checks that it is
// off.
class ForceScope
{
public:
    ForceScope() { kz::KzSqlDatabase::getSingleton()->setForceParentIdToAllChildren(true); }
    ~ForceScope() { kz::KzSqlDatabase::getSingleton()->setForceParentIdToAllChildren(false); }
};

} // namespace

// The save steps of the three relation kinds: many-to-one related objects
// before their owner, one-to-many children after it, and the link rows of a
// many-to-many relation replaced by the collection.
class SaveRelationTest : public QObject
{
    Q_OBJECT

private slots:
    // The project id decides the write. With 0 the project is inserted and gets 3, the next id
    // after the sample; with 1 the row exists and is updated; with 7 there is no such row, so it
    // is inserted and keeps 7. In a recursive save the step writes no project, yet the entity
    // still stores the id 1 that the object holds.
    void manyToOneSavesTheRelatedObjectFirst_data()
    {
        QTest::addColumn<long>("projectId");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QString>("stored");
        QTest::newRow("new project inserted, the entity then takes its id")
            << 0L << false << QStringList{"insert project fresh", "insert entity omega"}
            << "omega 3";
        QTest::newRow("stored project updated") << 1L << false
                                                << QStringList{"update project fresh",
                                                               "insert entity omega"}
                                                << "omega 1";
        QTest::newRow("id without a row inserted with that id")
            << 7L << false << QStringList{"insert project fresh", "insert entity omega"}
            << "omega 7";
        QTest::newRow("recursive save leaves it to the caller")
            << 1L << true << QStringList{"insert entity omega"} << "omega 1";
    }

    void manyToOneSavesTheRelatedObjectFirst()
    {
        QFETCH(long, projectId);
        QFETCH(bool, recursive);
        QFETCH(QStringList, written);
        QFETCH(QString, stored);
        GraphDatabase database;
        database.storeSample();
        auto owner = made<entity>(0, QStringLiteral("omega"));
        owner->m_project = made<project>(projectId, QStringLiteral("fresh"));
        Step step(owner.get());
        step.params().setRecursive(recursive);
        // This step has to precede the insert: it fills in the id of a new project, which the
        // insert then writes as project_id. Run later, "omega 3" could not come out.
        const QSqlError before = relationOf<entity>("project_id")->onBeforeSave(step.params());
        QVERIFY2(!before.isValid(), qPrintable(before.text()));
        QVERIFY(!kz::dao::insert(*owner).isValid());
        // For a many-to-one relation nothing is left to do at this point, and the journal below
        // would show any extra write.
        QVERIFY(!relationOf<entity>("project_id")->onAfterSave(step.params()).isValid());
        QCOMPARE(journal(), written);
        QCOMPARE(database.rows("SELECT name, project_id FROM t_entity WHERE name = 'omega'"),
                 QStringList{stored});
    }

    // A null related object is no error: the step writes no project, and the column becomes NULL
    // instead of 0. The query prints the IS NULL test, so the 1 in "alone 1" means true.
    void manyToOneWithoutRelatedObjectWritesNull()
    {
        GraphDatabase database;
        auto owner = made<entity>(0, QStringLiteral("alone"));
        Step step(owner.get());
        QVERIFY(!relationOf<entity>("project_id")->onBeforeSave(step.params()).isValid());
        QVERIFY(!kz::dao::insert(*owner).isValid());
        QCOMPARE(journal(), QStringList{"insert entity alone"});
        QCOMPARE(database.rows("SELECT name, project_id IS NULL FROM t_entity"),
                 QStringList{"alone 1"});
    }

    // Children are saved after their owner, and each writes the foreign key
    // its back link holds: the new owner's id when it points to the owner.
    void oneToManySavesTheChildrenAfterTheOwner()
    {
        GraphDatabase database;
        auto owner = made<project>(0, QStringLiteral("new"));
        owner->m_entities = std::make_shared<EntityCollection>();
        for (const QString &name : {QStringLiteral("first"), QStringLiteral("second")}) {
            auto child = made<entity>(0, name);
            child->m_project = owner;
            owner->m_entities->insert(0, child);
        }
        // Writes the owner's row alone and stores the new id in the object. The children share the
        // owner through their back links, so they see that id when the relation step saves them.
        QVERIFY(!kz::dao::insert(*owner).isValid());
        Step step(owner.get());
        const QSqlError after = relationOf<project>("list_all_entities")->onAfterSave(step.params());
        QVERIFY2(!after.isValid(), qPrintable(after.text()));
        QCOMPARE(journal(), (QStringList{"insert project new", "insert entity first",
                                         "insert entity second"}));
        const QString id = QString::number(owner->m_id);
        QCOMPARE(database.rows("SELECT name, project_id FROM t_entity ORDER BY id"),
                 (QStringList{"first " + id, "second " + id}));
        // The id given by the insert is written back into the object held by the collection, so a
        // later save can treat it as stored.
        QVERIFY(owner->m_entities->getByPosition(1)->m_id > 0);
    }

    // A null collection means that the children were not loaded, not that there are none. Project
    // 1 is a sample project, and neither step may write anything or create a collection for it.
    void oneToManyWithoutCollectionSavesNothing()
    {
        GraphDatabase database;
        database.storeSample();
        auto owner = made<project>(1, QStringLiteral("demo"));
        Step step(owner.get());
        QVERIFY(!relationOf<project>("list_all_entities")->onAfterSave(step.params()).isValid());
        QVERIFY(!relationOf<project>("list_all_entities")->onBeforeSave(step.params()).isValid());
        QVERIFY(!owner->m_entities);
        QCOMPARE(journal(), QStringList());
    }

    // The switch that forces the owner's id into the children is off unless
    // set; on, a child's back link takes the owner's id without rewriting the
    // object it pointed to, which another owner may share.
    void forcingTheParentIdIsOffByDefault_data()
    {
        // The child sits in the collection of project 1 while its back link points to project 2,
        // so the stored project_id tells which of the two decided.
        QTest::addColumn<bool>("force");
        QTest::addColumn<long>("storedProject");
        QTest::newRow("off by default: the child keeps its back link") << false << 2L;
        QTest::newRow("switched on: the child takes the owner's id") << true << 1L;
    }

    void forcingTheParentIdIsOffByDefault()
    {
        QFETCH(bool, force);
        QFETCH(long, storedProject);
        // Checked before any scope is opened, so that the first row really tests the default.
        QVERIFY(!kz::KzSqlDatabase::getSingleton()->getForceParentIdToAllChildren());
        GraphDatabase database;
        database.storeSample();
        auto shared = made<project>(2, QStringLiteral("other"));
        auto owner = made<project>(1, QStringLiteral("demo"));
        auto child = made<entity>(0, QStringLiteral("moved"));
        child->m_project = shared;
        owner->m_entities = std::make_shared<EntityCollection>();
        owner->m_entities->insert(0, child);
        // Makes the scope optional: with a null pointer the switch stays untouched, otherwise it
        // stays on until the test returns.
        std::unique_ptr<ForceScope> scope(force ? new ForceScope : nullptr);
        Step step(owner.get());
        QVERIFY(!relationOf<project>("list_all_entities")->onAfterSave(step.params()).isValid());
        // With forcing on, the child's row gets project 1, but this object must keep its own id;
        // changing it would redirect every other entity that shares it.
        QCOMPARE(shared->m_id, 2L);
        QCOMPARE(database.rows("SELECT project_id FROM t_entity WHERE name = 'moved'"),
                 QStringList{QString::number(storedProject)});
    }

    // The link rows of a group after its save are those of its collection;
    // a collection never loaded (no collection at all) leaves them alone,
    // while an emptied one removes them.
    void manyToManyLinkRowsFollowTheCollection_data()
    {
        // Group 5 starts out linked to entities 10 and 12, as the last row shows. Saving {11, 10}
        // therefore drops 12, keeps 10 and adds 11; the query sorts by entity, so the list order
        // does not matter. An entity with id 0 is inserted first and linked by the id it receives,
        // 21.
        QTest::addColumn<QList<long>>("linked");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("collection replaces the links") << QList<long>{11, 10} << true
                                                       << QStringList{"5 10", "5 11"};
        QTest::newRow("new entity inserted, then linked by its id")
            << QList<long>{0} << true << QStringList{"5 21"};
        QTest::newRow("emptied collection removes the links")
            << QList<long>{} << true << QStringList{};
        QTest::newRow("never loaded: links kept") << QList<long>{} << false
                                                  << QStringList{"5 10", "5 12"};
    }

    void manyToManyLinkRowsFollowTheCollection()
    {
        QFETCH(QList<long>, linked);
        QFETCH(bool, loaded);
        QFETCH(QStringList, links);
        GraphDatabase database;
        database.storeSample();
        auto owner = made<group>(5, QStringLiteral("core"));
        if (loaded)
            owner->m_entities = std::make_shared<EntityCollection>();
        // A row that sets loaded to false must leave linked empty, because there is then no
        // collection to insert into.
        for (long id : linked)
            owner->m_entities->insert(id, made<entity>(id, QStringLiteral("linked")));
        Step step(owner.get());
        kz::JzSqlRelation *relation = relationOf<group>("list_entities");
        QVERIFY(!relation->onBeforeSave(step.params()).isValid());
        const QSqlError after = relation->onAfterSave(step.params());
        QVERIFY2(!after.isValid(), qPrintable(after.text()));
        QCOMPARE(database.rows("SELECT group_id, entity_id FROM t_group_entity "
                               "WHERE group_id = 5 ORDER BY entity_id"),
                 links);
        // Guards against link rows written under a wrong owner id, which the query for group 5
        // alone would miss.
        QCOMPARE(database.rows("SELECT COUNT(*) FROM t_group_entity WHERE group_id <> 5"),
                 QStringList{"0"});
    }

    // The new entity cannot be stored without its table, so the step has to return the error and
    // leave the links 10 and 12 as they were. Removing them for a collection that was not saved
    // would lose data.
    void manyToManyFailureKeepsTheLinks()
    {
        GraphDatabase database;
        database.storeSample();
        QVERIFY(database.exec(QStringLiteral("DROP TABLE t_entity")));
        auto owner = made<group>(5, QStringLiteral("core"));
        owner->m_entities = std::make_shared<EntityCollection>();
        owner->m_entities->insert(0, made<entity>(0, QStringLiteral("lost")));
        Step step(owner.get());
        QVERIFY(relationOf<group>("list_entities")->onAfterSave(step.params()).isValid());
        QCOMPARE(database.rows("SELECT entity_id FROM t_group_entity ORDER BY entity_id"),
                 (QStringList{"10", "12"}));
    }

    // A file that takes no more pages: a write of the session fails with
    // SQLITE_FULL and SQLite rolls the transaction back by itself. The link
    // rows written after it would commit one by one; they are refused, so
    // that the session leaves the file as it was.
    void manyToManyLinksAfterTheDatabaseEndedTheTransactionAreRefused()
    {
        GraphDatabase database;
        database.storeSample();
        QSqlQuery pages(database.connection());
        QVERIFY(pages.exec(QStringLiteral("PRAGMA page_count")) && pages.next());
        const int filled = pages.value(0).toInt();
        // Leaves room for two more pages. SQLite keeps this limit for the connection and not in
        // the file, so the session has to work on the same connection for its insert to fail.
        QVERIFY(pages.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(filled + 2)));
        pages.finish();
        auto owner = made<group>(5, QStringLiteral("core"));
        owner->m_entities = std::make_shared<EntityCollection>();
        owner->m_entities->insert(11, made<entity>(11, QStringLiteral("beta")));
        // insertIntoExtraTable is called on the concrete many-to-many type, so that the link rows
        // are tried alone, without saving the entities first. The cast gives null if another kind
        // of relation is registered under the key.
        auto *relation = dynamic_cast<kz::KzSqlRelation_ManyToMany<std::shared_ptr<EntityCollection>, group> *>(
            relationOf<group>("list_entities"));
        QVERIFY(relation);
        {
            kz::KzSession session;
            QSqlQuery full(*session.database());
            QVERIFY(full.prepare(QStringLiteral("INSERT INTO t_function (name) VALUES (?)")));
            // The text has 5 * 4096 = 20480 characters. With pages of 4096 bytes that takes about
            // five pages, more than the two that are left.
            full.addBindValue(QString(5 * 4096, QLatin1Char('x')));
            QVERIFY(!full.exec());
            // The query runs directly on the connection, so the session learns of the failure only
            // by being handed the error.
            session += full.lastError();
            Step step(owner.get());

            const QSqlError links = relation->insertIntoExtraTable(step.params());

            QVERIFY(links.isValid());
            // The text is checked because any SQL error would satisfy the line above; this one
            // shows that the write was refused since the transaction had already ended.
            QVERIFY2(links.databaseText().contains(QLatin1String("rolled back by the database")),
                     qPrintable(links.text()));
            // The block keeps the session's life short: it is closed, and reports failure, before
            // the link rows are read.
            QVERIFY(!session.close());
        }
        // Entity 11 from the collection is absent, so no link row was committed on its own.
        QCOMPARE(database.rows("SELECT group_id, entity_id FROM t_group_entity ORDER BY entity_id"),
                 (QStringList{"5 10", "5 12"}));
    }
};

TVL_TEST_CLASS(SaveRelationTest);

#include "save_relation_test.moc"
