/*
 * Holds the input of a layout and passes it to arrangeHierarchy, which moves the rectangles. run
 * and makeFeasible both go through arrange and differ in whether stress is used and which axes may
 * move; a topology addon, if set, is told once the arrangement is done. The hierarchy and addon
 * count from the next arrange on, so they are set before it.
 */
#include "diagram_layout/constrained_fd_layout.h"

#include "cluster_arrangement.h"

#include <cmath>

namespace cola {

TestConvergence::TestConvergence(double tolerance, unsigned maximumIterations)
    : m_tolerance(tolerance), m_maximumIterations(maximumIterations)
{
}

// Settled when the stress changes by less than the tolerance, relative to its size.
bool TestConvergence::operator()(double stress)
{
    ++m_iterations;
    // A negative previous stress means there is none to compare with yet. With a tolerance of
    // 0.01, going from 100 to 99.5 settles, as 0.5 is at most 0.995; the floor keeps the bound
    // from vanishing at zero stress.
    const bool settled = m_previousStress >= 0.0
        && std::abs(m_previousStress - stress) <= m_tolerance * std::max(stress, 1e-12);
    m_previousStress = stress;
    return settled || m_iterations >= m_maximumIterations;
}

void TestConvergence::reset()
{
    m_iterations = 0;
    m_previousStress = -1.0;
}

bool PreIteration::operator()() { return true; }

ConstrainedFDLayout::ConstrainedFDLayout(const vpsc::Rectangles &rectangles,
                                         const std::vector<Edge> &edges, double idealLength,
                                         bool preventOverlaps, const EdgeLengths &edgeLengths,
                                         TestConvergence *convergence, PreIteration *preIteration)
    : m_rectangles(rectangles), m_edges(edges), m_idealLength(idealLength),
      m_preventOverlaps(preventOverlaps), m_edgeLengths(edgeLengths),
      m_convergence(convergence), m_preIteration(preIteration)
{
}

ConstrainedFDLayout::~ConstrainedFDLayout() = default;

void ConstrainedFDLayout::setClusterHierarchy(RootCluster *hierarchy) { m_hierarchy = hierarchy; }

void ConstrainedFDLayout::setTopology(TopologyAddonInterface *addon)
{
    m_topology.reset(addon ? addon->clone() : nullptr);
}

TopologyAddonInterface *ConstrainedFDLayout::getTopology()
{
    // Every call makes a new clone, so the caller never gets the held addon itself.
    return m_topology ? m_topology->clone() : nullptr;
}

void ConstrainedFDLayout::makeFeasible() { arrange(false, true, true); }

void ConstrainedFDLayout::run(bool x, bool y) { arrange(true, x, y); }

void ConstrainedFDLayout::arrange(bool withStress, bool x, bool y)
{
    // Stands in when no convergence test was given; settings points to it, so it must outlive the
    // arrangeHierarchy call.
    TestConvergence ownConvergence;
    ArrangementSettings settings;
    settings.idealLength = m_idealLength;
    settings.preventOverlaps = m_preventOverlaps;
    settings.withStress = withStress;
    settings.axes = {x, y};
    settings.edgeLengths = &m_edgeLengths;
    settings.convergence = m_convergence ? m_convergence : &ownConvergence;
    settings.preIteration = m_preIteration;
    arrangeHierarchy(m_rectangles, m_edges, m_hierarchy, settings);
    if (m_topology)
        m_topology->layoutFinished(m_rectangles);
}

void ConstrainedFDLayout::freeAssociatedObjects()
{
    // The destructor does not delete the rectangles or the hierarchy, so this call does. Both must
    // come from new, and the caller's own pointers to them are dead afterwards.
    for (vpsc::Rectangle *rectangle : m_rectangles)
        delete rectangle;
    m_rectangles.clear();
    delete m_hierarchy;
    m_hierarchy = nullptr;
}

} // namespace cola
