/*
 * Runs the recursive container save on small project graphs and compares the journal of writes,
 * the rows left in the tables and the returned error. One builder makes objects with id 0 for
 * inserts, the other uses ids of sample rows for updates. Most tests pass null for connection and
 * parameters, so the save has to begin its own transaction; the path test passes both and so plays
 * an outer save already under way. The GraphDatabase is set up before each save, since the save
 * and the row checks share its connection.
 */
#include "support/test_registry.h"
#include "core/mapping/relations/graph_fixtures.h"

#include "core/mapping/data_access_write/kz_dao_save_recursive_container.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/dao/kz_sql_relation_params.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlError>
#include <QTest>

using namespace graph_test;
using kz::dao::save_mode::e_save_mode;

namespace {

using ProjectList = QList<std::shared_ptr<project>>;

// A new project "p" with new entities "e1" (with a new property "a") and "e2",
// each pointing back to its owner.
std::shared_ptr<project> newGraph()
{
    auto owner = made<project>(0, QStringLiteral("p"));
    owner->m_entities = std::make_shared<EntityCollection>();
    for (const QString &name : {QStringLiteral("e1"), QStringLiteral("e2")}) {
        auto child = made<entity>(0, name);
        child->m_project = owner;
        // Both children go in under key 0, since neither has an id yet. The collection keeps both
        // in the order of insertion, which is why position 0 below is e1.
        owner->m_entities->insert(0, child);
    }
    auto first = owner->m_entities->getByPosition(0);
    first->m_properties = std::make_shared<PropertyCollection>();
    auto item = made<attribute>(0, QStringLiteral("a"));
    item->m_entity = first;
    first->m_properties->insert(0, item);
    return owner;
}

// Project 1 of the sample renamed "demo2", with its entity 10 renamed "alpha2".
std::shared_ptr<project> storedGraph()
{
    auto owner = made<project>(1, QStringLiteral("demo2"));
    owner->m_entities = std::make_shared<EntityCollection>();
    auto child = made<entity>(10, QStringLiteral("alpha2"));
    // The row's project_id is written from this back link, which gives the expected "alpha2 1".
    child->m_project = owner;
    owner->m_entities->insert(10, child);
    return owner;
}

} // namespace

