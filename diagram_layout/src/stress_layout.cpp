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

    convergence.reset();
    while (!preIteration || (*preIteration)()) {
        double stress = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            double sumX = 0.0;
            double sumY = 0.0;
            double sumWeights = 0.0;
            for (std::size_t j = 0; j < count; ++j) {
                if (i == j)
                    continue;
                double dx = items[i].x - items[j].x;
                double dy = items[i].y - items[j].y;
                // A plain square root: the sizes involved neither overflow nor underflow,
                // and it costs a fraction of std::hypot.
                double distance = std::sqrt(dx * dx + dy * dy);
                if (distance < 1e-9) {
                    // Coincident centres: separate them in a fixed direction.
                    dx = i < j ? -1e-3 : 1e-3;
                    distance = 1e-3;
                }
                const double weight = weights[i][j];
                const double wanted = distances[i][j];
                sumX += weight * (items[j].x + wanted * dx / distance);
                sumY += weight * (items[j].y + wanted * dy / distance);
                sumWeights += weight;
                if (j > i)
                    stress += weight * (distance - wanted) * (distance - wanted);
            }
            if (items[i].pinned)
                continue;
            if (axes.x)
                items[i].x = sumX / sumWeights;
            if (axes.y)
                items[i].y = sumY / sumWeights;
        }
        if (convergence(stress))
            break;
    }
}

} // namespace cola
