#pragma once

#include "box.h"

#include <cstddef>

namespace Avoid {

// Equal cells laid over an area, numbered row by row. Places beyond the area fall in its
// border cells, so that anything kept in the cells it meets is found by a look at the cells
// of any area that meets it, wherever either lies.
class GridCells {
public:
    GridCells() = default;
    // Cells of about the given size, at least one along each side.
    GridCells(const Box &area, double cellWidth, double cellHeight);

    std::size_t count() const { return m_columns * m_rows; }
    std::size_t cellAt(double x, double y) const
    {
        return clampedCell(y - m_top, m_cellHeight, m_rows) * m_columns + clampedCell(x - m_left, m_cellWidth, m_columns);
    }
    // Calls `visit` with the number of every cell that the closed area meets.
    template <typename Visit>
    void forCellsIn(const Box &area, Visit visit) const
    {
        const std::size_t firstColumn = clampedCell(area.left - m_left, m_cellWidth, m_columns);
        const std::size_t lastColumn = clampedCell(area.right - m_left, m_cellWidth, m_columns);
        const std::size_t firstRow = clampedCell(area.top - m_top, m_cellHeight, m_rows);
        const std::size_t lastRow = clampedCell(area.bottom - m_top, m_cellHeight, m_rows);
        for (std::size_t row = firstRow; row <= lastRow; ++row)
            for (std::size_t column = firstColumn; column <= lastColumn; ++column)
                visit(row * m_columns + column);
    }

private:
    static std::size_t clampedCell(double offset, double cellSize, std::size_t count);
    static std::size_t cellsAlong(double length, double cellSize);

    double m_left = 0.0;
    double m_top = 0.0;
    double m_cellWidth = 1.0;
    double m_cellHeight = 1.0;
    std::size_t m_columns = 1;
    std::size_t m_rows = 1;
};

} // namespace Avoid
