// Times our layout plus routing of generated diagrams against Graphviz fdp on the same graph,
// and the re-routing after one box moves against a full routing run.

#include "fdp_timer.h"
#include "generated_diagram.h"
#include "routing_timer.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

namespace {

constexpr double rectangleMargin = layouttest::rectangleMargin;

struct LayoutResult {
    BoxRectangles boxes;
    double milliseconds = 0.0;
};

LayoutResult timeLayout(const layouttest::GeneratedDiagram &diagram)
{
    LayoutResult result;
    const auto start = std::chrono::steady_clock::now();
    const auto rectangles = layouttest::runLayout(diagram);
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const auto &rectangle : rectangles)
        result.boxes.push_back({rectangle[0] + rectangleMargin, rectangle[1] + rectangleMargin,
                                rectangle[2] - rectangleMargin, rectangle[3] - rectangleMargin});
    return result;
}

} // namespace

int main()
{
    QTemporaryDir directory;
    if (!directory.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    std::printf("%6s %6s | %9s %9s %9s | %9s %8s | %9s %9s %8s\n", "boxes", "edges", "layout",
                "route", "ours", "fdp", "ours/fdp", "move", "changed", "move/rt");
    for (unsigned boxCount : {50u, 150u, 300u}) {
        const layouttest::GeneratedDiagram diagram = layouttest::generateDiagram(boxCount, boxCount);
        const LayoutResult layout = timeLayout(diagram);
        std::vector<std::pair<unsigned, unsigned>> edges(diagram.edges.begin(), diagram.edges.end());
        const RoutingTimes routing = timeRouting(layout.boxes, edges);
        const double ours = layout.milliseconds + routing.fullRouteMs;
        const double fdp = timeFdp(diagram, directory.path());
        if (fdp < 0) {
            std::fprintf(stderr, "fdp did not run; install it with bench/setup.sh\n");
            return 1;
        }
        std::printf("%6u %6zu | %7.1fms %7.1fms %7.1fms | %7.1fms %8.3f | %7.2fms %9.1f %8.3f\n",
                    boxCount, edges.size(), layout.milliseconds, routing.fullRouteMs, ours, fdp,
                    ours / fdp, routing.moveRerouteMs, routing.meanConnectorsReroutedPerMove,
                    routing.moveRerouteMs / routing.fullRouteMs);
    }
    return 0;
}
