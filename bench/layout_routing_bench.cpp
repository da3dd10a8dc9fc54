// Lays out and routes generated diagrams with our layout and router, and with Graphviz fdp
// positions routed by the same router: times, route validity and drawing quality of both,
// and the goals as ratios. See setup.sh for fdp.

#include "bench_median.h"
#include "fdp_timer.h"
#include "generated_diagram.h"
#include "route_quality.h"
#include "routing_timer.h"

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The generator and the random moves both take this seed, so changing it alters the diagrams and
// the series of moves together.
constexpr unsigned diagramSeed = 29;
constexpr std::size_t bendSample = 150;
// Timed runs after the warm-up; the median is reported, as for fdp.
constexpr int timedRuns = 3;
// The diagram that is also routed after many random moves, and how many.
constexpr unsigned randomMovesBoxCount = 1000;
constexpr int randomMoves = 100;
// Upper limit for the time of a move divided by the time of a full routing: a move of 20 ms
// against a routing of 400 ms gives 0.05 and still passes. The goals text printed in main spells
// out 0.05 itself, so a new value has to be entered there too.
constexpr double moveRouteGoal = 0.05;

// One run of our layout: the boxes ready for routing, and the time of the layout call alone.
struct LayoutResult {
    BoxRectangles boxes;
    double milliseconds = 0.0;
};

LayoutResult runOurLayout(const layouttest::GeneratedDiagram &diagram)
{
    LayoutResult result;
    const auto start = std::chrono::steady_clock::now();
    const auto rectangles = layouttest::runLayout(diagram);
    // The clock is read before the margins are taken off, so that conversion does not count as
    // layout time.
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double margin = layouttest::rectangleMargin;
    // The layout's rectangles include a margin on all four sides, but the router needs the bare
    // boxes. With a margin of 10, the corners 0, 0, 120, 60 become 10, 10, 110, 50. Box i always
    // comes from rectangle i.
    for (const auto &rectangle : rectangles)
        result.boxes.push_back({rectangle[0] + margin, rectangle[1] + margin, rectangle[2] - margin,
                                rectangle[3] - margin});
    return result;
}

// Valid routes are those left after the faults: 150 routes with 3 faults print as 147/150. The
// shared part is a fraction, so 0.013 prints as 1.30%.
void printQuality(const char *name, const RoutedDiagram &routed, const RouteQuality &quality)
{
    std::printf("  %-5s routed in %.1f ms: valid %zu/%zu, blocked %zu, mean bends %.2f, length %.0f, "
                "crossings %zu, shared %.2f%%%s%s\n",
                name, routed.fullRouteMs, routed.routes.size() - quality.faults, routed.routes.size(),
                routed.blocked,
                quality.meanBends, quality.totalLength, quality.crossings, 100.0 * quality.sharedShare,
                quality.faults > 0 ? "; first fault: " : "", qPrintable(quality.firstFault));
}

// One move's re-routing against a fresh routing of the whole diagram, wall or CPU time.
void printMoveGoal(const char *clock, double moveMs, double routeMs)
{
    // A move of 4 ms against a routing of 100 ms gives 0.040 and prints ok. If routeMs is 0 the
    // result is infinite or not a number; neither compares as within the goal, so it prints over.
    const double ratio = moveMs / routeMs;
    std::printf("  move/rt %-4s | %8.2fms %8.1fms | %6.3f (goal %.2f) %s\n", clock, moveMs, routeMs, ratio,
                moveRouteGoal, ratio <= moveRouteGoal ? "ok" : "over");
}

} // namespace

