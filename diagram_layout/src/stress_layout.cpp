#include "stress_layout.h"

#include <algorithm>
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
using Adjacency = std::vector<std::vector<std::pair<unsigned, double>>>;

// Above this many items a level is laid out against pivots: each item weighs its graph
// neighbours exactly and every other item through the pivot that stands for it, so that
// an iteration costs the items times the pivots instead of the items squared.
constexpr std::size_t sparseAbove = 150;
constexpr std::size_t pivotCount = 50;

// The edges of each item, an edge spanning its length plus both radii.
Adjacency adjacencyOf(const std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges)
{
    Adjacency adjacent(items.size());
    for (const ItemEdge &edge : edges) {
        if (edge.from == edge.to)
            continue;
        const double span = edge.length + radiusOf(items[edge.from]) + radiusOf(items[edge.to]);
        adjacent[edge.from].emplace_back(edge.to, span);
        adjacent[edge.to].emplace_back(edge.from, span);
    }
    return adjacent;
}

// Shortest path lengths from `source` over the edges; infinite for items out of reach.
std::vector<double> distancesFrom(const Adjacency &adjacent, unsigned source)
{
    std::vector<double> distance(adjacent.size(), std::numeric_limits<double>::infinity());
    using Entry = std::pair<double, unsigned>;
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
    return distance;
}

Matrix graphDistances(const std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges)
{
    const Adjacency adjacent = adjacencyOf(items, edges);
    Matrix distances;
    distances.reserve(items.size());
    for (unsigned source = 0; source < items.size(); ++source)
        distances.push_back(distancesFrom(adjacent, source));
    return distances;
}

// One item's pull towards another: the distance it wants and its weight.
struct Term {
    unsigned other = 0;
    double wanted = 0.0;
    double weight = 0.0;
};

// The pivots, each the item farthest from those chosen before (items out of their reach
// first, the lowest index among equals), with their distances to every item.
void choosePivots(const Adjacency &adjacent, std::vector<unsigned> &pivots, Matrix &fromPivot,
                  std::vector<std::size_t> &region)
{
    const std::size_t count = adjacent.size();
    std::vector<double> nearest(count, std::numeric_limits<double>::infinity());
    region.assign(count, pivotCount);
    unsigned next = 0;
    while (pivots.size() < std::min(pivotCount, count)) {
        pivots.push_back(next);
        fromPivot.push_back(distancesFrom(adjacent, next));
        const std::vector<double> &reached = fromPivot.back();
        for (std::size_t item = 0; item < count; ++item) {
            if (reached[item] < nearest[item]) {
                nearest[item] = reached[item];
                region[item] = pivots.size() - 1;
            }
        }
        double farthest = 0.0;
        for (std::size_t item = 0; item < count; ++item) {
            if (nearest[item] > farthest) {
                farthest = nearest[item];
                next = unsigned(item);
            }
        }
        if (farthest == 0.0)
            break;
    }
}

// The terms of every item: its graph neighbours at their edge's span, and each pivot at
// its graph distance, weighted by the items of the pivot's region that lie nearer the
// pivot than half that distance (those it stands for). A pivot out of reach pulls
// weakly, for its whole region, as unconnected pairs do.
std::vector<std::vector<Term>> sparseTerms(const std::vector<LayoutItem> &items, const std::vector<ItemEdge> &edges,
                                           double shortestEdge)
{
    const std::size_t count = items.size();
    const Adjacency adjacent = adjacencyOf(items, edges);
    std::vector<unsigned> pivots;
    Matrix fromPivot;
    std::vector<std::size_t> region;
    choosePivots(adjacent, pivots, fromPivot, region);
    Matrix regionDistances(pivots.size());
    for (std::size_t item = 0; item < count; ++item)
        if (region[item] < pivots.size())
            regionDistances[region[item]].push_back(fromPivot[region[item]][item]);
    for (std::vector<double> &distances : regionDistances)
        std::sort(distances.begin(), distances.end());

    std::vector<std::vector<Term>> terms(count);
    std::vector<std::size_t> neighbourMark(count, count);
    for (unsigned item = 0; item < count; ++item) {
        std::vector<Term> &own = terms[item];
        for (const auto &[next, span] : adjacent[item]) {
            if (neighbourMark[next] == item) {
                for (Term &term : own)
                    if (term.other == next && span < term.wanted)
                        term = {next, span, 1.0 / (span * span)};
                continue;
            }
            neighbourMark[next] = item;
            const double wanted = std::max(span, 1e-6);
            own.push_back({next, wanted, 1.0 / (wanted * wanted)});
        }
        for (std::size_t pivot = 0; pivot < pivots.size(); ++pivot) {
            const unsigned other = pivots[pivot];
            if (other == item || neighbourMark[other] == item)
                continue;
            const double reach = fromPivot[pivot][item];
            const std::vector<double> &members = regionDistances[pivot];
            if (std::isinf(reach)) {
                const double wanted = std::max(shortestEdge + radiusOf(items[item]) + radiusOf(items[other]), 1e-6);
                own.push_back({other, wanted,
                               unconnectedWeightFactor * double(std::max<std::size_t>(members.size(), 1))
                                   / (wanted * wanted)});
                continue;
            }
            const auto nearer = std::upper_bound(members.begin(), members.end(), reach / 2) - members.begin();
            const double wanted = std::max(reach, 1e-6);
            own.push_back({other, wanted, double(std::max<std::ptrdiff_t>(nearer, 1)) / (wanted * wanted)});
        }
    }
    return terms;
}

