#include "routing_timer.h"

#include "connector_router/connector_router.h"

#include <chrono>

namespace {

constexpr double obstacleMargin = 20.0;
constexpr int movedBoxCount = 10;

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Avoid::Rectangle obstacleOf(const std::vector<double> &box)
{
    return Avoid::Rectangle(Avoid::Point(box[0] - obstacleMargin, box[1] - obstacleMargin),
                            Avoid::Point(box[2] + obstacleMargin, box[3] + obstacleMargin));
}

Avoid::ConnEnd centreOf(const std::vector<double> &box)
{
    return Avoid::ConnEnd(Avoid::Point((box[0] + box[2]) / 2, (box[1] + box[3]) / 2));
}

void countCallback(void *counter) { ++*static_cast<int *>(counter); }

// Blocked routes still get a route; the benchmark only times the work.
void process(Avoid::Router &router)
{
    try {
        router.processTransaction();
    } catch (const Avoid::UnsatisfiableException &) {
    }
}

} // namespace

RoutingTimes timeRouting(const BoxRectangles &boxes,
                         const std::vector<std::pair<unsigned, unsigned>> &edges)
{
    RoutingTimes times;
    Avoid::Router router(Avoid::OrthogonalRouting);
    router.setRoutingParameter(Avoid::clusterCrossingPenalty, 0.0);
    router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, false);
    router.setTransactionUse(true);
    int callbacks = 0;

    const auto start = std::chrono::steady_clock::now();
    std::vector<Avoid::ShapeRef *> shapes;
    for (const auto &box : boxes)
        shapes.push_back(new Avoid::ShapeRef(&router, obstacleOf(box)));
    std::vector<Avoid::ConnRef *> connectors;
    for (const auto &[from, to] : edges) {
        auto *connector = new Avoid::ConnRef(&router, centreOf(boxes[from]), centreOf(boxes[to]));
        connector->setCallback(&countCallback, &callbacks);
        connectors.push_back(connector);
    }
    process(router);
    times.fullRouteMs = millisecondsSince(start);

    // Moves spread over the diagram, each by a little more than a grid gap.
    double totalMs = 0.0;
    callbacks = 0;
    for (int move = 0; move < movedBoxCount; ++move) {
        const std::size_t moved = (std::size_t(move) * 7919u) % boxes.size();
        std::vector<double> box = boxes[moved];
        for (double &side : box)
            side += 37.0;
        const auto moveStart = std::chrono::steady_clock::now();
        router.moveShape(shapes[moved], obstacleOf(box));
        for (std::size_t edge = 0; edge < edges.size(); ++edge) {
            if (edges[edge].first == moved)
                connectors[edge]->setSourceEndpoint(centreOf(box));
            if (edges[edge].second == moved)
                connectors[edge]->setDestEndpoint(centreOf(box));
        }
        process(router);
        totalMs += millisecondsSince(moveStart);
    }
    times.moveRerouteMs = totalMs / movedBoxCount;
    times.meanConnectorsReroutedPerMove = double(callbacks) / movedBoxCount;
    return times;
}
