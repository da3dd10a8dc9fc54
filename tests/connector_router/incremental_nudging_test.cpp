/*
 * Checks that a nudging which keeps state between calls gives the same routes as one that starts
 * afresh. The diagram class holds boxes and links and changes them by a seeded pseudo-random
 * sequence. After a batch of edits, its comparison rebuilds the obstacle index, searches the live
 * links' routes again and passes the same routes to both nudgings. The test owns the stateful
 * nudging and must hand the same one to successive comparisons, since its memory of the previous
 * call is what is being tested. A second test counts the groups spread afresh to show that the
 * memory is really used.
 */
#include "route_checks.h"
#include "route_nudging.h"
#include "route_searches.h"
#include "support/test_registry.h"

#include <QtTest>

using namespace Avoid;
using routetest::Bounds;

namespace {

// Boxes and links edited at random, searched afresh after every edit and nudged both by one
// RouteNudging that keeps its last nudging and from scratch. Ends keep their place in their
// box as a share of its width and height.
class NudgedDiagram {
public:
    // The seed feeds both the generated diagram and the later edits, so a failing row repeats with
    // the same boxes, links and edits.
    NudgedDiagram(std::size_t boxCount, unsigned seed) : m_state(seed)
    {
        const routetest::GeneratedDiagram diagram = routetest::generatedDiagram(boxCount, seed);
        for (const Bounds &bounds : diagram.boxes)
            m_boxes.push_back({bounds, true});
        for (const auto &[from, to] : diagram.links)
            addLink(from, to);
    }

    // One random edit; most keep the number of links, which a changed number of routes
    // would nudge from scratch.
    void edit()
    {
        // Of the twelve equally weighted draws, four move a box a little, two move a link's end,
        // and the other six kinds of edit get one draw apiece.
        switch (next(12)) {
        case 0:
            addBox(double(next(2400)), double(next(1600)));
            break;
        case 1:
            removeBox(liveBox());
            break;
        case 2:
            addLink(liveBox(), liveBox());
            break;
        case 3:
            removeLink();
            break;
        case 4:
        case 5:
            moveEnd();
            break;
        case 6:
            resizeBox(liveBox());
            break;
        case 7:
            moveBox(liveBox(), double(next(2400)), double(next(1600)));
            break;
        default:
            moveBoxNear(liveBox());
            break;
        }
    }

    void addBox(double left, double top)
    {
        m_boxes.push_back({{left, top, left + 100 + next(100), top + 50 + next(80)}, true});
    }

    std::size_t boxCount() const { return m_boxes.size(); }

    void removeBox(std::size_t box)
    {
        // With fewer than three live boxes nothing is removed, so at least two remain. The search
        // for a live box in liveBox() would not end if none were left.
        if (std::count_if(m_boxes.begin(), m_boxes.end(), [](const DiagramBox &each) { return each.live; }) < 3)
            return;
        // The box is only marked, not erased, because links and callers refer to boxes by their
        // position in the vector.
        m_boxes[box].live = false;
        for (Link &link : m_links)
            link.live = link.live && link.from != box && link.to != box;
    }

    void moveBox(std::size_t box, double left, double top)
    {
        Bounds &bounds = m_boxes[box].bounds;
        // The braced values are computed before the assignment, so the old sides still give the
        // size: a box from 10 to 110 moved to left 50 gets the right side 50 + 110 - 10 = 150.
        bounds = {left, top, left + bounds.right - bounds.left, top + bounds.bottom - bounds.top};
    }

    void moveBoxBy(std::size_t box, double dx, double dy)
    {
        moveBox(box, m_boxes[box].bounds.left + dx, m_boxes[box].bounds.top + dy);
    }

    void moveBoxNear(std::size_t box)
    {
        moveBoxBy(box, double(next(161)) - 80.0, double(next(121)) - 60.0);
    }

    // Searches every link's route over the live boxes and nudges the routes both ways; true
    // when the two agree point for point.
    bool nudgedAlike(RouteNudging &nudging, const NudgingSettings &settings)
    {
        std::vector<Box> obstacles;
        for (const DiagramBox &box : m_boxes)
            if (box.live)
                obstacles.push_back({box.bounds.left, box.bounds.top, box.bounds.right, box.bounds.bottom});
        ObstacleIndex index;
        index.rebuild(obstacles);
        std::vector<SearchRequest> requests;
        for (const Link &link : m_links) {
            if (!link.live)
                continue;
            const Point source = pointIn(m_boxes[link.from].bounds, link.sourceShare);
            const Point target = pointIn(m_boxes[link.to].bounds, link.targetShare);
            // These numbers are positions in the index, not in m_boxes: dead boxes were left out
            // when the obstacles were gathered. A box holding both ends is listed once.
            std::vector<std::size_t> exempt = index.obstaclesContaining(source);
            for (std::size_t obstacle : index.obstaclesContaining(target))
                if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
                    exempt.push_back(obstacle);
            requests.push_back({source, target, exempt});
        }
        const std::vector<SearchResult> results = m_searches.run(m_workers, index, requests);
        std::vector<NudgingRoute> routes;
        // The routes point into results and requests, so neither vector may change or go away
        // until both nudgings are done.
        for (std::size_t at = 0; at < results.size(); ++at)
            routes.push_back({&results[at].route, &requests[at].exempt});
        // This call also replaces what the nudging remembers, so a comparison is a step in its
        // history and not a mere check.
        const std::vector<PolyLine> incremental = nudging.nudged(routes, index, settings);
        const std::vector<PolyLine> fromScratch = nudgedRoutes(routes, index, settings);
        for (std::size_t at = 0; at < routes.size(); ++at)
            if (incremental[at].ps != fromScratch[at].ps)
                return false;
        return true;
    }

private:
    struct DiagramBox {
        Bounds bounds;
        bool live;
    };
    struct Link {
        std::size_t from;
        std::size_t to;
        Point sourceShare;
        Point targetShare;
        bool live;
    };

