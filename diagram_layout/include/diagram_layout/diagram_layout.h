#pragma once

// The constrained layout: rectangles, clusters, the layout and its topology add-on.
#include "diagram_layout/cluster.h"
#include "diagram_layout/constrained_fd_layout.h"
#include "diagram_layout/rectangle.h"
#include "diagram_layout/topology_addon.h"
