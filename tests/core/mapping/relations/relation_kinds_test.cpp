/*
 * Checks the relation kinds at three depths: the constants a relation answers, the SELECT text
 * built when relations are requested by name, and the objects an eager reader makes of one result
 * row. Names become a relation tree, which a query builder turns into joins. The reader tests need
 * no stored rows: they select literals, step onto the row, wrap query, builder and owner in the
 * relation parameters, and then inspect the owner and the column offset left behind. Statement
 * text and readers have to agree on the column order.
 */
#include "support/test_registry.h"
#include "core/mapping/relations/graph_fixtures.h"

#include "core/mapping/relations/kz_sql_relations.h"
#include "core/mapping/statements/kz_sql_query_builders.h"
#include "kzeron/dao/kz_sql_relation_linked.h"
#include "kzeron/dao/kz_sql_relation_params.h"

#include <QSqlQuery>
#include <QTest>

using namespace graph_test;

namespace {

// The statement of a fetch with the relations named, on T.
template <template <class> class Family, class T>
QString statementWith(const QStringList &names)
{
    bool ok = false;
    const auto tree = kz::KzSqlRelationLinked::getHierarchy(
        kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getDataMemberX(), names, ok);
    // The order matters: the builder is initialised, then told the requested relations, and only
    // then asked for SQL. It receives the tree as a raw pointer, so the local has to stay alive
    // until the text has been returned.
    Family<T> builder;
    builder.init();
    builder.setHashRelation(tree->getHashRelation());
    return builder.buildSql({}, tree.get()).getSqlQuery();
}

} // namespace

