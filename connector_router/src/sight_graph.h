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
        // Boxes outside the index that block as obstacles do, or none.
        const std::vector<Box> *walls = nullptr;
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
    std::size_t chainCount() const { return m_chains.size(); }
    // Horizontal chains are numbered before vertical ones.
    bool horizontalChain(std::uint32_t chain) const { return chain < m_horizontalChains; }
    // Per chain, the fewest bends of a way from it to `node`, whatever the length, or
    // `unreached` when there is none; `queue` is a buffer.
    static constexpr std::uint16_t unreached = UINT16_MAX;
    void countBendsTo(std::uint32_t node, std::vector<std::uint16_t> &bends, std::vector<std::uint32_t> &queue) const;
    // The node at a grid point, or noNode; only route ends are looked up.
    std::uint32_t nodeAt(std::size_t column, std::size_t row) const;

    // Nodes first..last of one grid line, joined by lines of sight.
    struct Run {
        std::uint32_t first;
        std::uint32_t last;
    };

private:
    // Per grid line: the nodes sight lines start from, and the runs of sight.
    struct Line {
        std::vector<std::uint32_t> sources;
        std::vector<Run> runs;
    };
    // An obstacle's blocked edge range (edges first..last - 1, edge k joining nodes k and
    // k + 1) on the lines from..to - 1.
    struct Blocking {
        std::uint32_t from;
        std::uint32_t to;
        Run range;
    };

    static void prepare(std::vector<Line> &lines, std::size_t count);
    static void cover(Line &line, const std::vector<Blocking> &blocking, std::size_t nodeCount, bool border);
    void coverAll(std::vector<Line> &lines, std::vector<Blocking> &blockings, std::size_t lineCount,
                  std::size_t nodeCount);
    template <bool Rows>
    void linkAlong(std::uint32_t first, const std::uint32_t *positions, std::size_t count, const std::vector<Run> &runs);
    std::size_t activeColumnsIn(std::uint32_t first, std::uint32_t last, std::uint32_t *columns, std::size_t count) const;

    std::vector<Line> m_rows;
    std::vector<Line> m_columns;
    std::vector<Blocking> m_rowBlockings;
    std::vector<Blocking> m_columnBlockings;
    // The obstacles blocking the line being covered, by the start of their range.
    std::vector<Blocking> m_blocking;
    std::vector<Node> m_nodes;
    // The nodes column by column, each column's in row order, and where each column starts.
    std::vector<std::uint32_t> m_columnOrder;
    std::vector<std::uint32_t> m_columnStart;
    std::vector<std::uint32_t> m_columnFill;
    // Each node's row and horizontal chain, in the column order.
    std::vector<std::uint32_t> m_columnRows;
    std::vector<std::uint32_t> m_columnCrossings;
    // The columns of the nodes of the row being built.
    std::vector<std::uint32_t> m_rowColumns;
    // Per chain, its first and last node (horizontal) or place in the column order (vertical).
    std::vector<Run> m_chains;
    std::uint32_t m_horizontalChains = 0;
    // Sweep state of build: per row, the column runs starting there (each as its column and
    // its last row) and the columns whose run ends there; and, as bits, the columns whose
    // run holds the present row.
    std::vector<std::vector<Run>> m_runsStarting;
    std::vector<std::vector<std::uint32_t>> m_runsEnding;
    std::vector<std::uint64_t> m_active;
};

} // namespace Avoid
