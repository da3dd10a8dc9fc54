/*
 * Makes the nodes of a route search, and the links between them, on demand. After build has
 * prepared the sight lines and numbered the route ends, next walks along a run to the nearest
 * crossing or end, creates that node if it is new and stores the link on both sides. fewestBends
 * answers from counts that aimAt prepares for one target, so it needs build, then aimAt, before
 * it; next needs only build. Node numbers are indices into m_nodes and hold until the next build.
 */
#include "lazy_sight_graph.h"

#include <algorithm>

namespace Avoid {

namespace {

std::uint64_t keyOf(std::uint32_t high, std::uint32_t low) { return (std::uint64_t(high) << 32) | low; }

// Spreads the bits of a key over the table.
std::size_t slotOf(std::uint64_t key, std::size_t mask)
{
    // Bits 32 and up of the product depend on both halves of the key; the lower ones depend on the
    // row alone and would put all columns of a row in one slot.
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

} // namespace

// Only slots bearing m_stamp count as taken, so a new stamp empties the table without touching
// them. Needed once before the first valueFor too, as fresh slots have stamp 0, the value m_stamp
// starts with.
void LazySightGraph::KeyTable::clear()
{
    m_used = 0;
    // After the 32-bit stamp wraps, slots filled long ago could match a reused stamp, so all are
    // wiped and 0 is left to mark empty slots.
    if (++m_stamp == 0) {
        for (Slot &slot : m_slots)
            slot.stamp = 0;
        m_stamp = 1;
    }
}

void LazySightGraph::KeyTable::grow()
{
    std::vector<Slot> old;
    old.swap(m_slots);
    // Doubling from 1024 keeps the size a power of two, which the mask needs.
    m_slots.assign(std::max<std::size_t>(1024, old.size() * 2), {0, 0, 0});
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot &slot : old) {
        if (slot.stamp != m_stamp)
            continue;
        std::size_t at = slotOf(slot.key, mask);
        // The keys moved all differ, so the first free slot will do without comparing.
        while (m_slots[at].stamp == m_stamp)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

std::uint32_t &LazySightGraph::KeyTable::valueFor(std::uint64_t key, bool &isNew)
{
    // At most half the slots are taken, so a probe always meets a free one: a 512th key fits in
    // 1024 slots, a 513th doubles them first.
    if (2 * (m_used + 1) > m_slots.size())
        grow();
    const std::size_t mask = m_slots.size() - 1;
    std::size_t at = slotOf(key, mask);
    while (m_slots[at].stamp == m_stamp) {
        if (m_slots[at].key == key) {
            isNew = false;
            return m_slots[at].value;
        }
        at = (at + 1) & mask;
    }
    ++m_used;
    m_slots[at] = {key, 0, m_stamp};
    isNew = true;
    return m_slots[at].value;
}

void LazySightGraph::build(const SightLines::Lines &lines, const ObstacleIndex &index,
                           const std::vector<std::pair<std::size_t, std::size_t>> &ends)
{
    m_sight.build(lines, index, ends);
    m_nodes.clear();
    m_nodeTable.clear();
    m_ends.clear();
    for (const auto &[column, row] : ends)
        m_ends.emplace_back(std::uint32_t(column), std::uint32_t(row));
    m_endNodes.clear();
    // Ends on the same grid point get the same node.
    for (const auto &[column, row] : m_ends)
        m_endNodes.push_back(nodeAt(column, row));
}

std::uint32_t LazySightGraph::nodeAt(std::uint32_t column, std::uint32_t row)
{
    bool isNew = false;
    std::uint32_t &node = m_nodeTable.valueFor(keyOf(column, row), isNew);
    if (isNew) {
        node = std::uint32_t(m_nodes.size());
        m_nodes.push_back({column, row, {notLooked, notLooked, notLooked, notLooked}, {notCounted, notCounted}});
    }
    return node;
}

bool LazySightGraph::isEnd(std::uint32_t column, std::uint32_t row) const
{
    return std::find(m_ends.begin(), m_ends.end(), std::make_pair(column, row)) != m_ends.end();
}

// A grid point on a run of one axis is a node when a run of the other axis holds it too.
bool LazySightGraph::isNode(std::uint32_t column, std::uint32_t row) const
{
    return isEnd(column, row) || (SightLines::runHolding(m_sight.rowRuns(row), column)
                                  && SightLines::runHolding(m_sight.columnRuns(column), row));
}

std::uint32_t LazySightGraph::next(std::uint32_t node, int direction)
{
    // noNode is stored like a neighbour, so a direction that leads nowhere is walked only once.
    if (m_nodes[node].next[direction] != notLooked)
        return m_nodes[node].next[direction];
    // Directions 0 and 1 raise the column and the row, 2 and 3 lower them, so that direction ^ 2
    // is the way back.
    const bool horizontal = direction % 2 == 0;
    // Copied, not referenced: nodeAt below may grow m_nodes and move its elements.
    const std::uint32_t column = m_nodes[node].column;
    const std::uint32_t row = m_nodes[node].row;
    const std::uint32_t along = horizontal ? column : row;
    const SightLines::Run *run = SightLines::runHolding(horizontal ? m_sight.rowRuns(row) : m_sight.columnRuns(column), along);
    std::uint32_t found = noNode;
    if (run) {
        const long step = direction < 2 ? 1 : -1;
        const long end = long(direction < 2 ? run->last : run->first);
        // The start is not tested but the run's end is; a node already at that end gets noNode.
        for (long at = long(along); at != end && found == noNode;) {
            at += step;
            const auto place = std::uint32_t(at);
            // The place is on this run already, so only a crossing run is looked for; a route end
            // counts without one.
            const bool node = horizontal ? SightLines::runHolding(m_sight.columnRuns(place), row) || isEnd(place, row)
                                         : SightLines::runHolding(m_sight.rowRuns(place), column) || isEnd(column, place);
            if (node)
                found = horizontal ? nodeAt(place, row) : nodeAt(column, place);
        }
    }
    m_nodes[node].next[direction] = found;
    // No node lies between the two, so the link back is known as well: if direction 1 from row 4
    // finds row 7, direction 3 from row 7 is row 4.
    if (found != noNode)
        m_nodes[found].next[direction ^ 2] = node;
    return found;
}

void LazySightGraph::aimAt(std::uint32_t target)
{
    m_target = target;
    m_bends.countTo(m_sight, m_nodes[target].column, m_nodes[target].row);
    // These counts were for the previous target. Nodes made later start as notCounted in nodeAt.
    for (Node &node : m_nodes)
        node.bends[0] = node.bends[1] = notCounted;
}

// A node no run of an axis holds is a route end, alone on its line of sight of that axis:
// the target, or one bend from the end's other line of sight.
std::uint16_t LazySightGraph::countBends(std::uint32_t node, int axis) const
{
    const std::uint32_t column = m_nodes[node].column;
    const std::uint32_t row = m_nodes[node].row;
    const std::uint32_t line = axis == 0 ? row : column;
    const std::vector<Run> &runs = axis == 0 ? m_sight.rowRuns(row) : m_sight.columnRuns(column);
    // m_bends knows a run by its line and its position in that line's list.
    if (const Run *run = SightLines::runHolding(runs, axis == 0 ? column : row))
        return m_bends.of(axis, line, std::size_t(run - runs.data()));
    if (node == m_target)
        return 0;
    const std::vector<Run> &across = axis == 0 ? m_sight.columnRuns(column) : m_sight.rowRuns(row);
    const Run *run = SightLines::runHolding(across, axis == 0 ? row : column);
    const std::uint16_t other = run ? m_bends.of(1 - axis, axis == 0 ? column : row, std::size_t(run - across.data()))
                                    : unreached;
    // A count of 2 on the other axis gives 3 here; unreached is passed on unchanged, since adding
    // one would make it look like something else.
    return other == unreached ? unreached : std::uint16_t(other + 1);
}

std::uint16_t LazySightGraph::fewestBends(std::uint32_t node, int axis)
{
    if (m_nodes[node].bends[axis] == notCounted)
        m_nodes[node].bends[axis] = countBends(node, axis);
    return m_nodes[node].bends[axis];
}

} // namespace Avoid
