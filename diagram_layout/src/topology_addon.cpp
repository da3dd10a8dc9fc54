/*
 * Turns the rectangles of a finished layout into a list of nodes that the addon owns, while the
 * base interface ignores the result.
 */
#include "diagram_layout/topology_addon.h"

namespace cola {

TopologyAddonInterface *TopologyAddonInterface::clone() const { return new TopologyAddonInterface; }

void TopologyAddonInterface::layoutFinished(const vpsc::Rectangles &) {}

} // namespace cola

namespace topology {

Node::Node(unsigned index, vpsc::Rectangle *rectangle) : id(index), rect(rectangle) {}

ColaTopologyAddon::~ColaTopologyAddon() { clearNodes(); }

// The caller owns the copy. It gets nodes of its own, since each addon deletes its nodes, but they
// point to the same rectangles.
cola::TopologyAddonInterface *ColaTopologyAddon::clone() const
{
    auto *copy = new ColaTopologyAddon;
    for (const Node *node : topologyNodes)
        copy->topologyNodes.push_back(new Node(node->id, node->rect));
    return copy;
}

void ColaTopologyAddon::layoutFinished(const vpsc::Rectangles &rectangles)
{
    // Dropping the previous nodes first keeps each id equal to its position in the list when
    // layouts repeat.
    clearNodes();
    for (unsigned index = 0; index < rectangles.size(); ++index)
        topologyNodes.push_back(new Node(index, rectangles[index]));
}

void ColaTopologyAddon::clearNodes()
{
    for (Node *node : topologyNodes)
        delete node;
    // Emptying the list keeps a later call or the destructor from deleting the same nodes twice.
    topologyNodes.clear();
}

} // namespace topology
