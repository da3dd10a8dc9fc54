#pragma once

#include "diagram_layout/cluster.h"
#include "diagram_layout/rectangle.h"
#include "diagram_layout/topology_addon.h"

#include <memory>
#include <utility>
#include <vector>

namespace cola {

// A connection between two rectangles, by index.
using Edge = std::pair<unsigned, unsigned>;
// One length factor per edge; empty means every edge has the ideal length.
using EdgeLengths = std::vector<double>;

// Decides after each iteration, from the layout's stress, whether the layout has settled.
class TestConvergence {
public:
    explicit TestConvergence(double tolerance = 1e-4, unsigned maximumIterations = 300);
    virtual ~TestConvergence() = default;

    virtual bool operator()(double stress);
    void reset();

private:
    double m_tolerance;
    unsigned m_maximumIterations;
    unsigned m_iterations = 0;
    double m_previousStress = -1.0;
};

// Called before each iteration; returning false stops the layout there.
class PreIteration {
public:
    virtual ~PreIteration() = default;
    virtual bool operator()();
};

// Force-directed layout of rectangles by stress majorisation: connected rectangles are
// drawn about the ideal edge length apart (edge to edge), clusters are laid out as blocks
// kept apart from each other, and with overlap prevention no two rectangles overlap after
// the layout. Deterministic: the same input gives the same positions.
class ConstrainedFDLayout {
public:
    // The convergence test and pre-iteration hook stay the caller's; null means the
    // layout's own test and no hook.
    ConstrainedFDLayout(const vpsc::Rectangles &rectangles, const std::vector<Edge> &edges,
                        double idealLength, bool preventOverlaps = false,
                        const EdgeLengths &edgeLengths = EdgeLengths(),
                        TestConvergence *convergence = nullptr,
                        PreIteration *preIteration = nullptr);
    ~ConstrainedFDLayout();
    ConstrainedFDLayout(const ConstrainedFDLayout &) = delete;
    ConstrainedFDLayout &operator=(const ConstrainedFDLayout &) = delete;

    // The layout takes over the hierarchy; freeAssociatedObjects deletes it.
    void setClusterHierarchy(RootCluster *hierarchy);
    // The layout keeps a copy; the add-on stays the caller's.
    void setTopology(TopologyAddonInterface *addon);
    // A new copy of the layout's add-on, owned by the caller; null without one.
    TopologyAddonInterface *getTopology();

    // Moves rectangles only as far as needed to remove overlaps and separate clusters.
    void makeFeasible();
    // Full layout along the chosen axes, then overlap removal and cluster separation.
    void run(bool x = true, bool y = true);

    // Deletes the rectangles and the cluster hierarchy.
    void freeAssociatedObjects();

private:
    void arrange(bool withStress, bool x, bool y);

    vpsc::Rectangles m_rectangles;
    std::vector<Edge> m_edges;
    double m_idealLength;
    bool m_preventOverlaps;
    EdgeLengths m_edgeLengths;
    TestConvergence *m_convergence;
    PreIteration *m_preIteration;
    RootCluster *m_hierarchy = nullptr;
    std::unique_ptr<TopologyAddonInterface> m_topology;
};

} // namespace cola
