#include "routing_timer.h"

#include <chrono>

namespace {

constexpr int movedBoxCount = 10;
constexpr double moveDistance = 37.0;

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

routetest::Bounds grownBy(const routetest::Bounds &box, double margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

void countCallback(void *counter) { ++*static_cast<int *>(counter); }

// The blocked connectors of one processing; each still gets a route.
std::size_t process(Avoid::Router &router)
{
    try {
        router.processTransaction();
    } catch (const Avoid::UnsatisfiableException &error) {
        return error.blockedConnectors().size();
    }
    return 0;
}

} // namespace

RoutedDiagram routeDiagram(const std::vector<std::vector<double>> &boxes,
                           const std::vector<std::pair<unsigned, unsigned>> &edges, bool timeMoves)
{
    RoutedDiagram routed;
    routetest::GeneratedDiagram diagram;
    for (const auto &box : boxes)
        diagram.boxes.push_back({box[0], box[1], box[2], box[3]});
    for (const auto &[from, to] : edges)
        diagram.links.emplace_back(from, to);
    routed.boxes = diagram.boxes;
    for (const routetest::Bounds &box : diagram.boxes)
        routed.obstacles.push_back(grownBy(box, obstacleMargin));
    routed.ends = routetest::linkEnds(diagram, true);

    Avoid::Router router(Avoid::OrthogonalRouting);
    router.setRoutingParameter(Avoid::clusterCrossingPenalty, 0.0);
    router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, false);
    router.setTransactionUse(true);
    int callbacks = 0;

    const auto start = std::chrono::steady_clock::now();
    std::vector<Avoid::ShapeRef *> shapes;
    for (const routetest::Bounds &obstacle : routed.obstacles)
        shapes.push_back(new Avoid::ShapeRef(&router, obstacle.rectangle()));
    std::vector<Avoid::ConnRef *> connectors;
    for (const auto &[source, target] : routed.ends) {
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target));
        connector->setCallback(&countCallback, &callbacks);
        connectors.push_back(connector);
    }
    routed.blocked = process(router);
    routed.fullRouteMs = millisecondsSince(start);
    for (const Avoid::ConnRef *connector : connectors)
        routed.routes.push_back(connector->displayRoute());
    if (!timeMoves)
        return routed;

    // Moves spread over the diagram, each by a little more than a grid gap; the ends of the
    // moved box's connectors move along.
    double totalMs = 0.0;
    callbacks = 0;
    for (int move = 0; move < movedBoxCount; ++move) {
        const std::size_t moved = (std::size_t(move) * 7919u) % boxes.size();
        const auto moveStart = std::chrono::steady_clock::now();
        const routetest::Bounds &obstacle = routed.obstacles[moved];
        const routetest::Bounds movedObstacle{obstacle.left + moveDistance, obstacle.top + moveDistance,
                                              obstacle.right + moveDistance, obstacle.bottom + moveDistance};
        router.moveShape(shapes[moved], movedObstacle.rectangle());
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            const auto &[source, target] = routed.ends[edge];
            if (edges[edge].first == moved)
                connectors[edge]->setSourceEndpoint(
                    Avoid::ConnEnd(Avoid::Point(source.x + moveDistance, source.y + moveDistance)));
            if (edges[edge].second == moved)
                connectors[edge]->setDestEndpoint(
                    Avoid::ConnEnd(Avoid::Point(target.x + moveDistance, target.y + moveDistance)));
        }
        process(router);
        totalMs += millisecondsSince(moveStart);
    }
    routed.moveRerouteMs = totalMs / movedBoxCount;
    routed.meanConnectorsReroutedPerMove = double(callbacks) / movedBoxCount;
    return routed;
}
