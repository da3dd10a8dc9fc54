#pragma once

// What the explorer's sources share about its nodes: the roles that hold a
// node's model object and a namespace node's kind, and reading the object.

#include <QTreeWidgetItem>

#include <memory>

namespace view::tree_node {

// The model object (a shared pointer, or a namespace node's text).
constexpr int object_role = Qt::UserRole + 1;
// "ns_entity" or "ns_enumeration" on namespace nodes.
constexpr int namespace_kind_role = Qt::UserRole + 2;

template <class T>
std::shared_ptr<T> object(const QTreeWidgetItem *item)
{
    return item ? item->data(0, object_role).value<std::shared_ptr<T>>() : nullptr;
}

} // namespace view::tree_node
