#include "diagram_layout/generated_diagram.h"
#include "obstacle_index.h"
#include "orthogonal_search.h"
#include "route_checks.h"
#include "support/test_registry.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <set>

using routetest::Bounds;
using routetest::routeCost;

namespace {

// Space between a box and its obstacle, as the diagram leaves it.
constexpr double vacatedObstacleMargin = 20.0;
// How far a box moves: a little more than the gap between laid-out boxes.
constexpr double vacatedMoveStep = 37.0;
// A drawn route is spread apart from the routes beside it, which may make it longer than
// the route its search found by a few spacings per segment: a fresh route counts as cheaper
// only beyond that and 1 %.
constexpr double spreadAllowancePerSegment = 16.0;

// The least a route between the ends can cost when it passes through `place`.
double leastCostThrough(const Avoid::Point &source, const Avoid::Point &target, const Bounds &place)
{
    const auto gap = [](double a, double b, double low, double high) {
        const double lo = std::min(a, b);
        const double hi = std::max(a, b);
        return std::max(0.0, low - hi) + std::max(0.0, lo - high);
    };
    const double gapX = gap(source.x, target.x, place.left, place.right);
    const double gapY = gap(source.y, target.y, place.top, place.bottom);
    const bool aligned = source.x == target.x || source.y == target.y;
    return std::abs(target.x - source.x) + std::abs(target.y - source.y) + 2.0 * (gapX + gapY)
        + (aligned ? 0.0 : Avoid::OrthogonalSearch::bendCost);
}

bool passesThrough(const Avoid::PolyLine &route, const Bounds &place)
{
    return !routetest::routeFault(route, route.ps.front(), route.ps.back(), {place}).isEmpty();
}

// A laid-out generated diagram routed as the diagram routes it, edited one box at a time.
class VacatedDiagram {
public:
    VacatedDiagram(unsigned boxCount, unsigned seed)
    {
        const layouttest::GeneratedDiagram generated = layouttest::generateDiagram(boxCount, seed);
        routetest::GeneratedDiagram diagram;
        const double margin = layouttest::rectangleMargin - vacatedObstacleMargin;
        for (const auto &rectangle : layouttest::runLayout(generated))
            diagram.boxes.push_back(
                {rectangle[0] + margin, rectangle[1] + margin, rectangle[2] - margin, rectangle[3] - margin});
        for (const cola::Edge &edge : generated.edges)
            diagram.links.emplace_back(edge.first, edge.second);
        m_obstacles = diagram.boxes;
        m_links = diagram.links;
        m_ends = routetest::linkEnds(diagram, true);
        m_router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, false);
        m_router.setTransactionUse(true);
        for (const Bounds &obstacle : m_obstacles)
            m_shapes.push_back(new Avoid::ShapeRef(&m_router, obstacle.rectangle()));
        for (const auto &[source, target] : m_ends)
            m_connectors.push_back(new Avoid::ConnRef(&m_router, Avoid::ConnEnd(source), Avoid::ConnEnd(target)));
        process();
    }

    std::size_t boxCount() const { return m_obstacles.size(); }
    bool live(std::size_t box) const { return m_shapes[box] != nullptr; }

    // Deletes the box and its connectors, as the diagram deletes an entity.
    void deleteBox(std::size_t box)
    {
        for (std::size_t link = 0; link < m_links.size(); ++link)
            if (m_connectors[link] && (m_links[link].first == box || m_links[link].second == box)) {
                m_router.deleteConnector(m_connectors[link]);
                m_connectors[link] = nullptr;
            }
        m_router.deleteShape(m_shapes[box]);
        m_shapes[box] = nullptr;
        process();
    }

    // Moves the box with the ends of its connectors.
    void moveBox(std::size_t box, double step)
    {
        Bounds &obstacle = m_obstacles[box];
        obstacle = {obstacle.left + step, obstacle.top + step, obstacle.right + step, obstacle.bottom + step};
        m_router.moveShape(m_shapes[box], obstacle.rectangle());
        for (std::size_t link = 0; link < m_links.size(); ++link) {
            auto &[source, target] = m_ends[link];
            if (m_links[link].first == box) {
                source = {source.x + step, source.y + step};
                m_connectors[link]->setSourceEndpoint(Avoid::ConnEnd(source));
            }
            if (m_links[link].second == box) {
                target = {target.x + step, target.y + step};
                m_connectors[link]->setDestEndpoint(Avoid::ConnEnd(target));
            }
        }
        process();
    }

