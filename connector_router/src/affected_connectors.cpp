/*
 * One area from either list is enough, even if it only shares an edge.
 */
#include "affected_connectors.h"

namespace Avoid {

bool routeMayChange(const Box &searchArea, const ChangedAreas &areas)
{
    for (const auto *list : {&areas.vacated, &areas.occupied})
        for (const Box &area : *list)
            if (area.touches(searchArea))
                return true;
    return false;
}

} // namespace Avoid
