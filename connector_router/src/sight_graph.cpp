#include "sight_graph.h"

#include <algorithm>

namespace Avoid {

namespace {

// The first line at or after `value`, -1 before the first line, the count after the last.
// The halving picks its side without a branch: the lines of a large area are looked up
// four times per obstacle, and a mispredicted branch per step cost more than the step.
long lineIndex(const std::vector<double> &lines, double value)
{
    if (value < lines.front())
        return -1;
    if (value > lines.back())
        return long(lines.size());
    const double *base = lines.data();
    for (std::size_t count = lines.size(); count > 1;) {
        const std::size_t half = count / 2;
        base = base[half] < value ? base + half : base;
        count -= half;
    }
    return long(base - lines.data()) + (*base < value ? 1 : 0);
}

// The line of a value given by its lineIndex, moved onto the border when outside.
std::size_t borderClamped(long index, std::size_t lineCount)
{
    return std::size_t(std::min(std::max(index, 0L), long(lineCount) - 1));
}

// Empties the first `count` lists, keeping their buffers.
template <typename List>
void resetPerRow(std::vector<List> &lists, std::size_t count)
{
    if (lists.size() < count)
        lists.resize(count);
    for (std::size_t row = 0; row < count; ++row)
        lists[row].clear();
}

} // namespace

void SightGraph::prepare(std::vector<Line> &lines, std::size_t count)
{
    if (lines.size() < count)
        lines.resize(count);
    for (std::size_t line = 0; line < count; ++line) {
        lines[line].sources.clear();
        lines[line].runs.clear();
    }
}

// A free stretch between blocked edges is one line of sight as soon as a sight line starts
// anywhere in it, since each runs on until an obstacle stops it; border lines are clear
// wherever no obstacle blocks them.
void SightGraph::cover(Line &line, const std::vector<Blocking> &blocking, std::size_t nodeCount,
                       bool border)
{
    std::sort(line.sources.begin(), line.sources.end());
    // The stretches come in order, so the search for each one's first source starts where
    // the last one's ended.
    auto source = line.sources.cbegin();
    auto coverStretch = [&](std::uint32_t first, std::uint32_t last) {
        source = std::lower_bound(source, line.sources.cend(), first);
        if (border || (source != line.sources.cend() && *source <= last))
            line.runs.push_back({first, last});
    };
    std::uint32_t freeFrom = 0;
    for (const Blocking &block : blocking) {
        const Run &blocked = block.range;
        if (blocked.first > freeFrom)
            coverStretch(freeFrom, blocked.first);
        freeFrom = std::max(freeFrom, blocked.last);
    }
    if (freeFrom + 1 < nodeCount)
        coverStretch(freeFrom, std::uint32_t(nodeCount - 1));
}

// Sweeps the lines in order, keeping the obstacles that block the present line sorted by
// where their blocked range starts, and covers each line.
void SightGraph::coverAll(std::vector<Line> &lines, std::vector<Blocking> &blockings, std::size_t lineCount,
                          std::size_t nodeCount)
{
    std::sort(blockings.begin(), blockings.end(),
              [](const Blocking &a, const Blocking &b) { return a.from < b.from; });
    m_blocking.clear();
    std::size_t next = 0;
    for (std::size_t line = 0; line < lineCount; ++line) {
        m_blocking.erase(std::remove_if(m_blocking.begin(), m_blocking.end(),
                                        [line](const Blocking &block) { return block.to <= line; }),
                         m_blocking.end());
        for (; next < blockings.size() && blockings[next].from == line; ++next)
            m_blocking.insert(std::upper_bound(m_blocking.begin(), m_blocking.end(), blockings[next],
                                               [](const Blocking &a, const Blocking &b) {
                                                   return a.range.first < b.range.first;
                                               }),
                              blockings[next]);
        cover(lines[line], m_blocking, nodeCount, line == 0 || line + 1 == lineCount);
    }
}

void SightGraph::build(const Lines &lines, const ObstacleIndex &index,
                       const std::vector<std::pair<std::size_t, std::size_t>> &ends)
{
    const std::vector<double> &xs = *lines.xs;
    const std::vector<double> &ys = *lines.ys;
    const std::size_t columns = xs.size();
    const std::size_t rows = ys.size();
    prepare(m_rows, rows);
    prepare(m_columns, columns);

    // Horizontal edges on rows strictly between an obstacle's top and bottom and between
    // its sides are blocked, and the vertical ones the other way round. The grid holds
    // every side that lies in the area.
    const std::vector<std::size_t> &exempt = *lines.exempt;
    m_rowBlockings.clear();
    m_columnBlockings.clear();
    auto addObstacle = [&](const Box &box, bool blocks) {
        const long left = lineIndex(xs, box.left);
        const long right = lineIndex(xs, box.right);
        const long top = lineIndex(ys, box.top);
        const long bottom = lineIndex(ys, box.bottom);
        for (long x : {left, right})
            for (long y : {top, bottom}) {
                const std::size_t column = borderClamped(x, columns);
                const std::size_t row = borderClamped(y, rows);
                m_rows[row].sources.push_back(std::uint32_t(column));
                m_columns[column].sources.push_back(std::uint32_t(row));
            }
        if (!blocks)
            return;
        const long firstRow = std::max(top + 1, 0L);
        const long rowEnd = std::min(bottom, long(rows));
        if (firstRow < rowEnd && std::max(left, 0L) < std::min(right, long(columns) - 1))
            m_rowBlockings.push_back(
                {std::uint32_t(firstRow), std::uint32_t(rowEnd),
                 {std::uint32_t(std::max(left, 0L)), std::uint32_t(std::min(right, long(columns) - 1))}});
        const long firstColumn = std::max(left + 1, 0L);
        const long columnEnd = std::min(right, long(columns));
        if (firstColumn < columnEnd && std::max(top, 0L) < std::min(bottom, long(rows) - 1))
            m_columnBlockings.push_back(
                {std::uint32_t(firstColumn), std::uint32_t(columnEnd),
                 {std::uint32_t(std::max(top, 0L)), std::uint32_t(std::min(bottom, long(rows) - 1))}});
    };
    for (std::size_t obstacle : *lines.obstacles)
        addObstacle(index.obstacles()[obstacle], std::find(exempt.begin(), exempt.end(), obstacle) == exempt.end());
    if (lines.walls)
        for (const Box &wall : *lines.walls)
            addObstacle(wall, true);
    // A route leaves the obstacles that hold an end straight, and may have to turn right
    // where it crosses their border: those crossings start sight lines too.
    auto addSource = [&](std::size_t column, std::size_t row) {
        m_rows[row].sources.push_back(std::uint32_t(column));
        m_columns[column].sources.push_back(std::uint32_t(row));
    };
    for (const auto &[column, row] : ends) {
        addSource(column, row);
        for (std::size_t obstacle : exempt) {
            const Box &box = index.obstacles()[obstacle];
            for (double x : {box.left, box.right})
                addSource(borderClamped(lineIndex(xs, x), columns), row);
            for (double y : {box.top, box.bottom})
                addSource(column, borderClamped(lineIndex(ys, y), rows));
        }
    }
    coverAll(m_rows, m_rowBlockings, rows, columns);
    coverAll(m_columns, m_columnBlockings, columns, rows);

    // Nodes row by row, so that each column's list comes out in row order. A sweep down the
    // rows keeps the columns whose vertical runs hold the row as a bit set, so that a row's
    // runs find their nodes without visiting every grid point.
    m_nodes.clear();
    m_chains.clear();
    resetPerRow(m_runsStarting, rows);
    for (std::size_t column = 0; column < columns; ++column)
        for (const Run &run : m_columns[column].runs)
            m_runsStarting[run.first].push_back({std::uint32_t(column), run.last});
    resetPerRow(m_runsEnding, rows);
    m_active.assign((columns + 63) / 64, 0);
    std::vector<std::pair<std::size_t, std::size_t>> sortedEnds;
    for (const auto &[column, row] : ends)
        sortedEnds.emplace_back(row, column);
    std::sort(sortedEnds.begin(), sortedEnds.end());
    auto nextEnd = sortedEnds.begin();
    // A row holds at most one node per column, and the ends on it.
    m_rowColumns.resize(columns + ends.size());
    for (std::size_t row = 0; row < rows; ++row) {
        for (const Run &started : m_runsStarting[row]) {
            m_active[started.first / 64] |= std::uint64_t(1) << (started.first % 64);
            m_runsEnding[started.last].push_back(started.first);
        }
        std::uint32_t *rowColumns = m_rowColumns.data();
        std::size_t count = 0;
        for (const Run &run : m_rows[row].runs)
            count = activeColumnsIn(run.first, run.last, rowColumns, count);
        bool endAdded = false;
        for (; nextEnd != sortedEnds.end() && nextEnd->first == row; ++nextEnd) {
            rowColumns[count++] = std::uint32_t(nextEnd->second);
            endAdded = true;
        }
        if (endAdded) {
            std::sort(rowColumns, rowColumns + count);
            count = std::size_t(std::unique(rowColumns, rowColumns + count) - rowColumns);
        }
        const auto first = std::uint32_t(m_nodes.size());
        // Field by field into place: a node made whole on the stack and copied in waited
        // for its own stores on every node.
        m_nodes.resize(first + count);
        Node *made = m_nodes.data() + first;
        for (std::size_t at = 0; at < count; ++at) {
            Node &node = made[at];
            node.column = rowColumns[at];
            node.row = std::uint32_t(row);
            std::fill(std::begin(node.next), std::end(node.next), noNode);
            std::fill(std::begin(node.chain), std::end(node.chain), noNode);
        }
        linkAlong<true>(first, rowColumns, count, m_rows[row].runs);
        for (std::uint32_t column : m_runsEnding[row])
            m_active[column / 64] &= ~(std::uint64_t(1) << (column % 64));
    }
    m_horizontalChains = std::uint32_t(m_chains.size());

    // Each column's nodes in row order: the nodes sorted by column, keeping the row order.
    m_columnStart.assign(columns + 1, 0);
    for (const Node &node : m_nodes)
        ++m_columnStart[node.column + 1];
    for (std::size_t column = 0; column < columns; ++column)
        m_columnStart[column + 1] += m_columnStart[column];
    m_columnOrder.resize(m_nodes.size());
    m_columnRows.resize(m_nodes.size());
    m_columnCrossings.resize(m_nodes.size());
    m_columnFill.assign(m_columnStart.begin(), m_columnStart.end() - 1);
    for (std::uint32_t node = 0; node < m_nodes.size(); ++node) {
        const std::uint32_t place = m_columnFill[m_nodes[node].column]++;
        m_columnOrder[place] = node;
        m_columnRows[place] = m_nodes[node].row;
        m_columnCrossings[place] = m_nodes[node].chain[0];
    }
    for (std::size_t column = 0; column < columns; ++column)
        linkAlong<false>(m_columnStart[column], m_columnRows.data() + m_columnStart[column],
                         m_columnStart[column + 1] - m_columnStart[column], m_columns[column].runs);
}

// Writes the active columns first..last, ascending, from `count` on; returns the new count.
std::size_t SightGraph::activeColumnsIn(std::uint32_t first, std::uint32_t last, std::uint32_t *columns,
                                        std::size_t count) const
{
    for (std::uint32_t word = first / 64; word <= last / 64; ++word) {
        std::uint64_t bits = m_active[word];
        if (word == first / 64)
            bits &= ~std::uint64_t(0) << (first % 64);
        if (word == last / 64 && last % 64 != 63)
            bits &= (std::uint64_t(1) << (last % 64 + 1)) - 1;
        while (bits != 0) {
            columns[count++] = std::uint32_t(word * 64 + unsigned(__builtin_ctzll(bits)));
            bits &= bits - 1;
        }
    }
    return count;
}

// Joins consecutive nodes of one grid line that lie in the same run, and numbers the
// chains they form. The line's nodes are at places first.. of the row order (the node
// numbers) or of the column order, `positions` giving each one's place along the line; a
// chain is kept as its first and last place.
template <bool Rows>
void SightGraph::linkAlong(std::uint32_t first, const std::uint32_t *positions, std::size_t count,
                           const std::vector<Run> &runs)
{
    constexpr int forward = Rows ? Right : Down;
    constexpr int back = Rows ? Left : Up;
    constexpr int axis = Rows ? 0 : 1;
    std::size_t run = 0;
    std::uint32_t previous = noNode;
    for (std::size_t at = 0; at < count; ++at) {
        const auto place = std::uint32_t(first + at);
        const std::uint32_t node = Rows ? place : m_columnOrder[place];
        bool linked = false;
        if (at > 0) {
            const std::uint32_t from = positions[at - 1];
            while (run < runs.size() && runs[run].last <= from)
                ++run;
            linked = run < runs.size() && runs[run].first <= from && positions[at] <= runs[run].last;
        }
        if (linked) {
            m_nodes[previous].next[forward] = node;
            m_nodes[node].next[back] = previous;
            m_chains.back().last = place;
        } else {
            m_chains.push_back({place, place});
        }
        m_nodes[node].chain[axis] = std::uint32_t(m_chains.size() - 1);
        previous = node;
    }
}

std::uint32_t SightGraph::nodeAt(std::size_t column, std::size_t row) const
{
    const std::uint32_t *first = m_columnOrder.data() + m_columnStart[column];
    const std::uint32_t *last = m_columnOrder.data() + m_columnStart[column + 1];
    const auto found = std::lower_bound(first, last, row, [&](std::uint32_t node, std::size_t wanted) {
        return m_nodes[node].row < wanted;
    });
    return found != last && m_nodes[*found].row == row ? *found : noNode;
}

// Breadth first from the chains through the node, a layer per bend: a route turns from one
// chain onto another where they cross.
void SightGraph::countBendsTo(std::uint32_t node, std::vector<std::uint16_t> &bends,
                              std::vector<std::uint32_t> &queue) const
{
    bends.assign(m_chains.size(), unreached);
    queue.clear();
    for (std::uint32_t chain : m_nodes[node].chain) {
        bends[chain] = 0;
        queue.push_back(chain);
    }
    for (std::size_t at = 0; at < queue.size(); ++at) {
        const std::uint32_t chain = queue[at];
        const std::uint16_t layer = bends[chain];
        if (layer + 1 >= unreached)
            break;
        auto reach = [&](std::uint32_t crossing) {
            if (bends[crossing] == unreached) {
                bends[crossing] = std::uint16_t(layer + 1);
                queue.push_back(crossing);
            }
        };
        // A horizontal chain's nodes are numbered one after the other; a vertical chain's
        // crossings are kept in the column order, so that neither walk jumps about.
        const Run &places = m_chains[chain];
        if (horizontalChain(chain))
            for (std::uint32_t on = places.first; on <= places.last; ++on)
                reach(m_nodes[on].chain[1]);
        else
            for (std::uint32_t place = places.first; place <= places.last; ++place)
                reach(m_columnCrossings[place]);
    }
}

} // namespace Avoid
