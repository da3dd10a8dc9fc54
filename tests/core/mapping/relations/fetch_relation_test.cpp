/*
 * Fetches objects together with their relations from a temporary SQLite file and compares what
 * comes back with the sample graph. Each slot makes a GraphDatabase first, because its constructor
 * gives the default connection a fresh file with the tables, then stores the sample rows and
 * fetches. Results are turned into string lists (describe, entityNames, propertyNames,
 * hooksNotOnce), so a single comparison covers ids, order, merging and missing children. The hook
 * counters on the objects show whether an object was read once, twice or not at all.
 */
#include "support/debug_capture.h"
#include "support/test_registry.h"
#include "core/mapping/relations/graph_fixtures.h"

#include "core/mapping/data_access_read/kz_dao_fetch_all_relation.h"
#include "core/mapping/data_access_read/kz_dao_fetch_by_id_relation.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlError>
#include <QTest>

#include <functional>

using namespace graph_test;
using namespace kz::dao::detail;

namespace {

using EntityList = QList<std::shared_ptr<entity>>;

// Counts the statements the operations run while it lives (each operation
// traces the one statement it ran).
class StatementCount
{
public:
    // m_capture is built before this body runs and destroyed after the destructor's body, so the
    // capture is in place for as long as tracing is on.
    StatementCount() { kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(true); }
    // Tracing is one switch on the singleton and is set to false here, not to its earlier value,
    // so two counters must not overlap.
    ~StatementCount() { kz::KzSqlDatabase::getSingleton()->setTraceSqlQuery(false); }

    // The count rests on the message prefix: it equals the number of statements only while an
    // operation prints that prefix once for each.
    int statements() const { return m_capture.count(QStringLiteral("[Kzeron] ")); }

private:
    tvltest::DebugCapture m_capture;
};

// The column carries its table name because the joined tables have an id column too, and a bare
// "id" would be ambiguous.
kz::KzSqlQuery projectQuery(long id)
{
    kz::KzSqlQuery query(QStringLiteral("WHERE t_project.id = :id"));
    // QVariant has no constructor for long, so passing the id directly would be an ambiguous call;
    // fromValue stores it as it is.
    query.bind(QStringLiteral(":id"), QVariant::fromValue(id));
    return query;
}

// A null collection gives an empty list, the same as a collection without elements, so callers
// that must tell them apart check m_properties themselves.
QStringList propertyNames(const entity &owner)
{
    QStringList names;
    for (long i = 0; owner.m_properties && i < owner.m_properties->count(); ++i)
        names.append(owner.m_properties->getByPosition(i)->m_name);
    return names;
}

// Gives one string per entity in iteration order: alpha with three properties reads
// "alpha:a1,a2,a3", and an entity without properties keeps its colon, as in "beta:".
template <class C>
QStringList entityNames(const C &entities)
{
    QStringList names;
    for (const auto &element : entities) {
        // The choice has to be made at compile time: a list element is the pointer itself, while a
        // collection element is a pair whose second part is the pointer, so neither branch
        // compiles for the other type.
        if constexpr (std::is_same_v<C, EntityList>)
            names.append(element->m_name + QLatin1Char(':') + propertyNames(*element).join(','));
        else
            names.append(element.second->m_name + QLatin1Char(':')
                         + propertyNames(*element.second).join(','));
    }
    return names;
}

using Operation = std::function<QSqlError(const QStringList &)>;

} // namespace

