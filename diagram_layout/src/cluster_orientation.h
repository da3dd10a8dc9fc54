#pragma once

#include "diagram_layout/constrained_fd_layout.h"
#include "layout_item.h"

#include <vector>

namespace cola {

// Mirrors laid-out clusters within their own bounds, left to right and top to bottom each
// where that shortens the edges that leave the cluster (by the sum of their centre-to-centre
// distances along the axis). The bounds stay the same, so nothing comes to overlap. Each
// entry of `clusters` lists every rectangle below one cluster; outer clusters come first.
void orientClusters(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                    const std::vector<std::vector<unsigned>> &clusters, Axes axes);

} // namespace cola
