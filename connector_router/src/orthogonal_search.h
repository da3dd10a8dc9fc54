#pragma once

#include "line_sort.h"
#include "obstacle_index.h"
#include "search_open_list.h"
#include "sight_graph.h"

#include <cstdint>
#include <vector>

namespace Avoid {

struct SearchResult {
    PolyLine route;
    // False when no route keeps clear of the obstacles; the route is then a plain elbow.
    bool clear = true;
    // The only obstacles the route depends on are those that meet this area: a route stays
    // the same until an obstacle appears in it or leaves it.
    Box searchArea;
};

// Finds the route of least cost in a search area, length plus a penalty per bend, by A*
// over (node, direction of travel) states. The grid is formed by the edges of the obstacles
// near the ends, the ends' own lines and the border of the searched area, and the route
// keeps to its lines of sight (sight_graph.h); some route of least cost always runs along
// them. The area starts near the ends and grows as the reach asks. A route does not bend
// inside an obstacle that holds one of its ends, so that it leaves its end boxes in a
// straight line, unless there is no other way. Buffers are kept between searches.
class OrthogonalSearch {
public:
    // How far a search looks. `LeastCost` grows the area until no route leaving it could
    // cost less than the one found, and finds the least in it. `Near` grows it at most once
    // after finding a route, when a route leaving it might cost much less, and otherwise
    // only while it holds none; in its area it finds a route within 1% of the least cost.
    enum class Reach { Near, LeastCost };

    // `exempt` lists the obstacles the route may cross because one of its ends lies in them.
    SearchResult findRoute(const ObstacleIndex &index, const Point &source, const Point &target,
                           const std::vector<std::size_t> &exempt, Reach reach = Reach::Near);

    // Cost of one bend, in scene units of length.
    static constexpr double bendCost = 50.0;

private:
    struct Grid;

    // The cost of the route found in the area, or infinity when there is none.
    double searchArea(const ObstacleIndex &index, const Box &area, const Point &source,
                      const Point &target, const std::vector<std::size_t> &exempt,
                      bool straightExits, double weight, PolyLine &route);
    double search(const Grid &grid, const ObstacleIndex &index,
                  const std::vector<std::size_t> &exempt, bool straightExits, double weight);
    PolyLine tracePath(const Grid &grid) const;
    void countBendsToTarget(std::uint32_t target);

    // Per state: the best cost so far and the state it was reached from, valid only when
    // written by the current search, so that a search need not clear every record. Sixteen
    // bytes: a wide search has four records per node of its graph, on every thread.
    struct Record {
        double cost;
        std::uint32_t parent;
        std::uint32_t search : 31;
        std::uint32_t expanded : 1;
    };
    static_assert(sizeof(Record) == 16);
    std::vector<Record> m_records;
    std::uint32_t m_search = 0;
    // Per chain of the graph: the fewest bends from it to the target, whatever the length;
    // from an unreached chain there is no way there.
    std::vector<std::uint16_t> m_bendsToTarget;
    std::vector<std::uint32_t> m_chainQueue;
    SearchOpenList m_open;
    SightGraph m_graph;
    LineSort m_lineSort;
    std::uint32_t m_goalState = 0;
};

} // namespace Avoid