// Objects read with their relations: joined rows become one graph, the rows
// that repeat an object are merged into it, and no object is built twice.
class FetchRelationTest : public QObject
{
    Q_OBJECT

private slots:
    void projectGraphLoadsInOneStatement_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("expected");
        // The expected text comes from the graph built in memory, so this data function needs no
        // database.
        const QStringList sample = describe(*sampleProject());
        QTest::newRow("project paths, merging the rows of each entity")
            << projectPaths() << sample;
        QTest::newRow("every relation two levels down") << QStringList{"*->*"} << sample;
        // With one level, the children's own relations are not followed: alpha still shows
        // project=1 and key=101 from its foreign key columns, but no property lines appear and the
        // groups list no entities.
        QTest::newRow("every relation of the project, others by foreign key only")
            << QStringList{"*"}
            << QStringList{"project 1 demo", "  entity 10 alpha project=1 key=101",
                           "  entity 11 beta project=1 key=-", "  entity 12 gamma project=1 key=-",
                           "  group 5 core project=1 entities=", "  group 6 spare project=1 entities="};
    }

    void projectGraphLoadsInOneStatement()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, expected);
        // Declared before the loaded project and so destroyed after it: the destructor can then
        // cut the back links of children that the project has let go of.
        GraphDatabase database;
        database.storeSample();
        project loaded;
        loaded.m_id = 1;
        const kz::KzSqlQuery query = projectQuery(1);
        // Starts after the tables are made and the sample is stored, so that only the fetch falls
        // into the count.
        StatementCount count;
        const QSqlError error =
            KzDao_FetchAll_WithRelation_Generic<project>::fetchAll(paths, query, loaded, nullptr);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(count.statements(), 1);
        QCOMPARE(describe(loaded), expected);
        // Alpha has three properties and so comes back in several joined rows; its hooks must
        // still read 1/1, as must those of the other objects walked.
        QCOMPARE(hooksNotOnce(loaded), QStringList());
    }

    void unknownRelationFailsBeforeAnyStatement_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("operation");
        // Four operations with three bad path lists each make twelve rows; the strings are also
        // what the test compares to pick the call.
        const QStringList operations = {"one object", "fetch all", "by id", "by id of a list"};
        for (const QString &operation : operations) {
            // newRow copies its tag, so the temporary buffer behind qPrintable may go at the end
            // of the statement.
            QTest::newRow(qPrintable(operation + ": unknown name"))
                << QStringList{"nope"} << operation;
            QTest::newRow(qPrintable(operation + ": unknown name below a known one"))
                << QStringList{"list_all_entities->nope"} << operation;
            // "name" is a plain column of the project. The valid path before it shows that the
            // whole list is checked before anything runs.
            QTest::newRow(qPrintable(operation + ": member that is no relation, after a good path"))
                << QStringList{"list_groups", "name"} << operation;
        }
    }

    void unknownRelationFailsBeforeAnyStatement()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, operation);
        GraphDatabase database;
        database.storeSample();
        auto loaded = std::make_shared<project>();
        loaded->m_id = 1;
        // The list holds the same object as `loaded`, so the checks at the end also cover the
        // by-id read of a list.
        QList<std::shared_ptr<project>> list{loaded};
        const kz::KzSqlQuery query;
        QSqlError error;
        StatementCount count;
        if (operation == QLatin1String("one object"))
            error = KzDao_FetchAll_WithRelation_Generic<project>::fetchAll(paths, query, *loaded,
                                                                           nullptr);
        else if (operation == QLatin1String("fetch all"))
            error = KzDao_FetchAll_WithRelation_Container<QList<std::shared_ptr<project>>>::fetchAll(
                paths, query, list, nullptr);
        else if (operation == QLatin1String("by id"))
            error = KzDao_FetchById_WithRelation_Generic<project>::fetchById(paths, *loaded,
                                                                             nullptr);
        else
            error = KzDao_FetchById_WithRelation_Container<QList<std::shared_ptr<project>>>::
                fetchById(paths, list, nullptr);
        QVERIFY(error.isValid());
        QVERIFY2(error.text().contains(QStringLiteral("Invalid relation")), qPrintable(error.text()));
        QCOMPARE(count.statements(), 0);
        // Reading the row would have raised this counter and set the name to "demo"; zero and an
        // empty name show that the object was left alone.
        QCOMPARE(loaded->m_beforeFetch, 0);
        QVERIFY(loaded->m_name.isEmpty());
    }

    // The rows of each entity, one per property, make one element in the
    // order of the first rows; an entity without properties stays.
    void fetchAllMergesTheRowsOfEachObject_data()
    {
        QTest::addColumn<bool>("keyed");
        QTest::newRow("into a list") << false;
        QTest::newRow("into a keyed collection") << true;
    }

    void fetchAllMergesTheRowsOfEachObject()
    {
        QFETCH(bool, keyed);
        GraphDatabase database;
        database.storeSample();
        // Both sort keys run downwards, against the id order, so a result sorted by key instead of
        // by row would not match. The condition leaves out delta, which belongs to project 2.
        const kz::KzSqlQuery query(
            QStringLiteral("WHERE t_entity.project_id = 1 "
                           "ORDER BY t_entity.name DESC, t_property.position DESC"));
        const QStringList paths{QStringLiteral("list_properties")};
        const QStringList expected{"gamma:g2,g1", "beta:", "alpha:a3,a2,a1"};
        QSqlError error;
        if (keyed) {
            EntityCollection entities;
            // An element already in the collection, under a key no row has; the fetch must replace
            // the content, not add to it.
            entities.insert(99, std::make_shared<entity>());
            error = KzDao_FetchAll_WithRelation_Container<EntityCollection>::fetchAll(
                paths, query, entities, nullptr);
            QCOMPARE(entityNames(entities), expected);
            // Position 0 holds gamma, the first row, under its own id 12: keys come from the
            // identifier, positions from the row order.
            QCOMPARE(entities.getKeyByPosition(0), 12L);
            QVERIFY(!entities.contains(99));
        } else {
            EntityList entities;
            error = KzDao_FetchAll_WithRelation_Container<EntityList>::fetchAll(paths, query,
                                                                               entities, nullptr);
            QCOMPARE(entityNames(entities), expected);
            for (const auto &element : entities) {
                // The counters sit on the entity, so alpha, merged from three property rows, must
                // still show 1 and 1.
                QCOMPARE(element->m_beforeFetch, 1);
                QCOMPARE(element->m_afterFetch, 1);
            }
        }
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
    }

    // An entity's functions cannot be read (their class maps no entity
    // column): that relation selects nothing, and the properties joined after
    // it still read their own columns.
    void relationThatCannotBeReadLeavesTheLaterColumns()
    {
        GraphDatabase database;
        database.storeSample();
        entity alpha;
        // The functions are named before the properties, so columns wrongly counted for them would
        // shift those read for the properties.
        alpha.m_id = 10;
        const QSqlError error = KzDao_FetchById_WithRelation_Generic<entity>::fetchById(
            {QStringLiteral("list_functions"), QStringLiteral("list_properties")}, alpha, nullptr);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(propertyNames(alpha), (QStringList{"a1", "a2", "a3"}));
        // The relation stays a null pointer; no empty collection is made for it.
        QVERIFY(!alpha.m_functions);
        QCOMPARE(alpha.m_name, QStringLiteral("alpha"));
        QCOMPARE(alpha.m_properties->getByKey(102)->m_position, 3);
    }

    // Reading objects again by id replaces what their relations held: no
    // child is listed twice, and a child gone from the file is gone.
    void fetchByIdAgainReadsTheRelationsAfresh_data()
    {
        QTest::addColumn<bool>("container");
        QTest::newRow("one object") << false;
        QTest::newRow("a list") << true;
    }

    void fetchByIdAgainReadsTheRelationsAfresh()
    {
        QFETCH(bool, container);
        GraphDatabase database;
        database.storeSample();
        auto alpha = std::make_shared<entity>();
        alpha->m_id = 10;
        auto gamma = std::make_shared<entity>();
        gamma->m_id = 12;
        // The null element in the middle must be passed over, and gamma behind it must still be
        // read.
        EntityList entities{alpha, nullptr, gamma};
        const QStringList paths{QStringLiteral("list_properties")};
        auto fetch = [&] {
            if (container)
                return KzDao_FetchById_WithRelation_Container<EntityList>::fetchById(paths,
                                                                                     entities,
                                                                                     nullptr);
            // One object at a time takes two calls; the second runs only if the first succeeded,
            // so the first error is the one returned.
            const QSqlError first =
                KzDao_FetchById_WithRelation_Generic<entity>::fetchById(paths, *alpha, nullptr);
            return first.isValid() ? first
                                   : KzDao_FetchById_WithRelation_Generic<entity>::fetchById(
                                         paths, *gamma, nullptr);
        };
        QVERIFY(!fetch().isValid());
        // Removes a1 behind the back of the loaded objects; the second fetch has to drop it from
        // alpha's collection.
        QVERIFY(database.exec(QStringLiteral("DELETE FROM t_property WHERE id = 100")));
        const QSqlError error = fetch();
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(propertyNames(*alpha), (QStringList{"a2", "a3"}));
        QCOMPARE(propertyNames(*gamma), (QStringList{"g1", "g2"}));
        // One run per fetch, not per row: alpha has three property rows the first time and two the
        // second, yet the counter reads 2, not 5.
        QCOMPARE(alpha->m_beforeFetch, 2);
        QCOMPARE(alpha->m_afterFetch, 2);
    }

    // A related object that other owners share keeps its id: reading an
    // owner whose row names another object gives that owner a new one.
    void sharedRelatedObjectKeepsItsId_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("joined related object") << QStringList{"project_id"};
        QTest::newRow("foreign key only") << QStringList{"list_properties"};
    }

    void sharedRelatedObjectKeepsItsId()
    {
        QFETCH(QStringList, paths);
        GraphDatabase database;
        database.storeSample();
        auto shared = std::make_shared<project>();
        shared->m_id = 1;
        shared->m_name = QStringLiteral("demo");
        entity delta;
        delta.m_id = 20;
        // Entity 20 is stored with project 2, so the row disagrees with the project held here.
        // Writing the row's id into the shared object would change alpha's project as well.
        delta.m_project = shared;
        entity alpha;
        alpha.m_project = shared;
        const QSqlError error =
            KzDao_FetchById_WithRelation_Generic<entity>::fetchById(paths, delta, nullptr);
        QVERIFY2(!error.isValid(), qPrintable(error.text()));
        QCOMPARE(shared->m_id, 1L);
        QCOMPARE(shared->m_name, QStringLiteral("demo"));
        // Delta must get another object, whether the project's columns were joined or just its
        // foreign key was read.
        QVERIFY(delta.m_project && delta.m_project != shared);
        QCOMPARE(delta.m_project->m_id, 2L);
        QCOMPARE(alpha.m_project, shared);
    }

    // A hook that fails stops the reading with its error; the elements read
    // before stay and the failing one is dropped.
    void failingHookStopsTheFetch()
    {
        GraphDatabase database;
        database.storeSample();
        // Has to follow the GraphDatabase, whose constructor clears the failing target. Property
        // 103 is g1, the first one of gamma.
        failAfterFetch(QStringLiteral("property"), 103);
        EntityList entities;
        // Ordering by id puts alpha and beta before gamma, where the hook fails; delta, id 20,
        // would come after it.
        const kz::KzSqlQuery query(QStringLiteral("ORDER BY t_entity.id"));
        const QSqlError error = KzDao_FetchAll_WithRelation_Container<EntityList>::fetchAll(
            {QStringLiteral("list_properties")}, query, entities, nullptr);
        QVERIFY(error.isValid());
        QVERIFY2(error.text().contains(QStringLiteral("refused by the hook")),
                 qPrintable(error.text()));
        QCOMPARE(entityNames(entities), (QStringList{"alpha:a1,a2,a3", "beta:"}));
    }
};

TVL_TEST_CLASS(FetchRelationTest);

#include "fetch_relation_test.moc"
