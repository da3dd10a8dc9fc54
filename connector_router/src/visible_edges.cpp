#include "visible_edges.h"

#include <algorithm>

namespace Avoid {

namespace {

std::size_t lineAt(const std::vector<double> &lines, double value)
{
    const double clamped = std::min(std::max(value, lines.front()), lines.back());
    return std::size_t(std::lower_bound(lines.begin(), lines.end(), clamped) - lines.begin());
}

// The first line at or after `value`, -1 before the first line, the count after the last.
long lineIndex(const std::vector<double> &lines, double value)
{
    if (value < lines.front())
        return -1;
    if (value > lines.back())
        return long(lines.size());
    return long(std::lower_bound(lines.begin(), lines.end(), value) - lines.begin());
}

constexpr std::uint8_t blockedBit = 4;
constexpr std::uint8_t upBit = 1;
constexpr std::uint8_t downBit = 2;

std::uint8_t directionBit(int direction) { return direction > 0 ? upBit : downBit; }

} // namespace

void VisibleEdges::build(const Grid &grid, const ObstacleIndex &index,
                         const std::vector<std::pair<std::size_t, std::size_t>> &ends)
{
    m_grid = &grid;
    m_index = &index;
    m_columns = grid.xs->size();
    m_rows = grid.ys->size();
    m_horizontal.assign(m_rows * (m_columns - 1), 0);
    m_vertical.assign(m_columns * (m_rows - 1), 0);
    markBlocked();
    // A sight line from each end of the border lines covers what is clear of them; a
    // blocked stretch starts the next one.
    for (std::size_t row : {std::size_t(0), m_rows - 1})
        for (std::size_t column = 0; column + 1 < m_columns; ++column)
            castAlong(&m_horizontal[row * (m_columns - 1)], m_columns, column, 1);
    for (std::size_t column : {std::size_t(0), m_columns - 1})
        for (std::size_t row = 0; row + 1 < m_rows; ++row)
            castAlong(&m_vertical[column * (m_rows - 1)], m_rows, row, 1);
    for (std::size_t obstacle : *grid.obstacles) {
        const Box &box = index.obstacles()[obstacle];
        for (double x : {box.left, box.right})
            for (double y : {box.top, box.bottom})
                castFrom(lineAt(*grid.xs, x), lineAt(*grid.ys, y));
    }
    for (const auto &[column, row] : ends)
        castFrom(column, row);
    m_grid = nullptr;
    m_index = nullptr;
}

// Marks every edge that lies strictly inside an obstacle: the horizontal ones on rows
// strictly between its top and bottom and columns within its sides, the vertical ones the
// other way round. The grid holds every side that lies in the searched area.
void VisibleEdges::markBlocked()
{
    const std::vector<double> &xs = *m_grid->xs;
    const std::vector<double> &ys = *m_grid->ys;
    const std::vector<std::size_t> &exempt = *m_grid->exempt;
    for (std::size_t obstacle : *m_grid->obstacles) {
        if (std::find(exempt.begin(), exempt.end(), obstacle) != exempt.end())
            continue;
        const Box &box = m_index->obstacles()[obstacle];
        const long left = lineIndex(xs, box.left);
        const long right = lineIndex(xs, box.right);
        const long top = lineIndex(ys, box.top);
        const long bottom = lineIndex(ys, box.bottom);
        for (long row = std::max(top + 1, 0L); row < std::min(bottom, long(m_rows)); ++row)
            for (long column = std::max(left, 0L); column < std::min(right, long(m_columns) - 1); ++column)
                m_horizontal[std::size_t(row) * (m_columns - 1) + std::size_t(column)] = blockedBit;
        for (long column = std::max(left + 1, 0L); column < std::min(right, long(m_columns)); ++column)
            for (long row = std::max(top, 0L); row < std::min(bottom, long(m_rows) - 1); ++row)
                m_vertical[std::size_t(column) * (m_rows - 1) + std::size_t(row)] = blockedBit;
    }
}

void VisibleEdges::castFrom(std::size_t column, std::size_t row)
{
    for (int direction : {-1, 1}) {
        castAlong(&m_horizontal[row * (m_columns - 1)], m_columns, column, direction);
        castAlong(&m_vertical[column * (m_rows - 1)], m_rows, row, direction);
    }
}

// Marks the edges of one grid line (`nodeCount` nodes, edge k between nodes k and k + 1)
// from node `from` on in `direction` until an edge is blocked or already marked that way.
void VisibleEdges::castAlong(std::uint8_t *edges, std::size_t nodeCount, std::size_t from,
                             int direction)
{
    const std::uint8_t bit = directionBit(direction);
    for (std::size_t at = from; direction > 0 ? at + 1 < nodeCount : at > 0;) {
        std::uint8_t &mark = edges[direction > 0 ? at : at - 1];
        if ((mark & (bit | blockedBit)) != 0)
            return;
        mark |= bit;
        at = direction > 0 ? at + 1 : at - 1;
    }
}

} // namespace Avoid
