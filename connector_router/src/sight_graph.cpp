#include "sight_graph.h"

#include <algorithm>

namespace Avoid {

namespace {

// The first line at or after `value`, -1 before the first line, the count after the last.
long lineIndex(const std::vector<double> &lines, double value)
{
    if (value < lines.front())
        return -1;
    if (value > lines.back())
        return long(lines.size());
    return long(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

// The line of a value given by its lineIndex, moved onto the border when outside.
std::size_t borderClamped(long index, std::size_t lineCount)
{
    return std::size_t(std::min(std::max(index, 0L), long(lineCount) - 1));
}

} // namespace

void SightGraph::prepare(std::vector<Line> &lines, std::size_t count)
{
    if (lines.size() < count)
        lines.resize(count);
    for (std::size_t line = 0; line < count; ++line) {
        lines[line].blocked.clear();
        lines[line].sources.clear();
        lines[line].runs.clear();
    }
}

// A free stretch between blocked edges is one line of sight as soon as a sight line starts
// anywhere in it, since each runs on until an obstacle stops it; border lines are clear
// wherever no obstacle blocks them.
void SightGraph::cover(Line &line, std::size_t nodeCount, bool border)
{
    std::sort(line.blocked.begin(), line.blocked.end(),
              [](const Run &a, const Run &b) { return a.first < b.first; });
    std::sort(line.sources.begin(), line.sources.end());
    auto coverStretch = [&](std::uint32_t first, std::uint32_t last) {
        const auto source = std::lower_bound(line.sources.begin(), line.sources.end(), first);
        if (border || (source != line.sources.end() && *source <= last))
            line.runs.push_back({first, last});
    };
    std::uint32_t freeFrom = 0;
    for (const Run &blocked : line.blocked) {
        if (blocked.first > freeFrom)
            coverStretch(freeFrom, blocked.first);
        freeFrom = std::max(freeFrom, blocked.last);
    }
    if (freeFrom + 1 < nodeCount)
        coverStretch(freeFrom, std::uint32_t(nodeCount - 1));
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
    for (std::size_t obstacle : *lines.obstacles) {
        const Box &box = index.obstacles()[obstacle];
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
        if (std::find(exempt.begin(), exempt.end(), obstacle) != exempt.end())
            continue;
        for (long row = std::max(top + 1, 0L); row < std::min(bottom, long(rows)); ++row)
            if (std::max(left, 0L) < std::min(right, long(columns) - 1))
                m_rows[std::size_t(row)].blocked.push_back(
                    {std::uint32_t(std::max(left, 0L)), std::uint32_t(std::min(right, long(columns) - 1))});
        for (long column = std::max(left + 1, 0L); column < std::min(right, long(columns)); ++column)
            if (std::max(top, 0L) < std::min(bottom, long(rows) - 1))
                m_columns[std::size_t(column)].blocked.push_back(
                    {std::uint32_t(std::max(top, 0L)), std::uint32_t(std::min(bottom, long(rows) - 1))});
    }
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
    for (std::size_t row = 0; row < rows; ++row)
        cover(m_rows[row], columns, row == 0 || row + 1 == rows);
    for (std::size_t column = 0; column < columns; ++column)
        cover(m_columns[column], rows, column == 0 || column + 1 == columns);

    // Nodes row by row, so that each column's list comes out in row order.
    m_nodes.clear();
    if (m_columnNodes.size() < columns)
        m_columnNodes.resize(columns);
    for (std::size_t column = 0; column < columns; ++column)
        m_columnNodes[column].clear();
    std::vector<std::uint32_t> columnRun(columns, 0);
    std::vector<std::pair<std::size_t, std::size_t>> sortedEnds;
    for (const auto &[column, row] : ends)
        sortedEnds.emplace_back(row, column);
    std::sort(sortedEnds.begin(), sortedEnds.end());
    auto nextEnd = sortedEnds.begin();
    std::vector<std::uint32_t> rowColumns;
    std::vector<std::uint32_t> rowNodes;
    for (std::size_t row = 0; row < rows; ++row) {
        rowColumns.clear();
        for (const Run &run : m_rows[row].runs)
            for (std::uint32_t column = run.first; column <= run.last; ++column) {
                const std::vector<Run> &columnRuns = m_columns[column].runs;
                std::uint32_t &at = columnRun[column];
                while (at < columnRuns.size() && columnRuns[at].last < row)
                    ++at;
                if (at < columnRuns.size() && columnRuns[at].first <= row)
                    rowColumns.push_back(column);
            }
        bool endAdded = false;
        for (; nextEnd != sortedEnds.end() && nextEnd->first == row; ++nextEnd) {
            rowColumns.push_back(std::uint32_t(nextEnd->second));
            endAdded = true;
        }
        if (endAdded) {
            std::sort(rowColumns.begin(), rowColumns.end());
            rowColumns.erase(std::unique(rowColumns.begin(), rowColumns.end()), rowColumns.end());
        }
        rowNodes.clear();
        for (std::uint32_t column : rowColumns) {
            const auto id = std::uint32_t(m_nodes.size());
            m_nodes.push_back({column, std::uint32_t(row), {noNode, noNode, noNode, noNode}, {noNode, noNode}});
            rowNodes.push_back(id);
            m_columnNodes[column].push_back(id);
        }
        linkAlong(rowNodes, m_rows[row].runs, true);
    }
    for (std::size_t column = 0; column < columns; ++column)
        linkAlong(m_columnNodes[column], m_columns[column].runs, false);
    numberChains();
}

void SightGraph::numberChains()
{
    m_chainStarts.clear();
    for (int axis = 0; axis < 2; ++axis) {
        const int back = axis == 0 ? Left : Up;
        for (std::uint32_t first = 0; first < m_nodes.size(); ++first) {
            if (m_nodes[first].next[back] != noNode)
                continue;
            const auto chain = std::uint32_t(m_chainStarts.size());
            m_chainStarts.push_back(first);
            for (std::uint32_t node = first; node != noNode; node = m_nodes[node].next[back ^ 2])
                m_nodes[node].chain[axis] = chain;
        }
    }
}

// Joins consecutive nodes of one grid line that lie in the same run.
void SightGraph::linkAlong(const std::vector<std::uint32_t> &nodes, const std::vector<Run> &runs,
                           bool rows)
{
    const int forward = rows ? Right : Down;
    const int back = rows ? Left : Up;
    auto position = [&](std::uint32_t node) { return rows ? m_nodes[node].column : m_nodes[node].row; };
    std::size_t run = 0;
    for (std::size_t at = 1; at < nodes.size(); ++at) {
        const std::uint32_t from = position(nodes[at - 1]);
        const std::uint32_t to = position(nodes[at]);
        while (run < runs.size() && runs[run].last <= from)
            ++run;
        if (run < runs.size() && runs[run].first <= from && to <= runs[run].last) {
            m_nodes[nodes[at - 1]].next[forward] = nodes[at];
            m_nodes[nodes[at]].next[back] = nodes[at - 1];
        }
    }
}

std::uint32_t SightGraph::nodeAt(std::size_t column, std::size_t row) const
{
    const std::vector<std::uint32_t> &nodes = m_columnNodes[column];
    const auto found = std::lower_bound(nodes.begin(), nodes.end(), row,
                                        [&](std::uint32_t node, std::size_t wanted) {
                                            return m_nodes[node].row < wanted;
                                        });
    return found != nodes.end() && m_nodes[*found].row == row ? *found : noNode;
}

} // namespace Avoid
