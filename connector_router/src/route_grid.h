#pragma once

#include "box.h"
#include "grid_cells.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace Avoid {

// Where the drawn routes run: each segment of each connector's route in the cells of a
// bucket grid that its bounds meet, so that the routes near an edit are found without
// looking at every route. Kept in step as routes change; segments beyond the grid fall in
// its border cells, as do the places looked up there.
class RouteGrid {
public:
    // One segment: from point `segment` to point `segment + 1` of a connector's route.
    struct Entry {
        std::uint64_t connector;
        std::size_t segment;
        Box bounds;
    };
    // Which segments a look-up wants; a segment of no length counts as horizontal.
    enum class Along { Either, Horizontal, Vertical };

    // Empties the grid and lays it over `area` in cells of about `cellSize` on each side.
    void reset(const Box &area, double cellSize);
    // The connector's route is now `points` (empty: none).
    void setRoute(std::uint64_t connector, const std::vector<Point> &points);
    void remove(std::uint64_t connector);

    // The segments running `along` whose bounds meet any of the closed areas, in creation
    // order of their connectors and then along each route, each once.
    std::vector<Entry> segmentsTouchingAny(const std::vector<Box> &areas, Along along = Along::Either) const;

private:
    struct Stored {
        Entry entry;
        bool horizontal;
        // The look-up that found it last, so that each look-up lists it once.
        mutable std::uint64_t foundBy;
    };

    std::vector<Stored> m_segments;
    std::vector<std::uint32_t> m_freeSegments;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_segmentsOf;
    std::vector<std::vector<std::uint32_t>> m_cells{1};
    mutable std::uint64_t m_lookUps = 0;
    GridCells m_grid;
};

} // namespace Avoid