    // Describes the first connector that the last routing did not search again although a
    // fresh route through `place` is clearly cheaper than its drawn one; empty when none.
    QString staleDetour(const Bounds &place) const
    {
        const std::vector<Avoid::ConnRef *> &searched = m_router.lastRoutingSearched();
        const std::set<const Avoid::ConnRef *> searchedAgain(searched.begin(), searched.end());
        std::vector<Avoid::Box> boxes;
        for (std::size_t box = 0; box < m_obstacles.size(); ++box)
            if (m_shapes[box])
                boxes.push_back(Avoid::Box::boundsOf(m_obstacles[box].rectangle()));
        Avoid::ObstacleIndex index;
        index.rebuild(boxes);
        Avoid::OrthogonalSearch search;
        for (std::size_t link = 0; link < m_links.size(); ++link) {
            const Avoid::ConnRef *connector = m_connectors[link];
            if (!connector || searchedAgain.count(connector) != 0)
                continue;
            const auto &[source, target] = m_ends[link];
            const Avoid::PolyLine &drawn = connector->displayRoute();
            const double drawnCost = routeCost(drawn);
            const double cheaperThan =
                drawnCost - std::max(0.01 * drawnCost, spreadAllowancePerSegment * double(drawn.size()));
            if (leastCostThrough(source, target, place) >= cheaperThan)
                continue;
            std::vector<std::size_t> exempt = index.obstaclesContaining(source);
            for (std::size_t obstacle : index.obstaclesContaining(target))
                if (std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end())
                    exempt.push_back(obstacle);
            const Avoid::SearchResult fresh = search.findRoute(index, source, target, exempt);
            if (fresh.clear && passesThrough(fresh.route, place) && routeCost(fresh.route) < cheaperThan)
                return QStringLiteral("connector %1 keeps a route of cost %2; a fresh one through the place "
                                      "left costs %3")
                    .arg(link)
                    .arg(drawnCost)
                    .arg(routeCost(fresh.route));
        }
        return {};
    }

    const Bounds &obstacle(std::size_t box) const { return m_obstacles[box]; }

private:
    void process()
    {
        try {
            m_router.processTransaction();
        } catch (const Avoid::UnsatisfiableException &) {
            // Blocked connectors still get a route.
        }
    }

    Avoid::Router m_router{Avoid::OrthogonalRouting};
    std::vector<Bounds> m_obstacles;
    std::vector<std::pair<std::size_t, std::size_t>> m_links;
    std::vector<std::pair<Avoid::Point, Avoid::Point>> m_ends;
    std::vector<Avoid::ShapeRef *> m_shapes;
    std::vector<Avoid::ConnRef *> m_connectors;
};

constexpr unsigned vacatedBoxCount = 300;
constexpr std::size_t vacatedEdits = 100;

} // namespace

class VacatedPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void editsSearchEveryRouteThatThePlaceLeftShortens_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<bool>("deletions");
        QTest::newRow("deletions, seed 29") << 29u << true;
        QTest::newRow("deletions, seed 7") << 7u << true;
        QTest::newRow("moves, seed 29") << 29u << false;
        QTest::newRow("moves, seed 7") << 7u << false;
    }

    // After each edit, no connector that was not searched again has a fresh route through
    // the place the box left that is clearly cheaper than the route it keeps.
    void editsSearchEveryRouteThatThePlaceLeftShortens()
    {
        QFETCH(unsigned, seed);
        QFETCH(bool, deletions);
        VacatedDiagram diagram(vacatedBoxCount, seed);
        const std::size_t stride = diagram.boxCount() / vacatedEdits;
        for (std::size_t edit = 0; edit < vacatedEdits; ++edit) {
            const std::size_t box = edit * stride + (edit % std::max<std::size_t>(1, stride));
            const Bounds left = diagram.obstacle(box);
            if (deletions)
                diagram.deleteBox(box);
            else
                diagram.moveBox(box, edit % 2 ? vacatedMoveStep : -vacatedMoveStep);
            const QString fault = diagram.staleDetour(left);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("after %1 of box %2: %3")
                                                     .arg(deletions ? QStringLiteral("deletion")
                                                                    : QStringLiteral("move"))
                                                     .arg(box)
                                                     .arg(fault)));
        }
    }
};

TVL_TEST_CLASS(VacatedPlaceTest);

#include "vacated_place_test.moc"
