#pragma once

#include "obstacle_index.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Avoid {

// Directions of travel; an even direction is horizontal, and the opposite of `d` is d ^ 2.
enum Direction : int { Right = 0, Down = 1, Left = 2, Up = 3 };

// The lines of sight of a search area, line by line: from a corner of an obstacle or from a
// route end, straight on along a grid line until an obstacle blocks the way, and along the
// border of the area. Each grid line keeps its stretches of sight as runs of grid points.
class SightLines {
public:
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

    // Grid points first..last of one grid line, joined by a line of sight.
    struct Run {
        std::uint32_t first;
        std::uint32_t last;
    };

    // Adds the area's border and the sides of the obstacles that lie strictly inside it to
    // the grid lines, and sorts them without repeats.
    static void addGridLines(const ObstacleIndex &index, const std::vector<std::size_t> &obstacles, const Box &area,
                             std::vector<double> &xs, std::vector<double> &ys);

    // `ends` are the (column, row) grid points of the route's ends; lines of sight start there.
    void build(const Lines &lines, const ObstacleIndex &index,
               const std::vector<std::pair<std::size_t, std::size_t>> &ends);

    std::size_t rowCount() const { return m_rowCount; }
    std::size_t columnCount() const { return m_columnCount; }
    // A line's runs, in order along it; they never share a grid point.
    const std::vector<Run> &rowRuns(std::size_t row) const { return m_rows[row].runs; }
    const std::vector<Run> &columnRuns(std::size_t column) const { return m_columns[column].runs; }

    // The run holding grid point `at`, or nullptr.
    static const Run *runHolding(const std::vector<Run> &runs, std::uint32_t at);

private:
    // Per grid line: the grid points sight lines start from, and the runs of sight.
    struct Line {
        std::vector<std::uint32_t> sources;
        std::vector<Run> runs;
    };
    // An obstacle's blocked edge range (edges first..last - 1, edge k joining points k and
    // k + 1) on the lines from..to - 1.
    struct Blocking {
        std::uint32_t from;
        std::uint32_t to;
        Run range;
    };

    static void prepare(std::vector<Line> &lines, std::size_t count);
    static void cover(Line &line, const std::vector<Blocking> &blocking, std::size_t pointCount, bool border);
    void coverAll(std::vector<Line> &lines, std::vector<Blocking> &blockings, std::size_t lineCount,
                  std::size_t pointCount);

    std::size_t m_rowCount = 0;
    std::size_t m_columnCount = 0;
    std::vector<Line> m_rows;
    std::vector<Line> m_columns;
    std::vector<Blocking> m_rowBlockings;
    std::vector<Blocking> m_columnBlockings;
    // The obstacles blocking the line being covered, by the start of their range.
    std::vector<Blocking> m_blocking;
};

} // namespace Avoid
