/*
 * Checks the SQL built for a shelf, whose two relations point to the same book class, first as
 * text and then by running it on a temporary SQLite file. Without a relation tree the builders
 * emit just the foreign-key columns; with one, resolved from relation names, they add the joins.
 * Tests that run statements open a SqliteScope before calling fillShelves, which creates and fills
 * the tables on that connection.
 */
#include "support/test_registry.h"
#include "core/mapping/statements/statement_fixtures.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace statement_test;

namespace {

// Looks the names up among shelf's registered members. A failed name shows both in ok and as a
// null tree, so test one of them before using the tree.
std::shared_ptr<kz::KzSqlRelationLinked> shelfTree(const QStringList &names, bool &ok)
{
    return kz::KzSqlRelationLinked::getHierarchy(descriptorOf<shelf>()->getDataMemberX(), names,
                                                 ok);
}

// The tree is dereferenced unchecked, so the names must resolve; the callers pass "*". It is
// declared before the builder and so outlives it, which keeps the pointer given to buildSql valid.
template <template <class> class Family>
QString relationStatement(const QStringList &names)
{
    bool ok = false;
    const auto tree = shelfTree(names, ok);
    auto builder = newBuilder<Family, shelf>();
    builder->setHashRelation(tree->getHashRelation());
    return builder->buildSql({}, tree.get()).getSqlQuery();
}

// Two books and two shelves; the second shelf has an author and no editor.
bool fillShelves(const SqliteScope &sqlite)
{
    const QSqlDatabase database = sqlite.database();
    book first{1, QStringLiteral("first"), 1};
    book second{2, QStringLiteral("second"), 2};
    // createAndInsert starts with CREATE TABLE, which fails when the table exists, so the second
    // book goes in as plain SQL. Its values follow the column order id, title, pages.
    if (!createAndInsert(database, first)
        || !sqlite.exec(QStringLiteral("INSERT INTO \"t_book\" VALUES (2, 'second', 2)")))
        return false;
    // Author 1 and editor 2 are different books, so a mix-up of the two foreign keys shows in the
    // results.
    shelf full{1, QStringLiteral("full"), std::make_shared<book>(first),
               std::make_shared<book>(second)};
    shelf half{2, QStringLiteral("half"), std::make_shared<book>(second), nullptr};
    if (!createAndInsert(database, full))
        return false;
    // t_shelf now exists, so the second shelf repeats just the insert half of createAndInsert.
    auto insert = newBuilder<kz::KzSqlQueryBuilder_Insert, shelf>();
    QSqlQuery query(database);
    query.prepare(insert->buildSql({}, nullptr).getSqlQuery());
    kz::JzSqlQueryBuilder::resolveInput_Insert(&half, query, *insert);
    return query.exec();
}

} // namespace

