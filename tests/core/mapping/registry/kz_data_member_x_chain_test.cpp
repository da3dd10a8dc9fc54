/*
 * Checks that the first request for a derived class's registry fills its base's registry first, so
 * that the derived registration can already count the inherited members and collide with them.
 */
#include "support/test_registry.h"

#include "core/mapping/registry/registry_fixtures.h"

#include <QTest>

using namespace registry_test;

class RegistryChainTest : public QObject
{
    Q_OBJECT

private slots:
    // Nothing of the chain exists before this test.
    void firstUseOfTheLeafFillsTheBaseRegistryFirst()
    {
        QVERIFY(kz::KzSingleton<kz::KzDataMemberX<chain_root>>::isSingletonNull());
        QVERIFY(kz::KzSingleton<kz::KzDataMemberX<chain_leaf>>::isSingletonNull());

        kz::KzDataMemberX<chain_leaf> *leaf = registryOf<chain_leaf>();

        QCOMPARE(chainLog(),
                 QStringList({"chain_root", "chain_leaf sees 2 members", "code refused"}));
        // extra is the leaf's one own member; the strategy count adds id and code from chain_root,
        // giving 1 + 2 = 3, with own members first.
        QCOMPARE(leaf->count(), 1L);
        QCOMPARE(leaf->count_WithDaoStrategy(), 3L);
        QCOMPARE(leaf->get_WithDaoStrategy(0L)->getKey(), QStringLiteral("extra"));
        QCOMPARE(leaf->getId_WithDaoStrategy(), registryOf<chain_root>()->getId());
        QCOMPARE(leaf->getSingletonKey(),
                 QStringLiteral("kz::KzDataMemberX_registry_test.chain_leaf"));
    }
};

TVL_TEST_CLASS(RegistryChainTest);

#include "kz_data_member_x_chain_test.moc"