// What each relation kind answers and writes, and how its eager reader turns
// one row into related objects.
class RelationKindsTest : public QObject
{
    Q_OBJECT

private slots:
    void kindsAnswerTheirConstants_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("cartesian");
        QTest::addColumn<QString>("extraTable");
        QTest::newRow("many-to-one") << "entity.project_id" << "relation many-to-one" << false
                                     << QString();
        QTest::newRow("one-to-many") << "project.list_all_entities" << "relation one-to-many"
                                     << true << QString();
        // Only the many-to-many keeps its links outside both tables, so it alone answers a CREATE
        // TABLE, with one column for each side. Both to-many kinds report a cartesian product,
        // since one owner row repeats for each related row.
        QTest::newRow("many-to-many")
            << "group.list_entities" << "relation many-to-many" << true
            << "CREATE TABLE \"t_group_entity\" (\"group_id\" INTEGER, \"entity_id\" INTEGER)";
    }

    void kindsAnswerTheirConstants()
    {
        QFETCH(QString, kind);
        QFETCH(QString, description);
        QFETCH(bool, cartesian);
        QFETCH(QString, extraTable);
        kz::JzSqlRelation *relation =
            kind == QLatin1String("entity.project_id") ? relationOf<entity>("project_id")
            : kind == QLatin1String("project.list_all_entities")
                ? relationOf<project>("list_all_entities")
                : relationOf<group>("list_entities");
        QCOMPARE(relation->getDescription(), description);
        QCOMPARE(relation->getCartesianProduct(), cartesian);
        QCOMPARE(relation->createExtraTable(), extraTable);
        // Does not depend on the data row, so it is repeated unchanged for each kind.
        QCOMPARE(relationOf<entity>("property_id")->getIsSameDataOwner(), 0);
    }

    // The eager groups: the many-to-one's foreign key on the owner, then the
    // related id; the child's id, then its foreign key; a link table joined
    // between the owner and the related table. A relation that cannot be read
    // (the functions, whose class maps no entity column) writes nothing.
    void statementsJoinTheRequestedRelations_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("expected");
        // Requesting project_id moves that column behind property_id, directly before the id of
        // t_project, because the many-to-one reader takes foreign key and related id as
        // neighbours. The t_property columns likewise follow the one-to-many reader's order: id,
        // entity_id, name, position. list_functions is requested first yet adds neither a column
        // nor a join.
        QTest::newRow("many-to-one and one-to-many by id")
            << "entity by id" << QStringList{"list_functions", "project_id", "list_properties"}
            << "SELECT \"t_entity\".\"id\", \"t_entity\".\"name\", \"t_entity\".\"property_id\", \"t_entity\".\"project_id\", "
               "\"t_project\".\"id\", \"t_project\".\"name\", \"t_property\".\"id\", \"t_property\".\"entity_id\", \"t_property\".\"name\", "
               "\"t_property\".\"position\" FROM \"t_entity\" LEFT OUTER JOIN \"t_project\" ON \"t_project\".\"id\" = "
               "\"t_entity\".\"project_id\" LEFT OUTER JOIN \"t_property\" ON \"t_property\".\"entity_id\" = "
               "\"t_entity\".\"id\" WHERE \"t_entity\".\"id\" = :id";
        // project_id of the group was not requested, so it stays among the group's own columns.
        // Both joins are outer joins, which keeps a group without entities in the result.
        QTest::newRow("many-to-many, foreign keys of the linked class")
            << "group" << QStringList{"list_entities"}
            << "SELECT \"t_group\".\"id\", \"t_group\".\"name\", \"t_group\".\"project_id\", \"t_entity\".\"id\", \"t_entity\".\"name\", "
               "\"t_entity\".\"project_id\", \"t_entity\".\"property_id\" FROM \"t_group\" LEFT OUTER JOIN "
               "\"t_group_entity\" AS \"t_group_entity_1\" ON \"t_group_entity_1\".\"group_id\" = \"t_group\".\"id\" "
               "LEFT OUTER JOIN \"t_entity\" ON \"t_entity\".\"id\" = \"t_group_entity_1\".\"entity_id\"";
        // With nothing readable requested, the result is the plain fetch, and project_id keeps its
        // place before property_id.
        QTest::newRow("a relation that cannot be read")
            << "entity" << QStringList{"list_functions"}
            << "SELECT \"t_entity\".\"id\", \"t_entity\".\"name\", \"t_entity\".\"project_id\", \"t_entity\".\"property_id\" "
               "FROM \"t_entity\"";
    }

    void statementsJoinTheRequestedRelations()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, names);
        QFETCH(QString, expected);
        QString sql;
        if (form == QLatin1String("entity by id"))
            sql = statementWith<kz::KzSqlQueryBuilder_FetchById_WithRelation, entity>(names);
        else if (form == QLatin1String("group"))
            sql = statementWith<kz::KzSqlQueryBuilder_FetchAll_WithRelation, group>(names);
        else
            sql = statementWith<kz::KzSqlQueryBuilder_FetchAll_WithRelation, entity>(names);
        QCOMPARE(sql, expected);
        // Matching text alone would not show that the statement is usable, so the database also
        // has to accept it. Preparing is enough for that: nothing is executed and :id stays
        // unbound.
        GraphDatabase database;
        QSqlQuery query(database.connection());
        QVERIFY2(query.prepare(sql), qPrintable(query.lastError().text()));
    }

    // One row "foreign key, related id, name" read by the many-to-one eager
    // reader into an owner that already holds a project.
    void manyToOneReaderTurnsARowIntoTheRelatedObject_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("returned");
        QTest::addColumn<QString>("held");
        QTest::newRow("no related object: the held one stays") << "NULL, NULL, NULL" << false
                                                              << "7 kept";
        // The held project 7 is replaced by one that carries only id 2, hence the empty name after
        // "2 ". Nothing is returned, as there was no related row to read.
        QTest::newRow("foreign key without related row: an object of that id")
            << "2, NULL, NULL" << false << "2 ";
        QTest::newRow("related row: a new object, the shared one untouched")
            << "2, 2, 'other'" << true << "2 other";
        QTest::newRow("related row of the held id: the held object refilled")
            << "7, 7, 'seven'" << true << "7 seven";
    }

    void manyToOneReaderTurnsARowIntoTheRelatedObject()
    {
        QFETCH(QString, row);
        QFETCH(bool, returned);
        QFETCH(QString, held);
        GraphDatabase database;
        QSqlQuery query(database.connection());
        // The literals 1 and 99 frame the three relation columns, so the row under test fills
        // columns 1 to 3. A reader that starts too early or reads too far would pick up one of
        // them.
        QVERIFY(query.exec(QStringLiteral("SELECT 1, ") + row + QStringLiteral(", 99")));
        QVERIFY(query.next());
        // Held by the test as well as by the owner, so a change made through the owner's pointer
        // would be visible here.
        auto shared = std::make_shared<project>();
        shared->m_id = 7;
        shared->m_name = QStringLiteral("kept");
        entity owner;
        owner.m_project = shared;
        kz::KzSqlQueryBuilder_FetchAll<entity> builder;
        builder.init();
        kz::KzSqlRelationParams params(1, 1, nullptr, &builder, &query, &owner);
        void *read = relationOf<entity>("project_id")->eagerFetch_ResolveOutput(params);
        QCOMPARE(read != nullptr, returned);
        // Start 1 plus three columns gives 4, the position of the 99. The offset has to advance
        // even when the columns are NULL, or the next relation would read from the wrong place.
        QCOMPARE(params.offset(), 4L);
        QCOMPARE(QString::number(owner.m_project->m_id) + QLatin1Char(' ') + owner.m_project->m_name,
                 held);
        // Only the id is compared, because the last data row refills this very object and so
        // changes its name.
        QCOMPARE(shared->m_id, 7L);
        if (read)
            QCOMPARE(read, static_cast<void *>(owner.m_project.get()));
    }

    // One row "child id, foreign key, name, position" read by the
    // one-to-many eager reader; a key-less row carries the members only.
    void oneToManyReaderAppendsOneChildPerRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("keyless");
        QTest::addColumn<QString>("children");
        QTest::addColumn<long>("offset");
        QTest::newRow("owner without children: no collection")
            << "NULL, NULL, NULL, NULL" << false << "-" << 4L;
        // The id 5 alone does not make a child: without a foreign key nothing is appended, yet all
        // four columns count as consumed.
        QTest::newRow("child without foreign key") << "5, NULL, 'p', 1" << false << "-" << 4L;
        QTest::newRow("child appended under its id") << "5, 10, 'p', 3" << false << "5:p:3:10"
                                                     << 4L;
        QTest::newRow("text id 0 is a valid key") << "'0', 10, 'zero', 1" << false
                                                  << "0:zero:1:10" << 4L;
        // Only name and position are selected. Column 0 serves twice, as the key 7 and as the name
        // "7", then 2 is the position. No foreign key was read, so the child has no entity, shown
        // as -1, and the offset stops at 2.
        QTest::newRow("key-less row: members only, key from the id reader")
            << "7, 2" << true << "7:7:2:-1" << 2L;
    }

    void oneToManyReaderAppendsOneChildPerRow()
    {
        QFETCH(QString, row);
        QFETCH(bool, keyless);
        QFETCH(QString, children);
        QFETCH(long, offset);
        GraphDatabase database;
        QSqlQuery query(database.connection());
        QVERIFY(query.exec(QStringLiteral("SELECT ") + row));
        QVERIFY(query.next());
        entity owner;
        owner.m_id = 10;
        kz::KzSqlQueryBuilder_FetchAll<entity> builder;
        builder.init();
        kz::KzSqlRelationParams params(2, 0, nullptr, &builder, &query, &owner);
        // Has to be set before the read, since it decides whether the reader expects the id and
        // foreign key columns.
        params.setKeyless(keyless);
        relationOf<entity>("list_properties")->eagerFetch_ResolveOutput(params);
        QCOMPARE(params.offset(), offset);
        QString found = QStringLiteral("-");
        // A missing collection leaves the "-", which tells "none was created" apart from an empty
        // one: an empty collection would fail the count of 1.
        if (owner.m_properties) {
            QCOMPARE(owner.m_properties->count(), 1L);
            const auto child = owner.m_properties->getByPosition(0);
            // Key, name, position and the id of the child's entity, so "5:p:3:10" is child 5 named
            // p at position 3 under entity 10.
            found = QStringLiteral("%1:%2:%3:%4")
                        .arg(owner.m_properties->getKeyByPosition(0))
                        .arg(child->m_name)
                        .arg(child->m_position)
                        .arg(child->m_entity ? child->m_entity->m_id : -1);
        }
        QCOMPARE(found, children);
    }
};

TVL_TEST_CLASS(RelationKindsTest);

#include "relation_kinds_test.moc"