// Statements with relations: the lazy foreign-key columns, the joined tables
// with their aliases, and the relation names they are made from.
class StatementRelationTest : public QObject
{
    Q_OBJECT

private slots:
    void relationNamesResolveAgainstTheRegistry_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("resolves");
        QTest::addColumn<long>("relations");
        QTest::newRow("one relation") << QStringList{"author_id"} << true << 1L;
        QTest::newRow("every relation") << QStringList{"*"} << true << 2L;
        // Spaces around a name are dropped and a repeat adds nothing, so the two entries count as
        // one relation.
        QTest::newRow("repeated name") << QStringList{"author_id", " author_id "} << true << 1L;
        // book has no relations, so the wildcard below author_id adds none and still resolves.
        QTest::newRow("related class has none below") << QStringList{"author_id->*"} << true << 1L;
        QTest::newRow("member that is no relation") << QStringList{"name"} << false << 0L;
        QTest::newRow("unknown name") << QStringList{"nope"} << false << 0L;
        QTest::newRow("unknown name after a good one")
            << QStringList{"author_id", "nope"} << false << 0L;
        QTest::newRow("unknown name below") << QStringList{"author_id->title"} << false << 0L;
        QTest::newRow("empty name") << QStringList{""} << false << 0L;
        QTest::newRow("keyword") << QStringList{"\"author_id\"; DROP TABLE \"t_shelf\""} << false << 0L;
    }

    void relationNamesResolveAgainstTheRegistry()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, resolves);
        QFETCH(long, relations);
        // Starts as the opposite of the expected value, so the comparison fails if the lookup
        // leaves ok untouched.
        bool ok = !resolves;
        const auto tree = shelfTree(names, ok);
        QCOMPARE(ok, resolves);
        QCOMPARE(tree != nullptr, resolves);
        if (tree)
            QCOMPARE(tree->getRelationCount(), relations);
    }

    void ownTableStatementsCarryTheForeignKeys_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fetch all")
            << "FetchAll"
            << "SELECT \"t_shelf\".\"id\", \"t_shelf\".\"name\", \"t_shelf\".\"author_id\", \"t_shelf\".\"editor_id\" FROM \"t_shelf\"";
        QTest::newRow("insert") << "Insert"
                                << "INSERT INTO \"t_shelf\" (\"id\", \"name\", \"author_id\", \"editor_id\") VALUES "
                                   "(:id, :name, :author_id, :editor_id)";
        // The id is the row's key: it appears in WHERE and stays out of SET.
        QTest::newRow("update")
            << "Update"
            << "UPDATE \"t_shelf\" SET \"name\" = :name, \"author_id\" = :author_id, \"editor_id\" = :editor_id "
               "WHERE \"id\" = :id";
        QTest::newRow("create table")
            << "CreateTable"
            << "CREATE TABLE \"t_shelf\" (\"id\" INTEGER PRIMARY KEY AUTOINCREMENT, \"name\" TEXT, "
               "\"author_id\" INTEGER, \"editor_id\" INTEGER)";
    }

    void ownTableStatementsCarryTheForeignKeys()
    {
        QFETCH(QString, family);
        QFETCH(QString, expected);
        QCOMPARE(familyOf<shelf>(family)()->buildSql({}, nullptr).getSqlQuery(), expected);
    }

    void foreignKeysRoundTripThroughTheRowReader()
    {
        SqliteScope sqlite;
        QVERIFY(fillShelves(sqlite));
        auto fetch = newBuilder<kz::KzSqlQueryBuilder_FetchAll, shelf>();
        QSqlQuery query(sqlite.database());
        QVERIFY(query.exec(fetch->buildSql({}, nullptr).getSqlQuery()));
        QVERIFY(query.next());
        shelf read;
        // The statement selects foreign keys but no book columns, so the ids are all that can be
        // compared on the related objects.
        kz::dao::detail::KzSqlQueryHelper_FetchAll<shelf>::resolveOutput(read, query, *fetch, {});
        QCOMPARE(read.m_name, QStringLiteral("full"));
        QVERIFY(read.m_author && read.m_editor);
        QCOMPARE(read.m_author->m_id, 1L);
        QCOMPARE(read.m_editor->m_id, 2L);
    }

    void joinedTablesTakeAliasesAndRun()
    {
        // Both relations join t_book. The first keeps the plain name; the second needs the alias
        // t_book_2, or its columns could not be told from the author's.
        const QString joins =
            QStringLiteral(" FROM \"t_shelf\" LEFT OUTER JOIN \"t_book\" ON \"t_book\".\"id\" = \"t_shelf\".\"author_id\""
                           " LEFT OUTER JOIN \"t_book\" AS \"t_book_2\" ON \"t_book_2\".\"id\" = \"t_shelf\".\"editor_id\"");
        const QString fetchAll = relationStatement<kz::KzSqlQueryBuilder_FetchAll_WithRelation>(
            {QStringLiteral("*")});
        QCOMPARE(fetchAll,
                 QStringLiteral("SELECT \"t_shelf\".\"id\", \"t_shelf\".\"name\", \"t_shelf\".\"author_id\", \"t_book\".\"id\", "
                                "\"t_book\".\"title\", \"t_shelf\".\"editor_id\", \"t_book_2\".\"id\", \"t_book_2\".\"title\"")
                     + joins);
        const QString byId = relationStatement<kz::KzSqlQueryBuilder_FetchById_WithRelation>(
            {QStringLiteral("*")});
        QCOMPARE(byId, fetchAll + QStringLiteral(" WHERE \"t_shelf\".\"id\" = :id"));
        const QString count = relationStatement<kz::KzSqlQueryBuilder_Count_WithRelation>(
            {QStringLiteral("*")});
        QCOMPARE(count, QStringLiteral("SELECT COUNT(DISTINCT \"t_shelf\".\"id\")") + joins);

        SqliteScope sqlite;
        QVERIFY(fillShelves(sqlite));
        QSqlQuery rows(sqlite.database());
        // The row checks below depend on shelf 1 coming first, so the order is fixed.
        QVERIFY(rows.exec(fetchAll + QStringLiteral(" ORDER BY \"t_shelf\".\"id\"")));
        QVERIFY(rows.next());
        // By position: 0 id, 1 name, 2 author_id, 3 and 4 the author's id and title, 5 editor_id,
        // 6 and 7 the editor's id and title.
        QCOMPARE(rows.record().count(), 8);
        QCOMPARE(rows.value(4).toString(), QStringLiteral("first"));
        QCOMPARE(rows.value(7).toString(), QStringLiteral("second"));
        QVERIFY(rows.next());
        // Shelf 2 has no editor; the outer join keeps its row and fills the editor's columns with
        // NULL.
        QVERIFY(rows.value(6).isNull());

        QSqlQuery one(sqlite.database());
        QVERIFY(one.prepare(byId));
        one.bindValue(QStringLiteral(":id"), 2);
        QVERIFY(one.exec() && one.next());
        QCOMPARE(one.value(1).toString(), QStringLiteral("half"));
        QVERIFY(!one.next());

        QSqlQuery counted(sqlite.database());
        QVERIFY(counted.exec(count) && counted.next());
        QCOMPARE(counted.value(0).toLongLong(), 2);
    }
};

TVL_TEST_CLASS(StatementRelationTest);

#include "statement_relation_test.moc"
