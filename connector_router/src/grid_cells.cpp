/*
 * Divides an area into equal cells and turns offsets into cell numbers that stay within the grid.
 */
#include "grid_cells.h"

#include <algorithm>
#include <cmath>

namespace Avoid {

namespace {

// Bounds the cells of an area spread very thin.
constexpr double maximumCellsPerSide = 4096.0;

} // namespace

GridCells::GridCells(const Box &area, double cellWidth, double cellHeight)
    : m_left(area.left), m_top(area.top), m_columns(cellsAlong(area.right - area.left, cellWidth)),
      m_rows(cellsAlong(area.bottom - area.top, cellHeight))
{
    // Refitted to the whole number of cells: 100 wide at 30 gives 4 columns of 25. The minimum
    // keeps a flat area from causing a division by zero.
    m_cellWidth = std::max(1e-9, (area.right - area.left) / double(m_columns));
    m_cellHeight = std::max(1e-9, (area.bottom - area.top) / double(m_rows));
}

std::size_t GridCells::clampedCell(double offset, double cellSize, std::size_t count)
{
    const double cell = std::floor(offset / cellSize);
    // Negated so that NaN lands in cell 0 too.
    if (!(cell > 0.0))
        return 0;
    return cell >= double(count) ? count - 1 : std::size_t(cell);
}

std::size_t GridCells::cellsAlong(double length, double cellSize)
{
    const double cells = std::ceil(length / cellSize);
    if (!(cellSize > 0.0) || !(length > 0.0) || !(cells >= 1.0) || !std::isfinite(cells))
        return 1;
    return std::size_t(std::min(cells, maximumCellsPerSide));
}

} // namespace Avoid
