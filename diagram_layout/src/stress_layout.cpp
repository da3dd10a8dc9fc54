#include "stress_layout.h"

#include <cmath>
#include <functional>
#include <limits>
#include <queue>

namespace cola {

namespace {

// Pairs with no path between them still attract weakly, so that unconnected items stay
// close instead of drifting apart.
constexpr double unconnectedWeightFactor = 0.2;

double radiusOf(const LayoutItem &item) { return (item.width + item.height) / 4; }

using Matrix = std::vector<std::vector<double>>;

// Shortest path lengths over the edges, an edge spanning its length plus both radii.
Matrix graphDistances(const std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges)
{
    const std::size_t count = items.size();
    std::vector<std::vector<std::pair<unsigned, double>>> adjacent(count);
    for (const ItemEdge &edge : edges) {
        if (edge.from == edge.to)
            continue;
        const double span = edge.length + radiusOf(items[edge.from]) + radiusOf(items[edge.to]);
        adjacent[edge.from].emplace_back(edge.to, span);
        adjacent[edge.to].emplace_back(edge.from, span);
    }
    const double infinity = std::numeric_limits<double>::infinity();
    Matrix distances(count, std::vector<double>(count, infinity));
    using Entry = std::pair<double, unsigned>;
    for (unsigned source = 0; source < count; ++source) {
        std::vector<double> &distance = distances[source];
        std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
        distance[source] = 0.0;
        open.emplace(0.0, source);
        while (!open.empty()) {
            const auto [reached, node] = open.top();
            open.pop();
            if (reached > distance[node])
                continue;
            for (const auto &[next, span] : adjacent[node]) {
                if (reached + span < distance[next]) {
                    distance[next] = reached + span;
                    open.emplace(distance[next], next);
                }
            }
        }
    }
    return distances;
}

} // namespace

void applyStressLayout(std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges,
                       Axes axes, TestConvergence &convergence, PreIteration *preIteration)
{
    const std::size_t count = items.size();
    if (count < 2 || (!axes.x && !axes.y))
        return;
    double shortestEdge = std::numeric_limits<double>::infinity();
    for (const ItemEdge &edge : edges)
        shortestEdge = std::min(shortestEdge, edge.length);
    if (edges.empty())
        shortestEdge = 0.0;

    Matrix distances = graphDistances(items, edges);
    Matrix weights(count, std::vector<double>(count, 0.0));
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            if (i == j)
                continue;
            double factor = 1.0;
            if (std::isinf(distances[i][j])) {
                distances[i][j] = shortestEdge + radiusOf(items[i]) + radiusOf(items[j]);
                factor = unconnectedWeightFactor;
            }
            distances[i][j] = std::max(distances[i][j], 1e-6);
            weights[i][j] = factor / (distances[i][j] * distances[i][j]);
        }
    }

    // Positions apart from the items, for a tight inner loop; each row's weights sum the
    // same in every iteration.
    std::vector<double> xs(count);
    std::vector<double> ys(count);
    std::vector<double> rowWeights(count, 0.0);
    for (std::size_t i = 0; i < count; ++i) {
        xs[i] = items[i].x;
        ys[i] = items[i].y;
        for (std::size_t j = 0; j < count; ++j)
            rowWeights[i] += weights[i][j];
    }

    convergence.reset();
    while (!preIteration || (*preIteration)()) {
        double stress = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double *weight = weights[i].data();
            const double *wanted = distances[i].data();
            const double x = xs[i];
            const double y = ys[i];
            double sumX = 0.0;
            double sumY = 0.0;
            // Adds where item j would have item i at their wanted distance, weighted, and
            // gives their distance.
            auto pull = [&](std::size_t j) {
                double dx = x - xs[j];
                const double dy = y - ys[j];
                // A plain square root: the sizes involved neither overflow nor underflow,
                // and it costs a fraction of std::hypot.
                double distance = std::sqrt(dx * dx + dy * dy);
                if (distance < 1e-9) {
                    // Coincident centres: separate them in a fixed direction.
                    dx = i < j ? -1e-3 : 1e-3;
                    distance = 1e-3;
                }
                const double reach = wanted[j] / distance;
                sumX += weight[j] * (xs[j] + reach * dx);
                sumY += weight[j] * (ys[j] + reach * dy);
                return distance;
            };
            for (std::size_t j = 0; j < i; ++j)
                pull(j);
            for (std::size_t j = i + 1; j < count; ++j) {
                const double distance = pull(j);
                stress += weight[j] * (distance - wanted[j]) * (distance - wanted[j]);
            }
            if (items[i].pinned)
                continue;
            if (axes.x)
                xs[i] = sumX / rowWeights[i];
            if (axes.y)
                ys[i] = sumY / rowWeights[i];
        }
        if (convergence(stress))
            break;
    }
    for (std::size_t i = 0; i < count; ++i) {
        items[i].x = xs[i];
        items[i].y = ys[i];
    }
}

} // namespace cola