    unsigned next(unsigned range)
    {
        // Unsigned overflow wraps by definition and is part of the generator. The result comes
        // from the higher bits, as the low bits of such a sequence repeat after short periods. A
        // range of zero would divide by zero.
        m_state = m_state * 1103515245u + 12345u;
        return (m_state >> 16) % range;
    }

    // Shares run from 0.1 to 0.9 in steps of 0.01, which keeps an end off the sides of its box.
    Point share() { return Point(0.1 + 0.01 * next(81), 0.1 + 0.01 * next(81)); }

    static Point pointIn(const Bounds &box, const Point &share)
    {
        // For a box from 200 to 300 across, a share of 0.25 gives x = 225. After a move or resize
        // the same share gives the end's new place.
        return Point(box.left + (box.right - box.left) * share.x, box.top + (box.bottom - box.top) * share.y);
    }

    std::size_t liveBox()
    {
        std::size_t box = next(unsigned(m_boxes.size()));
        while (!m_boxes[box].live)
            box = (box + 1) % m_boxes.size();
        return box;
    }

    void resizeBox(std::size_t box)
    {
        Bounds &bounds = m_boxes[box].bounds;
        bounds.right = bounds.left + 60 + next(200);
        bounds.bottom = bounds.top + 40 + next(150);
    }

    void addLink(std::size_t from, std::size_t to) { m_links.push_back({from, to, share(), share(), true}); }

    Link *liveLink()
    {
        std::size_t link = next(unsigned(m_links.size()));
        // Dead links are stepped over, wrapping at the end of the vector. The count of tries ends
        // the loop when no link is live, and the result is then null, which makes the edit do
        // nothing.
        for (std::size_t tried = 0; tried < m_links.size() && !m_links[link].live; ++tried)
            link = (link + 1) % m_links.size();
        return m_links[link].live ? &m_links[link] : nullptr;
    }

    void removeLink()
    {
        if (Link *link = liveLink())
            link->live = false;
    }

    void moveEnd()
    {
        if (Link *link = liveLink())
            (next(2) == 0 ? link->sourceShare : link->targetShare) = share();
    }

    unsigned m_state;
    std::vector<DiagramBox> m_boxes;
    std::vector<Link> m_links;
    SearchWorkers m_workers;
    RouteSearches m_searches;
};

} // namespace

class IncrementalNudgingTest : public QObject {
    Q_OBJECT

private slots:
    void editsNudgeAsFromScratch_data()
    {
        QTest::addColumn<int>("boxCount");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("centred");
        QTest::newRow("20 boxes") << 20 << 3u << 60 << true;
        QTest::newRow("40 boxes, spread round the routed lines") << 40 << 7u << 50 << false;
        QTest::newRow("80 boxes") << 80 << 11u << 40 << true;
        QTest::newRow("80 boxes, spread round the routed lines") << 80 << 17u << 40 << false;
        QTest::newRow("150 boxes") << 150 << 19u << 25 << true;
        QTest::newRow("150 boxes, spread round the routed lines") << 150 << 29u << 25 << false;
    }

    // After every routing, the kept nudging gives the routes a nudging from scratch gives.
    void editsNudgeAsFromScratch()
    {
        QFETCH(int, boxCount);
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        QFETCH(bool, centred);

        NudgedDiagram diagram(std::size_t(boxCount), seed);
        NudgingSettings settings;
        settings.centreInFreeSpace = centred;
        RouteNudging nudging;
        QVERIFY(diagram.nudgedAlike(nudging, settings));
        for (int step = 0; step < steps; ++step) {
            // Batches hold one, two or three edits in turn (step 0 one, step 1 two, step 2 three,
            // step 3 one), so the kept nudging also meets several changes at once.
            for (int edit = 0; edit < 1 + step % 3; ++edit)
                diagram.edit();
            QVERIFY2(diagram.nudgedAlike(nudging, settings), qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }

    // A box far from every route, moved or removed, leaves every group as it was.
    void farChangesSpreadNoGroupAfresh()
    {
        NudgedDiagram diagram(150, 5u);
        diagram.addBox(20000, 20000);
        // addBox() appends, so the new box is the last one. No link is attached to it, so no route
        // starts or ends there.
        const std::size_t farBox = diagram.boxCount() - 1;
        const NudgingSettings settings;
        RouteNudging nudging;
        QVERIFY(diagram.nudgedAlike(nudging, settings));
        // The first nudging has nothing to reuse. That it spreads many groups gives the zeros
        // below their meaning.
        QVERIFY(nudging.groupsSpreadAfresh() > 100);

        diagram.moveBox(farBox, 20100, 20000);
        QVERIFY(diagram.nudgedAlike(nudging, settings));
        QCOMPARE(nudging.groupsSpreadAfresh(), std::size_t(0));

        diagram.removeBox(farBox);
        QVERIFY(diagram.nudgedAlike(nudging, settings));
        QCOMPARE(nudging.groupsSpreadAfresh(), std::size_t(0));
    }
};

TVL_TEST_CLASS(IncrementalNudgingTest);

#include "incremental_nudging_test.moc"
