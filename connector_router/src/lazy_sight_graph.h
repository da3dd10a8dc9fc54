#pragma once

#include "chain_bends.h"
#include "sight_lines.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Avoid {

// The graph of sight_graph.h, made only where a search goes: a node's neighbour in a
// direction is looked for along its line of sight when the search first asks for it, so
// that a search over a large area pays for the part it looks at, not for every meeting of
// two lines of sight in the area. Nodes and neighbours are those of the whole graph;
// nodes are numbered in the order they are first reached.
class LazySightGraph {
public:
    static constexpr std::uint32_t noNode = UINT32_MAX;

    // `ends` are the (column, row) grid points of the route's ends; each gets a node, in
    // their order, before any other.
    void build(const SightLines::Lines &lines, const ObstacleIndex &index,
               const std::vector<std::pair<std::size_t, std::size_t>> &ends);

    std::uint32_t endNode(std::size_t end) const { return m_endNodes[end]; }
    std::size_t nodeCount() const { return m_nodes.size(); }
    std::uint32_t column(std::uint32_t node) const { return m_nodes[node].column; }
    std::uint32_t row(std::uint32_t node) const { return m_nodes[node].row; }
    // The next node in `direction` along a line of sight, or noNode.
    std::uint32_t next(std::uint32_t node, int direction);

    // From then on, fewestBends counts the bends to `target`.
    void aimAt(std::uint32_t target);
    // The fewest bends of a way to the target starting on the node's line of sight,
    // horizontal (axis 0) or vertical (axis 1), whatever the length, or `unreached` when
    // there is none (chain_bends.h).
    static constexpr std::uint16_t unreached = ChainBends::unreached;
    std::uint16_t fewestBends(std::uint32_t node, int axis);

private:
    using Run = SightLines::Run;
    static constexpr std::uint32_t notLooked = UINT32_MAX - 1;
    static constexpr std::uint16_t notCounted = UINT16_MAX - 1;

    struct Node {
        std::uint32_t column;
        std::uint32_t row;
        // The neighbour in each direction, noNode, or notLooked.
        std::uint32_t next[4];
        // The fewest bends per axis, or notCounted.
        std::uint16_t bends[2];
    };
    // An open-addressing table from a 64-bit key to a number, emptied in constant time.
    class KeyTable {
    public:
        void clear();
        // The number kept for `key`; `isNew` when it was not kept before, to be set by the
        // caller. Valid until the next call.
        std::uint32_t &valueFor(std::uint64_t key, bool &isNew);

    private:
        struct Slot {
            std::uint64_t key;
            std::uint32_t value;
            std::uint32_t stamp;
        };
        void grow();
        std::vector<Slot> m_slots;
        std::size_t m_used = 0;
        std::uint32_t m_stamp = 0;
    };

    std::uint32_t nodeAt(std::uint32_t column, std::uint32_t row);
    bool isNode(std::uint32_t column, std::uint32_t row) const;
    bool isEnd(std::uint32_t column, std::uint32_t row) const;
    std::uint16_t countBends(std::uint32_t node, int axis) const;

    SightLines m_sight;
    std::vector<Node> m_nodes;
    KeyTable m_nodeTable;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_ends;
    std::vector<std::uint32_t> m_endNodes;
    ChainBends m_bends;
    std::uint32_t m_target = noNode;
};

} // namespace Avoid
