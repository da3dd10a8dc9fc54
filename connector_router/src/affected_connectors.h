#pragma once

#include "box.h"

#include <vector>

namespace Avoid {

// Where shapes appeared and where they left since the last routing.
struct ChangedAreas {
    std::vector<Box> vacated;
    std::vector<Box> occupied;

    bool empty() const { return vacated.empty() && occupied.empty(); }
    void clear()
    {
        vacated.clear();
        occupied.clear();
    }
};

// Whether the shape changes can alter a connector's best route: an end lies in a changed
// area (which changes the shapes it may cross), a new obstacle stands on the route, or an
// obstacle left a place the route ran along.
bool routeMayChange(const PolyLine &route, const Point &source, const Point &destination,
                    const ChangedAreas &areas);

} // namespace Avoid
