// Singletons while an application object exists: creation and deletion are
// serialised by the per-type mutex.
#include "support/test_registry.h"
#include "core/mapping/test_singletons.h"

#include <QTest>

#include <thread>

using namespace singleton_test;

// Every test takes its own number N: each Observed<N> is a distinct type, so counts left by one
// test cannot upset the exact counts another expects.
class KzSingletonTest : public QObject
{
    Q_OBJECT

private slots:
    void twoThreadsCreateOneInstance()
    {
        using S = Observed<1>;
        // The delay holds the first construction open long enough for the second thread to ask
        // while it is still running.
        S::constructionDelayMs = 100;
        S *first = nullptr;
        S *second = nullptr;
        std::thread a([&] { first = S::getSingleton(); });
        std::thread b([&] { second = S::getSingleton(); });
        a.join();
        b.join();
        QVERIFY(first != nullptr);
        QCOMPARE(first, second);
        QCOMPARE(S::constructed.load(), 1);
        QCOMPARE(S::getSingleton(), first);
        QCOMPARE(S::constructed.load(), 1);
    }

    void creationWaitsForTheTypesMutex()
    {
        using S = Observed<2>;
        S::mutex().lock();
        std::atomic<bool> done{false};
        std::thread requester([&] {
            S::getSingleton();
            done = true;
        });
        QTest::qWait(150);
        QVERIFY(!done);
        QVERIFY(S::isSingletonNull());
        // The unlock has to come before the join, because the requester is blocked on this mutex
        // and would never finish.
        S::mutex().unlock();
        requester.join();
        QVERIFY(done);
        QVERIFY(!S::isSingletonNull());
    }

    void deletionWaitsForACreationUnderWay()
    {
        using S = Observed<3>;
        S::constructionDelayMs = 150;
        std::thread creator([] { S::getSingleton(); });
        // On a busy machine the thread may take long to start: a deletion
        // before the creation would find nothing to delete.
        QTRY_VERIFY_WITH_TIMEOUT(S::constructing.load(), 120000);
        // The creator is inside the constructor here, so the deletion has to wait for it. One
        // destruction shows that it found the finished instance and not a null pointer.
        S::deleteSingleton();
        creator.join();
        QCOMPARE(S::constructed.load(), 1);
        QCOMPARE(S::destroyed.load(), 1);
        QVERIFY(S::isSingletonNull());
        // A successful tryLock takes the mutex, hence the unlock after it.
        QVERIFY(S::mutex().tryLock());
        S::mutex().unlock();
    }

    void throwingConstructorLeavesTheMutexFree()
    {
        using S = Observed<4>;
        S::failNextConstruction = true;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, S::getSingleton());
        QVERIFY(S::isSingletonNull());
        QVERIFY(S::mutex().tryLock());
        S::mutex().unlock();
        QVERIFY(S::getSingleton() != nullptr);
        // Two attempts but a count of 1: the constructor that threw is not counted.
        QCOMPARE(S::constructed.load(), 1);
    }
};

TVL_TEST_CLASS(KzSingletonTest);

#include "kz_singleton_test.moc"
