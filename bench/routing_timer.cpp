/*
 * Routes a diagram's connectors around its boxes and measures what routing costs, from scratch and
 * after single-box moves. Boxes are widened into obstacles, shapes and connectors are handed to a
 * router, and process() runs the transaction that yields the routes. A move takes three steps in
 * fixed order: moveBox queues the change from the old placement, process() reroutes, and noteMove
 * then records the new placement. Shapes share the index of their box, and connectors and ends
 * that of their edge, so these vectors must stay in step.
 */
#include "routing_timer.h"

#include "bench_process_cpu.h"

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

// Transaction use on, with the diagram's routing parameter and option.
void setUpAsTheDiagram(Avoid::Router &router)
{
    // The three routers made below all get this setup before their first shape, so that their
    // times and routes can be compared.
    router.setRoutingParameter(Avoid::clusterCrossingPenalty, 0.0);
    router.setRoutingOption(Avoid::performUnifyingNudgingPreprocessingStep, false);
    // Changes now wait for processTransaction(), so a box and the ends of its connectors are
    // rerouted together, not one change at a time.
    router.setTransactionUse(true);
}

// One shape per obstacle; the router owns them.
std::vector<Avoid::ShapeRef *> addObstacles(Avoid::Router &router, const std::vector<routetest::Bounds> &obstacles)
{
    std::vector<Avoid::ShapeRef *> shapes;
    for (const routetest::Bounds &obstacle : obstacles)
        shapes.push_back(new Avoid::ShapeRef(&router, obstacle.rectangle()));
    return shapes;
}

// Where the obstacles and connector ends are while boxes move.
struct Placement {
    std::vector<routetest::Bounds> obstacles;
    std::vector<std::pair<Avoid::Point, Avoid::Point>> ends;
};

// An empty `{}` keeps these member defaults, so a call without a step moves by 37 right and 37
// down, not by zero.
struct Step {
    double dx = moveDistance;
    double dy = moveDistance;
};

routetest::Bounds movedBy(const routetest::Bounds &box, Step step = {})
{
    return {box.left + step.dx, box.top + step.dy, box.right + step.dx, box.bottom + step.dy};
}

Avoid::Point movedBy(const Avoid::Point &point, Step step = {}) { return {point.x + step.dx, point.y + step.dy}; }

// Moves a box (by default a little more than a grid gap); the ends of its connectors move
// along. The count of its own connectors.
std::size_t moveBox(Avoid::Router &router, const std::vector<Avoid::ShapeRef *> &shapes,
                    const std::vector<Avoid::ConnRef *> &connectors, const Placement &placed,
                    const std::vector<std::pair<unsigned, unsigned>> &edges, std::size_t moved, Step step = {})
{
    // The router takes the new outline, not an offset, so it is worked out from `placed`, which
    // must still hold the place before this move.
    router.moveShape(shapes[moved], movedBy(placed.obstacles[moved], step).rectangle());
    std::size_t own = 0;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // timeOwnConnectorsMove leaves null entries for edges it does not route, which keeps the
        // index equal to that of the edge.
        if (!connectors[edge])
            continue;
        const auto &[source, target] = placed.ends[edge];
        if (edges[edge].first == moved)
            connectors[edge]->setSourceEndpoint(Avoid::ConnEnd(movedBy(source, step)));
        if (edges[edge].second == moved)
            connectors[edge]->setDestEndpoint(Avoid::ConnEnd(movedBy(target, step)));
        // An edge with both ends at the moved box counts once, though both its ends are set above.
        own += edges[edge].first == moved || edges[edge].second == moved ? 1 : 0;
    }
    return own;
}

// Keeps the placement up to date with a box moved by moveBox.
void noteMove(Placement &placed, const std::vector<std::pair<unsigned, unsigned>> &edges, std::size_t moved,
              Step step = {})
{
    // Call this after moveBox with the same step. Without it the next move of this box would start
    // from its old place, and later checks would use a stale obstacle.
    placed.obstacles[moved] = movedBy(placed.obstacles[moved], step);
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // The binding is a reference, so the assignments below change `placed.ends` itself.
        auto &[source, target] = placed.ends[edge];
        if (edges[edge].first == moved)
            source = movedBy(source, step);
        if (edges[edge].second == moved)
            target = movedBy(target, step);
    }
}

