/*
 * Checks when SQL text is generated and when it is taken from a cache that outlives the single
 * builder. A test first builds a statement, then changes the table name in the class descriptor
 * and builds again with a new builder: the old name in the text means that it was cached, the new
 * name that it was generated. The first build must come before the renaming, or the changed name
 * would itself be cached. TableNameScope puts the name back at the end of its scope.
 */
#include "support/test_registry.h"
#include "core/mapping/statements/statement_fixtures.h"

#include "kzeron/dao/jz_dao_helper.h"

#include <QTest>

using namespace statement_test;

// The statement cache: a statement is generated once per key; explicit column
// lists are never cached; a user query with joins always has it generated.
// A renamed table shows whether a statement was generated again.
class StatementCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void generatorRunsOncePerKey_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family :
             {"FetchAll", "FetchById", "Exist", "Count", "Count_WithRelation",
              "FetchAll_WithRelation", "FetchById_WithRelation", "Insert", "Update", "DeleteAll",
              "DeleteById", "CreateTable"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }

    void generatorRunsOncePerKey()
    {
        QFETCH(QString, family);
        const QString first = familyOf<ledger>(family)()->buildSql({}, nullptr).getSqlQuery();
        // Makes sure the statement was generated under the real name; otherwise the comparison
        // after the renaming would prove nothing.
        QVERIFY(first.contains(QStringLiteral("t_ledger")));
        const TableNameScope renamed(descriptorOf<ledger>(), QStringLiteral("t_renamed"));
        QCOMPARE(familyOf<ledger>(family)()->buildSql({}, nullptr).getSqlQuery(), first);
    }

    void explicitColumnListsAreNeverCached_data()
    {
        QTest::addColumn<QString>("family");
        QTest::newRow("fetch all") << "FetchAll";
        QTest::newRow("fetch by id") << "FetchById";
        QTest::newRow("update") << "Update";
    }

    // The list with topic alone is built first on purpose. Had it been stored under the family's
    // key, the request for all columns would get a statement without year.
    void explicitColumnListsAreNeverCached()
    {
        QFETCH(QString, family);
        const QList<QString> topic{QStringLiteral("topic")};
        const QString listed = familyOf<journal>(family)()->buildSql(topic, nullptr).getSqlQuery();
        QVERIFY(!listed.contains(QStringLiteral("year")));
        const QString all = familyOf<journal>(family)()->buildSql({}, nullptr).getSqlQuery();
        QVERIFY2(all.contains(QStringLiteral("year")), qPrintable(all));

        const TableNameScope renamed(descriptorOf<journal>(), QStringLiteral("t_renamed"));
        QVERIFY(familyOf<journal>(family)()
                    ->buildSql(topic, nullptr)
                    .getSqlQuery()
                    .contains(QStringLiteral("t_renamed")));
        // Building the listed statement under the new name must not have replaced the cached one
        // either.
        QCOMPARE(familyOf<journal>(family)()->buildSql({}, nullptr).getSqlQuery(), all);
    }

    void joinHashForcesARebuild()
    {
        // The helper's init works on a database, so one has to be set up, although no statement is
        // run.
        SqliteScope sqlite;
        const QString cached = statementOf<kz::KzSqlQueryBuilder_FetchAll, ledger>();
        kz::KzSqlQuery joined;
        joined.setJoinQueryHash(QStringLiteral("joined"));
        {
            const TableNameScope renamed(descriptorOf<ledger>(), QStringLiteral("t_renamed"));
            kz::dao::detail::JzDao_Helper helper(new kz::KzSqlQueryBuilder_FetchAll<ledger>(),
                                                 &joined);
            helper.init(nullptr, QStringLiteral("fetch all"));
            QVERIFY(helper.isValid());
            QVERIFY(helper.builder().buildSql({}, nullptr).getSqlQuery().contains(
                QStringLiteral("t_renamed")));
            // The rebuilt text with the new name must not have reached the entry used by plain
            // queries.
            QCOMPARE((statementOf<kz::KzSqlQueryBuilder_FetchAll, ledger>()), cached);
        }
        // Built again, not taken from what the same key held.
        kz::dao::detail::JzDao_Helper helper(new kz::KzSqlQueryBuilder_FetchAll<ledger>(), &joined);
        // The table has its real name again while the join hash is the same as before. Text kept
        // from the first helper would still say t_renamed, so equality with the plain statement
        // proves a second generation.
        helper.init(nullptr, QStringLiteral("fetch all"));
        QCOMPARE(helper.builder().buildSql({}, nullptr).getSqlQuery(), cached);
    }

    // Author and editor both point to book, so the table is joined twice and the second join needs
    // its own alias, t_book_2. Callers need these aliases along with the SQL, so a cache hit has
    // to fill them into the new builder too.
    void relationHashSeparatesKeysAndAliasesComeBackWithTheStatement()
    {
        bool ok = false;
        const auto authors = kz::KzSqlRelationLinked::getHierarchy(
            descriptorOf<shelf>()->getDataMemberX(), {QStringLiteral("author_id")}, ok);
        QVERIFY(ok);
        const auto both = kz::KzSqlRelationLinked::getHierarchy(
            descriptorOf<shelf>()->getDataMemberX(),
            {QStringLiteral("author_id"), QStringLiteral("editor_id")}, ok);
        QVERIFY(ok);
        QVERIFY(authors->getHashRelation() != both->getHashRelation());

        auto build = [](const std::shared_ptr<kz::KzSqlRelationLinked> &tree) {
            auto builder = newBuilder<kz::KzSqlQueryBuilder_FetchAll_WithRelation, shelf>();
            // Set before buildSql, because the hash is part of the key the statement is looked up
            // by. Without it the two trees would share one entry.
            builder->setHashRelation(tree->getHashRelation());
            builder->buildSql({}, tree.get());
            return std::pair{builder->getSqlQuery(), builder->getSqlAlias()};
        };
        const auto [authorsSql, authorsAlias] = build(authors);
        const auto [bothSql, bothAlias] = build(both);
        QVERIFY(authorsSql != bothSql);
        QCOMPARE(bothAlias, (QStringList{"t_shelf", "t_book", "t_book_2"}));

        // Renames the joined class, not the shelf, so a fresh build would differ in both the joins
        // and the aliases.
        const TableNameScope renamed(descriptorOf<book>(), QStringLiteral("t_renamed"));
        const auto [cachedSql, cachedAlias] = build(both);
        QCOMPARE(cachedSql, bothSql);
        QCOMPARE(cachedAlias, bothAlias);
    }
};

TVL_TEST_CLASS(StatementCacheTest);

#include "statement_cache_test.moc"