// The recursive save of a container walks the graph below each object
// through its collections, in the save mode it was given.
class SaveRecursiveTest : public QObject
{
    Q_OBJECT

private slots:
    // Modes are plain numbers here and are cast to e_save_mode in the test. Mode 1 goes depth
    // first, so property a is written before entity e2; mode 2 finishes one level before the next,
    // so both entities come before a. The 3 in the entity rows is the id the new project gets
    // after the sample's projects.
    void modesWriteTheWholeGraph_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("graph");
        QTest::addColumn<QStringList>("written");
        QTest::addColumn<QStringList>("entities");
        const QStringList newRows{"e1 3", "e2 3"};
        QTest::newRow("insert or update: new graph inserted, children after owners")
            << 1 << "new"
            << QStringList{"insert project p", "insert entity e1", "insert property a",
                           "insert entity e2"}
            << newRows;
        QTest::newRow("insert or update: stored graph updated")
            << 1 << "stored" << QStringList{"update project demo2", "update entity alpha2"}
            << QStringList{"alpha2 1"};
        QTest::newRow("insert: one container insert, then the children")
            << 2 << "new"
            << QStringList{"insert project p", "insert entity e1", "insert entity e2",
                           "insert property a"}
            << newRows;
        QTest::newRow("update: one container update, then the children")
            << 3 << "stored" << QStringList{"update project demo2", "update entity alpha2"}
            << QStringList{"alpha2 1"};
        QTest::newRow("no mode: nothing written") << 0 << "new" << QStringList{} << QStringList{};
    }

    void modesWriteTheWholeGraph()
    {
        QFETCH(int, mode);
        QFETCH(QString, graph);
        QFETCH(QStringList, written);
        QFETCH(QStringList, entities);
        GraphDatabase database;
        database.storeSample();
        QVERIFY(database.exec(QStringLiteral("DELETE FROM t_entity WHERE id <> 10")));
        ProjectList projects{graph == QLatin1String("new") ? newGraph() : storedGraph()};
        const QSqlError error =
            kz::dao::detail::KzDao_Save_WithRelation_Recursive_Container<ProjectList>::save(
                projects, static_cast<e_save_mode>(mode), nullptr, nullptr);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(journal(), written);
        const QStringList stored =
            database.rows(QStringLiteral("SELECT name, project_id FROM t_entity ORDER BY id"));
        // Only entity 10 was left of the sample, and it sorts first. A stored graph updates that
        // row, so it counts; with a new graph it is an untouched leftover and is skipped, which
        // leaves e1 and e2, or nothing in mode 0.
        QCOMPARE(stored.mid(graph == QLatin1String("stored") ? 0 : 1), entities);
    }

    void emptyContainerTouchesNothing()
    {
        GraphDatabase database;
        ProjectList projects;
        // With the registered databases cleared, a save that asked for a connection would find
        // none set up. An empty list has to return without error before that point.
        kz::KzSqlDatabase::clearAllDatabases();
        QVERIFY(!kz::dao::detail::KzDao_Save_WithRelation_Recursive_Container<ProjectList>::save(
                     projects, kz::dao::save_mode::e_save_insert_or_update, nullptr, nullptr)
                     .isValid());
    }

    // An object already being saved on the path above is not saved again
    // below itself: in mode 1 not at all, in modes 2 and 3 its row is written
    // with the container but nothing below it.
    void objectOnThePathIsNotSavedAgain_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("insert or update") << 1 << QStringList{};
        QTest::newRow("insert") << 2 << QStringList{"insert project p"};
    }

    void objectOnThePathIsNotSavedAgain()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, written);
        GraphDatabase database;
        ProjectList projects{newGraph()};
        QSqlDatabase connection = database.connection();
        kz::KzSqlRelationParams path(0, 0, nullptr, nullptr, nullptr, nullptr);
        path.setDatabase(&connection);
        path.setRecursive(true);
        path.setSaveMode(static_cast<e_save_mode>(mode));
        // Marks the project by its address, as an outer save would while still working on it. The
        // entities are not marked, so their absence from the journal in mode 2 shows that the walk
        // stopped at the project.
        path.addSaved(projects.first().get());
        const QSqlError error =
            kz::dao::detail::KzDao_Save_WithRelation_Recursive_Container<ProjectList>::save(
                projects, static_cast<e_save_mode>(mode), &connection, &path);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(journal(), written);
        // The inner save must leave a mark it did not set, or the outer save could enter the same
        // object again.
        QVERIFY(path.isSaved(projects.first().get()));
    }

    // A failure anywhere below rolls back the whole save that began the
    // transaction.
    void failureBelowRollsBackTheWholeSave()
    {
        GraphDatabase database;
        QVERIFY(database.exec(QStringLiteral("DROP TABLE t_property")));
        // Project p and entity e1 are written before property a meets the dropped table. No sample
        // is stored, so counts of 0 mean that both rows were taken back.
        ProjectList projects{newGraph()};
        const QSqlError error =
            kz::dao::detail::KzDao_Save_WithRelation_Recursive_Container<ProjectList>::save(
                projects, kz::dao::save_mode::e_save_insert_or_update, nullptr, nullptr);
        QVERIFY(error.isValid());
        QCOMPARE(database.rows(QStringLiteral("SELECT COUNT(*) FROM t_project")),
                 QStringList{"0"});
        QCOMPARE(database.rows(QStringLiteral("SELECT COUNT(*) FROM t_entity")),
                 QStringList{"0"});
    }
};

// A Q_OBJECT class in a .cpp file needs its moc output included after the full class definition,
// hence the include at the end.
TVL_TEST_CLASS(SaveRecursiveTest);

#include "save_recursive_test.moc"
