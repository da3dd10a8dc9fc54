#pragma once

#include "obstacle_index.h"

#include <memory>
#include <vector>

namespace Avoid {

struct NudgingSettings {
    // Distance between neighbouring connectors that share a corridor.
    double spacing = 4.0;
    // Centre a group of shared segments in the free space around it, instead of keeping
    // it next to the line it was routed on.
    bool centreInFreeSpace = true;
};

// One route to nudge, with the obstacles that hold its ends. A fixed route stays as it is;
// the others make room for it.
struct NudgingRoute {
    const PolyLine *route = nullptr;
    const std::vector<std::size_t> *endObstacles = nullptr;
    bool fixed = false;
};

// Spreads segments that lie on one line and overlap apart by the spacing, first the
// horizontal ones, then the vertical ones, within the free space between the obstacles,
// ordered so that neighbours turn away from each other where they part. The part of a
// route inside the obstacles that hold its end stays where it is; where the rest moves,
// the route takes a short step at their border. Depends only on the routes, their order
// and the obstacles, so that the same input always gives the same result.
std::vector<PolyLine> nudgedRoutes(const std::vector<NudgingRoute> &routes,
                                   const ObstacleIndex &index, const NudgingSettings &settings);

// Nudges the routes again after each change, with the same result as nudgedRoutes on the
// same input, redoing only what the change reaches: it keeps each pass of the last nudging
// (the routes at its start, the sorted segments, their groups, moves and ranges), and a
// group with the same members, no added or removed obstacle beside it, and no segment read
// otherwise than then that bounded its members' ranges or would cut into them, makes the
// recorded moves. Changed settings or a changed number of routes start afresh.
class RouteNudging {
public:
    // Whether a nudging keeps what the next one needs to redo only what a change reaches.
    enum class Memory { KeepLast, None };

    explicit RouteNudging(Memory memory = Memory::KeepLast);
    ~RouteNudging();
    RouteNudging(const RouteNudging &) = delete;
    RouteNudging &operator=(const RouteNudging &) = delete;

    std::vector<PolyLine> nudged(const std::vector<NudgingRoute> &routes, const ObstacleIndex &index,
                                 const NudgingSettings &settings);

    // How many groups the last nudging spread afresh instead of making the recorded moves.
    std::size_t groupsSpreadAfresh() const;

private:
    struct Record;
    std::unique_ptr<Record> m_record;
    Memory m_memory;
    std::size_t m_groupsSpreadAfresh = 0;
};

} // namespace Avoid
