/*
 * Runs the strategy-aware lookups on employee's registry under pairs of strategies, one for
 * employee and one for its base person, and compares the answers as "key@class" labels. A
 * StrategyScope applies the pair for a single row and puts the former values back, on which the
 * position test after it relies. Calls through the core pointer and the matching _Helper calls
 * must give identical results.
 */
#include "support/test_registry.h"

#include "core/mapping/registry/registry_fixtures.h"

#include <QTest>

using namespace registry_test;

namespace {

// "key@class" of a member of employee's chain; empty for none.
QString label(const kz::JzDataMember *member)
{
    if (!member)
        return QString();
    // Kept for a member of any other registry, so a stray one shows up as "?" in the compared list
    // instead of passing for a known owner.
    QString owner = QStringLiteral("?");
    if (member->getParent() == registryOf<employee>())
        owner = QStringLiteral("employee");
    else if (member->getParent() == registryOf<person>())
        owner = QStringLiteral("person");
    return member->getKey() + QLatin1Char('@') + owner;
}

// The keys that exist come in list order, own members before the base's, so that the answers can
// be compared with the found column directly. ID differs from id by case alone and must not be
// found.
const QStringList probeKeys = {"salary", "hired", "title", "id", "name", "ID", "missing"};

} // namespace

// Employee declares salary, hired and title; its base person declares the
// identifier id, then name; person's base is the core's root of QObject.
class RegistryLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void lookupsFollowTheStrategy_data()
    {
        QTest::addColumn<int>("strategy");
        QTest::addColumn<int>("baseStrategy");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QString>("identifier");
        QTest::addColumn<QStringList>("found");

        const QStringList own = {"salary@employee", "hired@employee", "title@employee"};
        const QStringList base = {"id@person", "name@person"};
        QTest::newRow("2 over 2: own members, then the base's")
            << 2 << 2 << own + base << "id@person" << own + base;
        QTest::newRow("2 over 1: the base lists its own members")
            << 2 << 1 << own + base << "id@person" << own + base;
        QTest::newRow("2 over 3: the base lists nothing") << 2 << 3 << own << QString() << own;
        QTest::newRow("1 over 1: own members, then the base's identifier")
            << 1 << 1 << own + QStringList{"id@person"} << "id@person"
            << own + QStringList{"id@person"};
        QTest::newRow("1 over 0: the base's own identifier")
            << 1 << 0 << own + QStringList{"id@person"} << "id@person"
            << own + QStringList{"id@person"};
        QTest::newRow("1 over 3: no identifier on the chain") << 1 << 3 << own << QString() << own;
        // Strategy 0 passes the question to the base when the base has 0 too; over 2, in the next
        // row, employee answers with its own members alone.
        QTest::newRow("0 over 0: the base answers alone") << 0 << 0 << base << "id@person" << base;
        QTest::newRow("0 over 2: own members alone, no identifier")
            << 0 << 2 << own << QString() << own;
        QTest::newRow("3: nothing") << 3 << 2 << QStringList() << QString() << QStringList();
        // The cast in StrategyScope lets a negative value through as a strategy; nothing is listed
        // or found for it.
        QTest::newRow("-1: nothing") << -1 << 2 << QStringList() << QString() << QStringList();
    }

    void lookupsFollowTheStrategy()
    {
        QFETCH(int, strategy);
        QFETCH(int, baseStrategy);
        QFETCH(QStringList, members);
        QFETCH(QString, identifier);
        QFETCH(QStringList, found);

        kz::KzDataMemberX<employee> *registry = registryOf<employee>();
        const kz::JzDataMemberX *asCore = registry;
        StrategyScope scope(kz::KzSingleton<kz::KzClass<employee>>::getSingleton(), strategy,
                            kz::KzSingleton<kz::KzClass<person>>::getSingleton(), baseStrategy);

        QCOMPARE(asCore->count_WithDaoStrategy(), long(members.size()));
        QCOMPARE(registry->count_WithDaoStrategy_Helper(), long(members.size()));
        QStringList listed;
        for (long position = 0; position < asCore->count_WithDaoStrategy(); ++position) {
            listed.append(label(asCore->get_WithDaoStrategy(position)));
            QCOMPARE(registry->get_WithDaoStrategy_Helper(position),
                     asCore->get_WithDaoStrategy(position));
        }
        QCOMPARE(listed, members);
        // The first position past the end gives null: with 2 over 2 there are 3 + 2 = 5 members at
        // 0 to 4, and 5 is asked.
        QCOMPARE(asCore->get_WithDaoStrategy(long(members.size())), nullptr);
        QCOMPARE(asCore->get_WithDaoStrategy(-1L), nullptr);

        QCOMPARE(label(asCore->getId_WithDaoStrategy()), identifier);
        QCOMPARE(registry->getId_WithDaoStrategy_Helper(), asCore->getId_WithDaoStrategy());

        QStringList answered;
        for (const QString &key : probeKeys) {
            const bool exists = asCore->exist_WithDaoStrategy(key);
            kz::JzDataMember *member = asCore->get_WithDaoStrategy(key);
            QCOMPARE(exists, member != nullptr);
            QCOMPARE(registry->exist_WithDaoStrategy_Helper(key), exists);
            QCOMPARE(registry->get_WithDaoStrategy_Helper(key), member);
            if (member) {
                QCOMPARE(member->getKey(), key);
                answered.append(label(member));
            }
        }
        QCOMPARE(answered, found);
    }

    void strategyTwoHandsOuterPositionsToTheBase()
    {
        kz::KzDataMemberX<employee> *registry = registryOf<employee>();
        kz::KzDataMemberX<person> *base = registryOf<person>();
        // The own count is subtracted before the base is asked: with 3 members in employee, 3
        // becomes 0 and 4 becomes 1. A negative position is expected to go the same way, -1
        // becoming -4, so the base has to cope with it as well.
        QCOMPARE(registry->get_WithDaoStrategy(3L), base->get_WithDaoStrategy(0L));
        QCOMPARE(registry->get_WithDaoStrategy(4L), base->get_WithDaoStrategy(1L));
        QCOMPARE(registry->get_WithDaoStrategy(-1L), base->get_WithDaoStrategy(-4L));
    }

    void baseRegistryIsTheDeclaredBasesSingleton()
    {
        QCOMPARE(kz::KzDataMemberX<employee>::getBaseClass_Helper(), registryOf<person>());
        // The two sides are compared as core pointers, because QCOMPARE needs one common type.
        QCOMPARE(static_cast<kz::JzDataMemberX *>(kz::KzDataMemberX<person>::getBaseClass_Helper()),
                 static_cast<kz::JzDataMemberX *>(
                     kz::KzSingleton<kz::KzDataMemberX<QObject>>::getSingleton()));
    }
};

TVL_TEST_CLASS(RegistryLookupTest);

#include "kz_data_member_x_lookup_test.moc"