// The blocked connectors of one processing; each still gets a route.
std::size_t process(Avoid::Router &router)
{
    // Blocked connectors are reported by an exception, which is turned into a count here so that a
    // blocked route does not end the measurement. Other exceptions pass through.
    try {
        router.processTransaction();
    } catch (const Avoid::UnsatisfiableException &error) {
        return error.blockedConnectors().size();
    }
    return 0;
}

// How many connectors that are not the moved box's own have a route through its obstacle
// at its new place.
std::size_t routesBlockedBy(const routetest::Bounds &obstacle, const std::vector<Avoid::ConnRef *> &connectors,
                            const std::vector<std::pair<unsigned, unsigned>> &edges, std::size_t moved)
{
    std::size_t blocked = 0;
    for (std::size_t edge = 0; edge < edges.size(); ++edge) {
        // The moved box's own connectors are counted by moveBox; leaving them out here lets the
        // caller add the two counts without counting an edge twice.
        if (edges[edge].first == moved || edges[edge].second == moved)
            continue;
        const Avoid::PolyLine &route = connectors[edge]->displayRoute();
        // The route's own first and last points serve as the expected ends, and the moved obstacle
        // is the only one passed. An empty text means no fault. The connectors must have been
        // processed before, as front() and back() need a route with points.
        blocked += routetest::routeFault(route, route.ps.front(), route.ps.back(), {obstacle}).isEmpty() ? 0 : 1;
    }
    return blocked;
}

// The least a move asks of any router that routes as a fresh one would: the moved box's own
// connectors searched again, their ends having moved. Timed on a router that holds every
// obstacle and only those connectors.
double timeOwnConnectorsMove(const Placement &placed, const std::vector<std::pair<unsigned, unsigned>> &edges,
                             std::size_t moved)
{
    Avoid::Router router(Avoid::OrthogonalRouting);
    setUpAsTheDiagram(router);
    const std::vector<Avoid::ShapeRef *> shapes = addObstacles(router, placed.obstacles);
    std::vector<Avoid::ConnRef *> connectors(edges.size(), nullptr);
    for (std::size_t edge = 0; edge < edges.size(); ++edge)
        if (edges[edge].first == moved || edges[edge].second == moved)
            connectors[edge] = new Avoid::ConnRef(&router, Avoid::ConnEnd(placed.ends[edge].first),
                                                  Avoid::ConnEnd(placed.ends[edge].second));
    // The first routing happens before the clock starts; otherwise its cost would be counted as
    // part of the move.
    process(router);
    const auto start = std::chrono::steady_clock::now();
    moveBox(router, shapes, connectors, placed, edges, moved);
    process(router);
    return millisecondsSince(start);
}

} // namespace

// Each box needs four numbers, and each edge holds two indexes into `boxes`. With `timeMoves`
// there must be at least one box, since the moved box is chosen by a remainder of their count.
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
    setUpAsTheDiagram(router);
    int callbacks = 0;

    // The clock covers adding shapes and connectors as well as the routing, but not the making and
    // setup of the router.
    const auto start = std::chrono::steady_clock::now();
    const double startCpuMs = benchProcessCpuMs();
    const std::vector<Avoid::ShapeRef *> shapes = addObstacles(router, routed.obstacles);
    std::vector<Avoid::ConnRef *> connectors;
    for (const auto &[source, target] : routed.ends) {
        auto *connector = new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target));
        connector->setCallback(&countCallback, &callbacks);
        connectors.push_back(connector);
    }
    routed.blocked = process(router);
    routed.fullRouteMs = millisecondsSince(start);
    routed.fullRouteCpuMs = benchProcessCpuMs() - startCpuMs;
    // The routes are copied before any move, and the moves below work on a copy of the placement,
    // so the result describes the unmoved diagram even when moves are timed.
    for (const Avoid::ConnRef *connector : connectors)
        routed.routes.push_back(connector->displayRoute());
    if (!timeMoves)
        return routed;

    // Moves spread over the diagram; the places of the boxes and ends as they move.
    Placement placed{routed.obstacles, routed.ends};
    double totalMs = 0.0;
    double totalCpuMs = 0.0;
    double floorMs = 0.0;
    std::size_t own = 0;
    std::size_t blocked = 0;
    // Drops the callbacks of the first routing, so that the mean counts those of the moves alone.
    callbacks = 0;
    for (int move = 0; move < movedBoxCount; ++move) {
        // Steps through the indexes with a large prime to spread the choice: with 1000 boxes the
        // moves take 0, 919, 838, 757 and so on. With fewer than ten boxes some move more than
        // once.
        const std::size_t moved = (std::size_t(move) * 7919u) % boxes.size();
        floorMs += timeOwnConnectorsMove(placed, edges, moved);
        // Must run before moveBox and process(), while the connectors still have their old routes.
        // An obstacle from 0 to 100 is tested at 37 to 137, the place the default step gives it.
        blocked += routesBlockedBy(movedBy(placed.obstacles[moved]), connectors, edges, moved);
        const auto moveStart = std::chrono::steady_clock::now();
        const double moveStartCpuMs = benchProcessCpuMs();
        own += moveBox(router, shapes, connectors, placed, edges, moved);
        process(router);
        totalMs += millisecondsSince(moveStart);
        totalCpuMs += benchProcessCpuMs() - moveStartCpuMs;
        // Done after the times are read, so that this bookkeeping is not measured.
        noteMove(placed, edges, moved);
    }
    routed.moveRerouteMs = totalMs / movedBoxCount;
    routed.moveRerouteCpuMs = totalCpuMs / movedBoxCount;
    routed.ownConnectorsMoveMs = floorMs / movedBoxCount;
    routed.meanConnectorsReroutedPerMove = double(callbacks) / movedBoxCount;
    routed.meanOwnConnectorsPerMove = double(own) / movedBoxCount;
    // The two counts do not overlap: 25 own and 8 blocked connectors over the ten moves give 3.3.
    routed.meanConnectorsBlockedPerMove = double(own + blocked) / movedBoxCount;
    return routed;
}

