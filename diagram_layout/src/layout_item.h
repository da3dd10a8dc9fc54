#pragma once

#include <vector>

namespace cola {

// A rectangle or a whole cluster as one block of a layout level, by its centre and size.
struct LayoutItem {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    // Kept apart from the other items that are kept apart.
    bool keepApart = true;
    // Held where it is: it only draws the others towards it.
    bool pinned = false;
};

// An edge between two items of one level with its wanted edge-to-edge length.
struct ItemEdge {
    unsigned from = 0;
    unsigned to = 0;
    double length = 0.0;
};

// Which axes a layout step may move along.
struct Axes {
    bool x = true;
    bool y = true;
};

} // namespace cola
