/*
 * Segments live in numbered slots, and cells and connectors refer to them by slot number. Setting
 * a route first takes the connector's old one out through remove, which frees its slots for reuse.
 * A look-up gathers slots from the cells under each area, drops repeats by a mark on the slot, and
 * sorts what is left.
 */
#include "route_grid.h"

#include <algorithm>
#include <tuple>

namespace Avoid {

void RouteGrid::reset(const Box &area, double cellSize)
{
    m_segments.clear();
    m_freeSegments.clear();
    m_segmentsOf.clear();
    m_grid = GridCells(area, cellSize, cellSize);
    m_cells.assign(m_grid.count(), {});
}

void RouteGrid::setRoute(std::uint64_t connector, const std::vector<Point> &points)
{
    remove(connector);
    // Fewer than two points form no segment, so the connector ends up with no entry.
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
        // The mark starts at 0, which no look-up uses since they count from 1, so a reused slot is
        // not taken as already found. Points (0,0), (10,0), (10,5) give segment 0, horizontal, and
        // segment 1, not.
        m_segments[slot] = {{connector, segment, bounds}, bounds.top == bounds.bottom, 0};
        held.push_back(slot);
        m_grid.forCellsIn(bounds, [&](std::size_t cell) { m_cells[cell].push_back(slot); });
    }
}

void RouteGrid::remove(std::uint64_t connector)
{
    const auto found = m_segmentsOf.find(connector);
    if (found == m_segmentsOf.end())
        return;
    for (std::uint32_t slot : found->second) {
        // The stored bounds lead back to the same cells that setRoute filled, so each holds the
        // slot.
        m_grid.forCellsIn(m_segments[slot].entry.bounds, [&](std::size_t cell) {
            std::vector<std::uint32_t> &slots = m_cells[cell];
            slots.erase(std::find(slots.begin(), slots.end(), slot));
        });
        m_freeSegments.push_back(slot);
    }
    m_segmentsOf.erase(found);
}

std::vector<RouteGrid::Entry> RouteGrid::segmentsTouchingAny(const std::vector<Box> &areas, Along along) const
{
    // Marks are written even though the method is const, so look-ups must not overlap across
    // threads.
    const std::uint64_t lookUp = ++m_lookUps;
    std::vector<Entry> found;
    for (const Box &area : areas)
        m_grid.forCellsIn(area, [&](std::size_t cell) {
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
