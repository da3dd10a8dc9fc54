// Singletons before any application object exists: no lock is taken.
#include "support/test_registry.h"
#include "core/mapping/test_singletons.h"

#include <QCoreApplication>
#include <QTest>

#include <stdexcept>

using namespace singleton_test;

// Each test uses its own Tag, hence its own instance and its own static counters, so the counts
// start at 0 whatever order the tests run in.
class KzSingletonWithoutApplicationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(QCoreApplication::instance() == nullptr); }

    void firstRequestCreatesLaterRequestsReuse()
    {
        using S = Observed<11>;
        // Asked twice, because the question itself must not create the instance; the count of 0
        // below confirms it.
        QVERIFY(S::isSingletonNull());
        QVERIFY(S::isSingletonNull());
        QCOMPARE(S::constructed.load(), 0);
        S *first = S::getSingleton();
        QVERIFY(first != nullptr);
        QVERIFY(!S::isSingletonNull());
        QCOMPARE(S::getSingleton(), first);
        QCOMPARE(S::constructed.load(), 1);
        QCOMPARE(first->getSingletonKey(), QStringLiteral("singleton_test::observed"));
    }

    void noLockIsTakenWhileAnotherHolderHasTheMutex()
    {
        using S = Observed<12>;
        // The mutex is held by this same thread. If getSingleton or deleteSingleton tried to lock
        // it, the test would hang instead of failing.
        S::mutex().lock();
        S *created = S::getSingleton();
        S::deleteSingleton();
        S::mutex().unlock();
        // The object is already deleted here, so the pointer may be compared with null but not
        // followed.
        QVERIFY(created != nullptr);
        QCOMPARE(S::constructed.load(), 1);
        QCOMPARE(S::destroyed.load(), 1);
    }

    void throwingConstructorStoresNothingAndNextRequestRetries()
    {
        using S = Observed<13>;
        // The constructor swaps the flag back to false before it throws, so only the first request
        // fails and the second one succeeds.
        S::failNextConstruction = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, S::getSingleton());
        QVERIFY(S::isSingletonNull());
        QCOMPARE(S::constructed.load(), 0);
        QVERIFY(S::getSingleton() != nullptr);
        QCOMPARE(S::constructed.load(), 1);
    }

    void deleteThenRecreate()
    {
        using S = Observed<14>;
        // Deleting before anything was created does nothing, and neither does the second delete in
        // a row below.
        S::deleteSingleton();
        QCOMPARE(S::destroyed.load(), 0);

        S::getSingleton();
        S::deleteSingleton();
        QVERIFY(S::isSingletonNull());
        QCOMPARE(S::destroyed.load(), 1);
        S::deleteSingleton();
        QCOMPARE(S::destroyed.load(), 1);

        S *second = S::getSingleton();
        QVERIFY(second != nullptr);
        // The count proves the new construction; comparing addresses would not, as the allocator
        // may hand out the same one again.
        QCOMPARE(S::constructed.load(), 2);
    }

    void deleteInstanceThroughTheSingletonBase()
    {
        using S = Observed<15>;
        kz::JzSingleton *base = S::getSingleton();
        base->deleteInstance();
        QVERIFY(S::isSingletonNull());
        QCOMPARE(S::destroyed.load(), 1);
    }
};

TVL_TEST_CLASS(KzSingletonWithoutApplicationTest);

#include "kz_singleton_noapp_test.moc"
