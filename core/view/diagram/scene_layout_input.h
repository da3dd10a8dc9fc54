#pragma once

// The automatic layout's input as the scene makes it from its boxes: one
// rectangle per box (the box grown by 40 on each side), one edge per
// connector and one cluster per namespace. Until it is handed to a layout it
// owns its rectangles and clusters (the root cluster owns the others).

#include <diagram_layout/diagram_layout.h>

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

namespace view {

class base_item;

class scene_layout_input
{
public:
    // Margin added on each side of a box to make its rectangle.
    static constexpr double rectangleMargin = 40.0;

    scene_layout_input();
    ~scene_layout_input();
    scene_layout_input(scene_layout_input &&other) noexcept;
    scene_layout_input(const scene_layout_input &) = delete;
    scene_layout_input &operator=(const scene_layout_input &) = delete;
    scene_layout_input &operator=(scene_layout_input &&) = delete;

    // The layout now owns the rectangles and the cluster hierarchy.
    void handOver();

    // Columns of the grid the boxes were placed on first.
    int columns = 0;
    vpsc::Rectangles rectangles;
    std::vector<cola::Edge> edges;
    std::unique_ptr<cola::RootCluster> rootCluster;
    QHash<QString, cola::RectangularCluster *> namespaceClusters;
    // The box of each rectangle index.
    QList<view::base_item *> boxes;
};

} // namespace view
