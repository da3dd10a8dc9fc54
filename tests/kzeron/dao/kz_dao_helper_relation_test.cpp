/*
 * Checks how a data-access helper turns a list of relation names into a tree of linked relations.
 * Each row builds a helper over a fixed SELECT, starts it, hands it the names, then compares the
 * returned result, the cartesian flag, the tree and the relation hash held by the builder. A list
 * that cannot be resolved must leave neither tree nor hash entries behind.
 */
#include "support/test_registry.h"
#include "kzeron/dao/dao_fixtures.h"

#include "core/mapping/data_access/kz_dao_helper.h"
#include "kzeron/dao/kz_sql_relation_linked.h"

#include <QTest>

using namespace dao_test;

class KzDaoHelperRelationTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private slots:
    void init() { useFreshNoteTable(m_dir); }

    void relationNamesMakeTheTree_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("resolved");
        QTest::addColumn<long>("relations");
        QTest::addColumn<bool>("cartesian");
        QTest::newRow("one relation") << QStringList{"parent_id"} << true << 1L << false;
        QTest::newRow("every relation") << QStringList{"*"} << true << 2L << true;
        // The flag is false for parent_id alone and true for child_count alone, so "*" expects
        // true as soon as one relation of the tree repeats rows.
        QTest::newRow("repeating relation") << QStringList{"child_count"} << true << 1L << true;
        // A list is all or nothing: {"parent_id", "grand_parent"} must give no tree, not a tree of
        // the one valid relation, and the next row asks the same with the bad name in front.
        QTest::newRow("unknown name last") << QStringList{"parent_id", "grand_parent"} << false << 0L << false;
        QTest::newRow("unknown name first") << QStringList{"owner", "parent_id"} << false << 0L << false;
        QTest::newRow("member without relation") << QStringList{"name"} << false << 0L << false;
        QTest::newRow("SQL in a name") << QStringList{"parent_id; DROP TABLE t_folder"} << false << 0L << false;
    }

    void relationNamesMakeTheTree()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, resolved);
        QFETCH(long, relations);
        QFETCH(bool, cartesian);
        kz::dao::detail::KzDao_Helper<folder> helper(
            new FixedBuilder<folder>(QStringLiteral("SELECT id FROM t_folder")), nullptr);
        helper.init(nullptr, QStringLiteral("fetch all with relation"));
        QCOMPARE(helper.updateSqlRelationX(names), resolved);
        QCOMPARE(helper.getCartesianProduct(), cartesian);
        kz::KzSqlRelationLinked *tree = helper.getSqlRelationLinked();
        QCOMPARE(tree != nullptr, resolved);
        if (!tree) {
            QVERIFY(helper.builder().getHashRelation().isEmpty());
            return;
        }
        QCOMPARE(tree->getRelationCount(), relations);
        // The builder and the tree must hold the same relations, as both describe one statement.
        QCOMPARE(helper.builder().getHashRelation(), tree->getHashRelation());
    }
};

TVL_TEST_CLASS(KzDaoHelperRelationTest);

#include "kz_dao_helper_relation_test.moc"
