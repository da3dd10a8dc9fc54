#pragma once

#include "diagram_layout/rectangle.h"

#include <vector>

namespace cola {

// Extension point of the layout. The layout keeps its own copy of the add-on it is given
// and tells it the final rectangles when a layout step ends.
class TopologyAddonInterface {
public:
    TopologyAddonInterface() = default;
    virtual ~TopologyAddonInterface() = default;
    TopologyAddonInterface(const TopologyAddonInterface &) = delete;
    TopologyAddonInterface &operator=(const TopologyAddonInterface &) = delete;

    virtual TopologyAddonInterface *clone() const;
    virtual void layoutFinished(const vpsc::Rectangles &rectangles);
};

} // namespace cola

namespace topology {

// One laid-out rectangle: its index in the layout's list and the rectangle itself.
class Node {
public:
    Node(unsigned index, vpsc::Rectangle *rectangle);

    unsigned id;
    vpsc::Rectangle *rect;
};

using Nodes = std::vector<Node *>;

// The add-on through which the final rectangles are read back: after a layout step its
// node list holds one node per rectangle, in index order. It owns its nodes; the
// rectangles stay the layout's.
class ColaTopologyAddon : public cola::TopologyAddonInterface {
public:
    ColaTopologyAddon() = default;
    ~ColaTopologyAddon() override;

    cola::TopologyAddonInterface *clone() const override;
    void layoutFinished(const vpsc::Rectangles &rectangles) override;

    Nodes topologyNodes;

private:
    void clearNodes();
};

} // namespace topology