// The box counts to run may be given on the command line; by default all of them.
int main(int argc, char **argv)
{
    std::vector<unsigned> boxCounts;
    for (int argument = 1; argument < argc; ++argument)
        boxCounts.push_back(unsigned(std::strtoul(argv[argument], nullptr, 10)));
    // The part with random moves runs only for a count equal to randomMovesBoxCount, so a list
    // from the command line without it leaves that part out.
    if (boxCounts.empty())
        boxCounts = {50u, 150u, 300u, 600u, 1000u, 2000u};
    // Shared by the fdp runs of all box counts, and removed with its contents when main returns,
    // also on the early return below.
    QTemporaryDir directory;
    if (!directory.isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    std::printf("Times in ms, medians of %d runs after a warm-up run; fdp without its start-up.\n",
                timedRuns);
    std::printf("Goals: ours/fdp <= 0.5, move/route <= 0.05, bends/optimum <= 1.10, shared < 2%%,\n"
                "       length and crossings of our layout no worse than fdp's (ratios <= 1).\n\n");
    std::printf("own/rt: the same moves when only the moved box's own connectors are routed, the\n"
                "        least a router routing as a fresh one must do.\n\n");
    std::printf("changed/own: connectors whose route a move changed, per connector of the moved box\n"
                "             (goal <= 3).\n"
                "must/own:    the connectors any router must change to keep routes valid (the moved\n"
                "             box's own and those whose route its new place blocks), per own connector.\n\n");
    // The column widths here match those of the row printed in the loop; change both together.
    std::printf("%6s %6s | %8s %8s %8s | %8s %8s | %7s %7s %7s %8s %8s %7s | %7s %7s %6s | %6s %6s\n",
                "boxes", "edges", "layout", "route", "ours", "fdp", "ours/fdp", "move", "changed", "chg/own",
                "must/own", "move/rt", "own/rt", "bends", "optimum", "ratio", "length", "cross");
    for (unsigned boxCount : boxCounts) {
        const layouttest::GeneratedDiagram diagram = layouttest::generateDiagram(boxCount, diagramSeed);
        std::vector<std::pair<unsigned, unsigned>> edges(diagram.edges.begin(), diagram.edges.end());

        // The warm-up run: its layout and routes are dropped and its times are not recorded.
        routeDiagram(runOurLayout(diagram).boxes, edges, false);
        std::vector<double> layoutTimes;
        std::vector<double> routeTimes;
        std::vector<double> routeCpuTimes;
        // Holds the sum of each run, because the median of sums is not the sum of medians: layouts
        // of 10, 20, 30 with routings of 5, 50, 6 have medians 20 and 6, but their sums 15, 70, 36
        // have the median 36.
        std::vector<double> ourTimes;
        // Starts at 1 because the last timed run follows the loop, where its layout and routes are
        // kept: with three timed runs, two are made here.
        for (int run = 1; run < timedRuns; ++run) {
            const LayoutResult layout = runOurLayout(diagram);
            const RoutedDiagram routed = routeDiagram(layout.boxes, edges, false);
            const double routeTime = routed.fullRouteMs;
            layoutTimes.push_back(layout.milliseconds);
            routeTimes.push_back(routeTime);
            routeCpuTimes.push_back(routed.fullRouteCpuMs);
            ourTimes.push_back(layout.milliseconds + routeTime);
        }
        // The last timed run. Its routing is the only one asked for with true, and the figures for
        // moves below are read from its result. Its times join the others, so the medians cover
        // timedRuns values.
        const LayoutResult layout = runOurLayout(diagram);
        const RoutedDiagram ours = routeDiagram(layout.boxes, edges, true);
        layoutTimes.push_back(layout.milliseconds);
        routeTimes.push_back(ours.fullRouteMs);
        routeCpuTimes.push_back(ours.fullRouteCpuMs);
        ourTimes.push_back(layout.milliseconds + ours.fullRouteMs);
        const double ourTime = benchMedian(ourTimes);

        const FdpRun fdp = runFdp(diagram, directory.path());
        // A negative time means that fdp gave no result. This has to be tested before its boxes
        // are used, and it ends the whole benchmark.
        if (fdp.milliseconds < 0) {
            std::fprintf(stderr, "fdp did not run; install it with bench/setup.sh\n");
            return 1;
        }
        // Routed once, for its quality: this routing time is printed with the fdp line but enters
        // no ratio.
        const RoutedDiagram theirs = routeDiagram(fdp.boxes, edges, false);
        const RouteQuality ourQuality = measureRoutes(ours);
        const RouteQuality theirQuality = measureRoutes(theirs);
        const BendComparison bends = compareBends(ours, bendSample);

        // Turns means per move into means per own connector. With 4 own connectors and 6 rerouted
        // ones, 6 * 0.25 gives 1.50. Without own connectors both columns show 0.
        const double perOwn = ours.meanOwnConnectorsPerMove > 0 ? 1.0 / ours.meanOwnConnectorsPerMove : 0.0;
        // A zero optimum or no crossings in the fdp drawing prints 0.000 instead of dividing by
        // zero. Read such a crossings ratio together with the counts that printQuality writes
        // below.
        std::printf("%6u %6zu | %8.1f %8.1f %8.1f | %8.1f %8.3f | %7.2f %7.1f %7.2f %8.2f %8.3f %7.3f | %7.2f "
                    "%7.2f %6.3f | %6.3f %6.3f\n",
                    boxCount, edges.size(), benchMedian(layoutTimes), benchMedian(routeTimes), ourTime,
                    fdp.milliseconds, ourTime / fdp.milliseconds, ours.moveRerouteMs,
                    ours.meanConnectorsReroutedPerMove, ours.meanConnectorsReroutedPerMove * perOwn,
                    ours.meanConnectorsBlockedPerMove * perOwn,
                    ours.moveRerouteMs / benchMedian(routeTimes),
                    ours.ownConnectorsMoveMs / benchMedian(routeTimes),
                    bends.ours, bends.optimum, bends.optimum > 0 ? bends.ours / bends.optimum : 0.0,
                    ourQuality.totalLength / theirQuality.totalLength,
                    theirQuality.crossings > 0 ? double(ourQuality.crossings) / double(theirQuality.crossings)
                                               : 0.0);
        // Wall time is set against the median wall time and CPU time against the median CPU time;
        // mixing them would make the ratio meaningless.
        printMoveGoal("wall", ours.moveRerouteMs, benchMedian(routeTimes));
        printMoveGoal("cpu", ours.moveRerouteCpuMs, benchMedian(routeCpuTimes));
        printQuality("ours", ours, ourQuality);
        printQuality("fdp", theirs, theirQuality);
        if (boxCount == randomMovesBoxCount) {
            // Starts from the boxes of the last timed layout, and its bends are compared with the
            // same sample setting as above.
            const RoutedDiagram moved = routeAfterRandomMoves(layout.boxes, edges, randomMoves, diagramSeed);
            const RouteQuality quality = measureRoutes(moved);
            const BendComparison movedBends = compareBends(moved, bendSample);
            std::printf("  after %d random moves (%.2f ms each): valid %zu/%zu, blocked %zu, bends/optimum "
                        "%.2f/%.2f = %.3f (goal <= 1.10), shared %.2f%% (goal < 2%%)%s%s\n",
                        randomMoves, moved.fullRouteMs, moved.routes.size() - quality.faults, moved.routes.size(),
                        moved.blocked, movedBends.ours, movedBends.optimum,
                        movedBends.optimum > 0 ? movedBends.ours / movedBends.optimum : 0.0,
                        100.0 * quality.sharedShare, quality.faults > 0 ? "; first fault: " : "",
                        qPrintable(quality.firstFault));
        }
        // Shows the results of this box count before the next one starts, even when the output
        // goes to a pipe or a file.
        std::fflush(stdout);
    }
    return 0;
}
