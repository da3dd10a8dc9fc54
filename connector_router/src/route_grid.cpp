#include "route_grid.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Avoid {

namespace {

// Bounds the grid of a diagram spread very thin.
constexpr double maximumCellsPerSide = 1024.0;

std::size_t cellsAlong(double length, double cellSize)
{
    const double cells = std::ceil(length / cellSize);
    if (!(cells >= 1.0) || !std::isfinite(cells))
        return 1;
    return std::size_t(std::min(cells, maximumCellsPerSide));
}

} // namespace

void RouteGrid::reset(const Box &area, double cellSize)
{
    m_segments.clear();
    m_freeSegments.clear();
    m_segmentsOf.clear();
    m_left = area.left;
    m_top = area.top;
    const bool usable = cellSize > 0.0 && std::isfinite(cellSize);
    m_columns = usable ? cellsAlong(area.right - area.left, cellSize) : 1;
    m_rows = usable ? cellsAlong(area.bottom - area.top, cellSize) : 1;
    m_cellWidth = std::max(1e-9, (area.right - area.left) / double(m_columns));
    m_cellHeight = std::max(1e-9, (area.bottom - area.top) / double(m_rows));
    m_cells.assign(m_columns * m_rows, {});
}

std::size_t RouteGrid::clampedCell(double offset, double cellSize, std::size_t count)
{
    const double cell = std::floor(offset / cellSize);
    if (!(cell > 0.0))
        return 0;
    return cell >= double(count) ? count - 1 : std::size_t(cell);
}

template <typename Visit>
void RouteGrid::forCellsIn(const Box &area, Visit visit) const
{
    const std::size_t firstColumn = clampedCell(area.left - m_left, m_cellWidth, m_columns);
    const std::size_t lastColumn = clampedCell(area.right - m_left, m_cellWidth, m_columns);
    const std::size_t firstRow = clampedCell(area.top - m_top, m_cellHeight, m_rows);
    const std::size_t lastRow = clampedCell(area.bottom - m_top, m_cellHeight, m_rows);
    for (std::size_t row = firstRow; row <= lastRow; ++row)
        for (std::size_t column = firstColumn; column <= lastColumn; ++column)
            visit(row * m_columns + column);
}

void RouteGrid::setRoute(std::uint64_t connector, const std::vector<Point> &points)
{
    remove(connector);
    if (points.size() < 2)
        return;
    std::vector<std::uint32_t> &held = m_segmentsOf[connector];
    for (std::size_t segment = 0; segment + 1 < points.size(); ++segment) {
        const Box bounds = Box::spanning(points[segment], points[segment + 1]);
        std::uint32_t slot;
        if (m_freeSegments.empty()) {
            slot = std::uint32_t(m_segments.size());
            m_segments.emplace_back();
        } else {
            slot = m_freeSegments.back();
            m_freeSegments.pop_back();
        }
        m_segments[slot] = {{connector, segment, bounds}, bounds.top == bounds.bottom, 0};
        held.push_back(slot);
        forCellsIn(bounds, [&](std::size_t cell) { m_cells[cell].push_back(slot); });
    }
}

void RouteGrid::remove(std::uint64_t connector)
{
    const auto found = m_segmentsOf.find(connector);
    if (found == m_segmentsOf.end())
        return;
    for (std::uint32_t slot : found->second) {
        forCellsIn(m_segments[slot].entry.bounds, [&](std::size_t cell) {
            std::vector<std::uint32_t> &slots = m_cells[cell];
            slots.erase(std::find(slots.begin(), slots.end(), slot));
        });
        m_freeSegments.push_back(slot);
    }
    m_segmentsOf.erase(found);
}

std::vector<RouteGrid::Entry> RouteGrid::segmentsTouchingAny(const std::vector<Box> &areas, Along along) const
{
    const std::uint64_t lookUp = ++m_lookUps;
    std::vector<Entry> found;
    for (const Box &area : areas)
        forCellsIn(area, [&](std::size_t cell) {
            for (std::uint32_t slot : m_cells[cell]) {
                const Stored &stored = m_segments[slot];
                if (stored.foundBy == lookUp || (along == Along::Horizontal && !stored.horizontal)
                    || (along == Along::Vertical && stored.horizontal) || !stored.entry.bounds.touches(area))
                    continue;
                stored.foundBy = lookUp;
                found.push_back(stored.entry);
            }
        });
    std::sort(found.begin(), found.end(), [](const Entry &a, const Entry &b) {
        return std::tie(a.connector, a.segment) < std::tie(b.connector, b.segment);
    });
    return found;
}

} // namespace Avoid
