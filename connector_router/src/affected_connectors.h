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

// Whether the shape changes can alter a route that depends only on the obstacles meeting
// its search area: a shape left that area or came into it.
bool routeMayChange(const Box &searchArea, const ChangedAreas &areas);

} // namespace Avoid