RoutedDiagram routeAfterRandomMoves(const std::vector<std::vector<double>> &boxes,
                                    const std::vector<std::pair<unsigned, unsigned>> &edges, int moveCount,
                                    unsigned seed)
{
    RoutedDiagram routed = routeDiagram(boxes, edges, false);
    // The router inside routeDiagram ends with that call, so the diagram is built again here from
    // the same obstacles and ends. This first routing is not timed.
    Avoid::Router router(Avoid::OrthogonalRouting);
    setUpAsTheDiagram(router);
    const std::vector<Avoid::ShapeRef *> shapes = addObstacles(router, routed.obstacles);
    std::vector<Avoid::ConnRef *> connectors;
    for (const auto &[source, target] : routed.ends)
        connectors.push_back(new Avoid::ConnRef(&router, Avoid::ConnEnd(source), Avoid::ConnEnd(target)));
    process(router);

    Placement placed{routed.obstacles, routed.ends};
    unsigned state = seed;
    auto next = [&state](unsigned range) {
        // The sequence depends on the seed alone, so a run can be repeated. The upper 16 bits are
        // used: seed 1 gives 16838 first, which picks box 8 of ten.
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    double totalMs = 0.0;
    for (int move = 0; move < moveCount; ++move) {
        const std::size_t moved = next(unsigned(boxes.size()));
        // Draws of 0 to 240 become steps of -120 to 120. Braces evaluate left to right, so dx is
        // drawn before dy; another order would change the moves a seed gives.
        const Step step{double(next(241)) - 120.0, double(next(241)) - 120.0};
        const auto moveStart = std::chrono::steady_clock::now();
        moveBox(router, shapes, connectors, placed, edges, moved, step);
        // Overwritten by each move, so the count left at the end is that of the last one.
        routed.blocked = process(router);
        totalMs += millisecondsSince(moveStart);
        noteMove(placed, edges, moved, step);
        const routetest::Bounds &obstacle = placed.obstacles[moved];
        // Takes the margin off again to get the box from its obstacle: -20 to 120 becomes 0 to
        // 100. It relies on noteMove having run.
        routed.boxes[moved] = {obstacle.left + obstacleMargin, obstacle.top + obstacleMargin,
                               obstacle.right - obstacleMargin, obstacle.bottom - obstacleMargin};
    }
    routed.obstacles = placed.obstacles;
    routed.ends = placed.ends;
    routed.routes.clear();
    for (const Avoid::ConnRef *connector : connectors)
        routed.routes.push_back(connector->displayRoute());
    // Replaces the full routing's time. `fullRouteCpuMs` still holds the processor time of the
    // first routing, and with no moves this time is zero.
    routed.fullRouteMs = moveCount > 0 ? totalMs / moveCount : 0.0;
    return routed;
}
