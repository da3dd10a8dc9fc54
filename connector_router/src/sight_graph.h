#pragma once

#include "obstacle_index.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Avoid {

// Directions of travel; an even direction is horizontal, and the opposite of `d` is d ^ 2.
enum Direction : int { Right = 0, Down = 1, Left = 2, Up = 3 };

// The lines of sight of a search area as a sparse graph: from a corner of an obstacle or
// from a route end, straight on along a grid line until an obstacle blocks the way, and
// along the border of the area. Nodes are the grid points where a horizontal and a vertical
// line of sight meet, and the route ends; neighbours are the next nodes along a line of
// sight. Routes that run on these lines and bend only where two of them meet lose nothing
// of the least cost, and the graph grows with the obstacles in the area, not with the
// square of its grid lines.
class SightGraph {
public:
    static constexpr std::uint32_t noNode = UINT32_MAX;

    struct Lines {
        // Sorted grid lines of the area; the first and last are its border.
        const std::vector<double> *xs;
        const std::vector<double> *ys;
        // Obstacles that meet the area, and the ones the route may cross.
        const std::vector<std::size_t> *obstacles;
        const std::vector<std::size_t> *exempt;
    };

    struct Node {
        std::uint32_t column;
        std::uint32_t row;
        // The neighbour in each direction, or noNode.
        std::uint32_t next[4];
        // The chain of neighbours the node lies on, horizontal then vertical: a route can
        // go from any node of a chain to any other without a bend.
        std::uint32_t chain[2];
    };

    // `ends` are the (column, row) grid points of the route's ends; each gets a node.
    void build(const Lines &lines, const ObstacleIndex &index,
               const std::vector<std::pair<std::size_t, std::size_t>> &ends);

    const std::vector<Node> &nodes() const { return m_nodes; }
    // The first node (leftmost or topmost) of each chain.
    const std::vector<std::uint32_t> &chainStarts() const { return m_chainStarts; }
    // The node at a grid point, or noNode; only route ends are looked up.
    std::uint32_t nodeAt(std::size_t column, std::size_t row) const;

    // Nodes first..last of one grid line, joined by lines of sight.
    struct Run {
        std::uint32_t first;
        std::uint32_t last;
    };

private:
    // Per grid line: the blocked edge ranges (edges first..last - 1, edge k joining nodes k
    // and k + 1), the nodes sight lines start from, and the runs of sight.
    struct Line {
        std::vector<Run> blocked;
        std::vector<std::uint32_t> sources;
        std::vector<Run> runs;
    };

    static void prepare(std::vector<Line> &lines, std::size_t count);
    static void cover(Line &line, std::size_t nodeCount, bool border);
    void linkAlong(const std::vector<std::uint32_t> &nodes, const std::vector<Run> &runs, bool rows);
    void numberChains();

    std::vector<Line> m_rows;
    std::vector<Line> m_columns;
    std::vector<std::vector<std::uint32_t>> m_columnNodes;
    std::vector<Node> m_nodes;
    std::vector<std::uint32_t> m_chainStarts;
};

} // namespace Avoid
