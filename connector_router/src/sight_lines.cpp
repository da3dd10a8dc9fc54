#include "sight_lines.h"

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

void SightLines::prepare(std::vector<Line> &lines, std::size_t count)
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
void SightLines::cover(Line &line, const std::vector<Blocking> &blocking, std::size_t pointCount,
                       bool border)
{
    std::sort(line.sources.begin(), line.sources.end());
    auto coverStretch = [&](std::uint32_t first, std::uint32_t last) {
        const auto source = std::lower_bound(line.sources.begin(), line.sources.end(), first);
        if (border || (source != line.sources.end() && *source <= last))
            line.runs.push_back({first, last});
    };
    std::uint32_t freeFrom = 0;
    for (const Blocking &block : blocking) {
        const Run &blocked = block.range;
        if (blocked.first > freeFrom)
            coverStretch(freeFrom, blocked.first);
        freeFrom = std::max(freeFrom, blocked.last);
    }
    if (freeFrom + 1 < pointCount)
        coverStretch(freeFrom, std::uint32_t(pointCount - 1));
}

// Sweeps the lines in order, keeping the obstacles that block the present line sorted by
// where their blocked range starts, and covers each line.
void SightLines::coverAll(std::vector<Line> &lines, std::vector<Blocking> &blockings, std::size_t lineCount,
                          std::size_t pointCount)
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
        cover(lines[line], m_blocking, pointCount, line == 0 || line + 1 == lineCount);
    }
}

void SightLines::build(const Lines &lines, const ObstacleIndex &index,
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
    m_rowCount = rows;
    m_columnCount = columns;
}

void SightLines::addGridLines(const ObstacleIndex &index, const std::vector<std::size_t> &obstacles, const Box &area,
                              std::vector<double> &xs, std::vector<double> &ys)
{
    xs.insert(xs.end(), {area.left, area.right});
    ys.insert(ys.end(), {area.top, area.bottom});
    for (std::size_t obstacle : obstacles) {
        const Box &box = index.obstacles()[obstacle];
        for (double x : {box.left, box.right})
            if (x > area.left && x < area.right)
                xs.push_back(x);
        for (double y : {box.top, box.bottom})
            if (y > area.top && y < area.bottom)
                ys.push_back(y);
    }
    for (std::vector<double> *lines : {&xs, &ys}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }
}

const SightLines::Run *SightLines::runHolding(const std::vector<Run> &runs, std::uint32_t at)
{
    const auto found = std::lower_bound(runs.begin(), runs.end(), at,
                                        [](const Run &run, std::uint32_t wanted) { return run.last < wanted; });
    return found != runs.end() && found->first <= at ? &*found : nullptr;
}

} // namespace Avoid
