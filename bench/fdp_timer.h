#pragma once

#include "generated_diagram.h"

#include <QString>

#include <vector>

// Boxes as left, top, right, bottom.
using BoxRectangles = std::vector<std::vector<double>>;

struct FdpRun {
    // fdp's own time for the layout in milliseconds, the median of a few runs without its
    // start-up (the time of a run on an empty graph is taken off); negative when fdp could
    // not run.
    double milliseconds = -1.0;
    // The diagram's boxes at fdp's positions.
    BoxRectangles boxes;
};

// Lays the diagram out with Graphviz fdp (overlap removal on, plain output), giving every
// box the size of its layout rectangle (the box grown by the layout margin) and every
// namespace a cluster, after one warm-up run. The boxes, from the last run, come back at
// their own size.
FdpRun runFdp(const layouttest::GeneratedDiagram &diagram, const QString &directory);
