/*
 * Flips clusters in place to bring them nearer the neighbours their edges lead to. orientClusters
 * marks the members of one cluster in a shared flag list, tries each allowed axis through
 * orientAlong, then clears the marks for the next cluster. A flip moves the rectangles at once, so
 * later clusters and rounds are judged by the new positions.
 */
#include "cluster_orientation.h"

#include <algorithm>
#include <cmath>

namespace cola {

namespace {

// A few rounds settle clusters whose best side depends on how their neighbours turned.
constexpr int maximumOrientationRounds = 16;

double centreAlong(const vpsc::Rectangle &rectangle, bool x)
{
    return x ? rectangle.getCentreX() : rectangle.getCentreY();
}

// Mirrors one cluster along one axis when that shortens its outside edges; true if it did.
bool orientAlong(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                 const std::vector<unsigned> &members, const std::vector<bool> &inside, bool x)
{
    double low = x ? rectangles[members.front()]->getMinX() : rectangles[members.front()]->getMinY();
    double high = x ? rectangles[members.front()]->getMaxX() : rectangles[members.front()]->getMaxY();
    for (unsigned member : members) {
        low = std::min(low, x ? rectangles[member]->getMinX() : rectangles[member]->getMinY());
        high = std::max(high, x ? rectangles[member]->getMaxX() : rectangles[member]->getMaxY());
    }
    // A coordinate p maps to low + high - p: with bounds 10 to 50, a centre at 20 moves to 40, and
    // its rectangle from 10 to 30 then spans 30 to 50.
    const double mirror = low + high;
    double kept = 0.0;
    double mirrored = 0.0;
    for (const auto &[from, to] : edges) {
        // An edge with both ends inside keeps its length in a mirror, and one with both outside
        // does not move, so neither can sway the choice.
        if (from >= inside.size() || to >= inside.size() || inside[from] == inside[to])
            continue;
        const unsigned own = inside[from] ? from : to;
        const unsigned other = inside[from] ? to : from;
        const double at = centreAlong(*rectangles[own], x);
        const double target = centreAlong(*rectangles[other], x);
        kept += std::abs(at - target);
        mirrored += std::abs(mirror - at - target);
    }
    // A tie keeps the cluster as it is, or it could flip back and forth every round; sums that are
    // not numbers end here too.
    if (!(mirrored < kept))
        return false;
    for (unsigned member : members) {
        vpsc::Rectangle &rectangle = *rectangles[member];
        if (x)
            rectangle.moveCentre(mirror - rectangle.getCentreX(), rectangle.getCentreY());
        else
            rectangle.moveCentre(rectangle.getCentreX(), mirror - rectangle.getCentreY());
    }
    return true;
}

} // namespace

void orientClusters(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                    const std::vector<std::vector<unsigned>> &clusters, Axes axes)
{
    std::vector<bool> inside(rectangles.size(), false);
    for (int round = 0; round < maximumOrientationRounds; ++round) {
        bool changed = false;
        for (const std::vector<unsigned> &members : clusters) {
            if (members.empty())
                continue;
            for (unsigned member : members)
                inside[member] = true;
            // The call stands before the || so that it still runs once an earlier flip has set
            // changed.
            if (axes.x)
                changed = orientAlong(rectangles, edges, members, inside, true) || changed;
            if (axes.y)
                changed = orientAlong(rectangles, edges, members, inside, false) || changed;
            for (unsigned member : members)
                inside[member] = false;
        }
        if (!changed)
            return;
    }
}

} // namespace cola
