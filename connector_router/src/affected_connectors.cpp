#include "affected_connectors.h"

namespace Avoid {

namespace {

bool crossesInterior(const PolyLine &route, const Box &area)
{
    for (std::size_t index = 1; index < route.size(); ++index)
        if (area.segmentCrossesInterior(route.ps[index - 1], route.ps[index]))
            return true;
    return false;
}

} // namespace

bool routeMayChange(const PolyLine &route, const Point &source, const Point &destination,
                    const ChangedAreas &areas)
{
    if (route.empty())
        return true;
    for (const auto *list : {&areas.vacated, &areas.occupied})
        for (const Box &area : *list)
            if (area.contains(source) || area.contains(destination))
                return true;
    for (const Box &area : areas.occupied)
        if (crossesInterior(route, area))
            return true;
    // A route that went around an obstacle runs along its border.
    for (const Box &area : areas.vacated)
        for (std::size_t index = 1; index < route.size(); ++index)
            if (area.touches(Box::spanning(route.ps[index - 1], route.ps[index])))
                return true;
    return false;
}

} // namespace Avoid
