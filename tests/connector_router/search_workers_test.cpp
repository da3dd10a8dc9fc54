#include "route_searches.h"
#include "search_workers.h"
#include "support/test_registry.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Avoid;

namespace {

// Obstacles on a grid with gaps, and searches between points in the gaps, some far apart.
ObstacleIndex gridObstacles()
{
    std::vector<Box> boxes;
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column)
            boxes.push_back({column * 100.0, row * 100.0, column * 100.0 + 70.0, row * 100.0 + 70.0});
    ObstacleIndex index;
    index.rebuild(boxes);
    return index;
}

std::vector<SearchRequest> requestsAcross(std::size_t count)
{
    std::vector<SearchRequest> requests;
    for (std::size_t at = 0; at < count; ++at) {
        const double offset = double(at % 8) * 100.0 + 85.0;
        requests.push_back({Point(-20.0, offset), Point(offset, 820.0 - double(at / 8) * 100.0), {}});
    }
    return requests;
}

// The searches taken by four threads, the odd ones after a search of their own.
std::vector<SearchResult> searchedBesideAnotherJob(SearchWorkers &workers, const ObstacleIndex &index,
                                                   const std::vector<SearchRequest> &requests,
                                                   RouteSearches &searches)
{
    constexpr std::size_t workerCount = 4;
    std::vector<OrthogonalSearch> own(workerCount);
    searches.begin(index, requests, workerCount);
    workers.run(workerCount, [&](std::size_t worker) {
        if (worker % 2 == 1)
            own[worker].findRoute(index, Point(-20.0, -20.0), Point(820.0, 820.0), {});
        searches.take(worker);
    });
    return searches.finish();
}

} // namespace

class SearchWorkersTest : public QObject {
    Q_OBJECT

private slots:
    // Searches shared among threads, from the smallest share on, give each request the
    // route a search of its own gives, run after run with the same threads, also when the
    // threads of another job take them, some after a job of their own.
    void sharedSearchesRouteAsSearchesAlone_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("besideAnotherJob");
        QTest::newRow("one search") << 1 << false;
        QTest::newRow("two searches") << 2 << false;
        QTest::newRow("three searches") << 3 << false;
        QTest::newRow("more searches than threads") << 40 << false;
        QTest::newRow("one search beside another job") << 1 << true;
        QTest::newRow("more searches than threads beside another job") << 40 << true;
    }
    void sharedSearchesRouteAsSearchesAlone()
    {
        QFETCH(int, count);
        QFETCH(bool, besideAnotherJob);
        const ObstacleIndex index = gridObstacles();
        const std::vector<SearchRequest> requests = requestsAcross(std::size_t(count));
        std::vector<PolyLine> alone;
        OrthogonalSearch search;
        for (const SearchRequest &request : requests)
            alone.push_back(search.findRoute(index, request.source, request.target, request.exempt).route);
        SearchWorkers workers;
        RouteSearches searches;
        for (int run = 0; run < 3; ++run) {
            const std::vector<SearchResult> results =
                besideAnotherJob ? searchedBesideAnotherJob(workers, index, requests, searches)
                                 : searches.run(workers, index, requests);
            QCOMPARE(results.size(), requests.size());
            for (std::size_t at = 0; at < results.size(); ++at)
                QVERIFY2(results[at].route.ps == alone[at].ps, qPrintable(QString("request %1").arg(at)));
        }
    }

    // Every run calls the calling thread's share and each helper at most once, and returns
    // only when the calls that started have returned, also when a helper's share is slow.
    void runWaitsForTheHelpersThatJoined_data()
    {
        QTest::addColumn<int>("workers");
        QTest::addColumn<bool>("slowHelper");
        QTest::newRow("the calling thread alone") << 1 << false;
        QTest::newRow("two workers") << 2 << false;
        QTest::newRow("eight workers") << 8 << false;
        QTest::newRow("two workers, the helper slow") << 2 << true;
    }
    void runWaitsForTheHelpersThatJoined()
    {
        QFETCH(int, workers);
        QFETCH(bool, slowHelper);
        SearchWorkers pool;
        for (int run = 0; run < 200; ++run) {
            std::vector<std::atomic<int>> calls(static_cast<std::size_t>(workers));
            std::atomic<int> finished{0};
            pool.run(std::size_t(workers), [&](std::size_t worker) {
                ++calls[worker];
                if (slowHelper && worker != 0 && run % 50 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++finished;
            });
            int started = 0;
            for (std::size_t worker = 0; worker < calls.size(); ++worker) {
                QVERIFY(calls[worker] <= 1);
                started += calls[worker];
            }
            QCOMPARE(calls[0].load(), 1);
            QCOMPARE(finished.load(), started);
        }
    }
};

TVL_TEST_CLASS(SearchWorkersTest);

#include "search_workers_test.moc"