// The item centres apart from the items, for a tight inner loop.
struct Centres {
    std::vector<double> xs;
    std::vector<double> ys;

    explicit Centres(const std::vector<LayoutItem> &items)
    {
        for (const LayoutItem &item : items) {
            xs.push_back(item.x);
            ys.push_back(item.y);
        }
    }

    // Adds where item j would have item i at the wanted distance, weighted, and gives
    // their distance.
    double pull(std::size_t i, std::size_t j, double wanted, double weight, double &sumX, double &sumY) const
    {
        double dx = xs[i] - xs[j];
        const double dy = ys[i] - ys[j];
        // A plain square root: the sizes involved neither overflow nor underflow, and it
        // costs a fraction of std::hypot.
        double distance = std::sqrt(dx * dx + dy * dy);
        if (distance < 1e-9) {
            // Coincident centres: separate them in a fixed direction.
            dx = i < j ? -1e-3 : 1e-3;
            distance = 1e-3;
        }
        const double reach = wanted / distance;
        sumX += weight * (xs[j] + reach * dx);
        sumY += weight * (ys[j] + reach * dy);
        return distance;
    }

    // Moves item i to the weighted mean of where its pulls would have it.
    void move(std::size_t i, Axes axes, double sumX, double sumY, double rowWeight)
    {
        if (axes.x)
            xs[i] = sumX / rowWeight;
        if (axes.y)
            ys[i] = sumY / rowWeight;
    }

    void writeTo(std::vector<LayoutItem> &items) const
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i].x = xs[i];
            items[i].y = ys[i];
        }
    }
};

// Stress majorisation over the terms of each item, in place.
void applySparseStress(std::vector<LayoutItem> &items, const std::vector<std::vector<Term>> &terms, Axes axes,
                       TestConvergence &convergence, PreIteration *preIteration)
{
    const std::size_t count = items.size();
    Centres centres(items);
    std::vector<double> rowWeights(count, 0.0);
    for (std::size_t i = 0; i < count; ++i)
        for (const Term &term : terms[i])
            rowWeights[i] += term.weight;
    convergence.reset();
    while (!preIteration || (*preIteration)()) {
        double stress = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            double sumX = 0.0;
            double sumY = 0.0;
            for (const Term &term : terms[i]) {
                const double distance = centres.pull(i, term.other, term.wanted, term.weight, sumX, sumY);
                stress += term.weight * (distance - term.wanted) * (distance - term.wanted);
            }
            if (!items[i].pinned && rowWeights[i] > 0.0)
                centres.move(i, axes, sumX, sumY, rowWeights[i]);
        }
        if (convergence(stress))
            break;
    }
    centres.writeTo(items);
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

    if (count > sparseAbove) {
        applySparseStress(items, sparseTerms(items, edges, shortestEdge), axes, convergence, preIteration);
        return;
    }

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

    // Each row's weights sum the same in every iteration.
    Centres centres(items);
    std::vector<double> rowWeights(count, 0.0);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = 0; j < count; ++j)
            rowWeights[i] += weights[i][j];

    convergence.reset();
    while (!preIteration || (*preIteration)()) {
        double stress = 0.0;
        for (std::size_t i = 0; i < count; ++i) {
            const double *weight = weights[i].data();
            const double *wanted = distances[i].data();
            double sumX = 0.0;
            double sumY = 0.0;
            for (std::size_t j = 0; j < i; ++j)
                centres.pull(i, j, wanted[j], weight[j], sumX, sumY);
            for (std::size_t j = i + 1; j < count; ++j) {
                const double distance = centres.pull(i, j, wanted[j], weight[j], sumX, sumY);
                stress += weight[j] * (distance - wanted[j]) * (distance - wanted[j]);
            }
            if (!items[i].pinned)
                centres.move(i, axes, sumX, sumY, rowWeights[i]);
        }
        if (convergence(stress))
            break;
    }
    centres.writeTo(items);
}

} // namespace cola
