#include "crowd_separation.h"

#include "overlap_removal.h"

#include <cmath>

namespace cola {

namespace {

// Factors tried between none and the full spread, evenly on a logarithmic scale.
constexpr int scaleSteps = 8;

double edgeLength(const std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges)
{
    double length = 0.0;
    for (const ItemEdge &edge : edges) {
        const LayoutItem &from = items[edge.from];
        const LayoutItem &to = items[edge.to];
        length += std::abs(from.x - to.x) + std::abs(from.y - to.y);
    }
    return length;
}

} // namespace

void separateCrowd(std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges, Axes axes)
{
    const double fullScale = spreadScale(items, axes);
    std::vector<LayoutItem> best;
    double bestLength = 0.0;
    // From the widest spread down while each narrower one is shorter: past the shortest,
    // overlap removal pushes the items of a narrower spread out again.
    for (int step = scaleSteps; step >= 0; --step) {
        std::vector<LayoutItem> tried = items;
        scaleAboutMean(tried, std::pow(fullScale, double(step) / scaleSteps));
        removeOverlaps(tried, axes);
        const double length = edgeLength(tried, edges);
        if (!best.empty() && !(length < bestLength))
            break;
        best = std::move(tried);
        bestLength = length;
        if (fullScale == 1.0)
            break;
    }
    items = std::move(best);
}

} // namespace cola
