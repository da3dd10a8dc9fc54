#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"

#include <QHash>
#include <QString>

class QDataStream;

namespace view {

// The stored state of the project tree, the single row (id 1) of
// "t_view_project_tree" in the project file: which nodes are expanded, by
// node key, and the two scroll-bar positions.
class project_tree
{
    friend void kz::register_class<kz::KzClass<view::project_tree>>(
        kz::KzClass<view::project_tree> &descriptor);

public:
    typedef QHash<QString, bool> type_expanded_state;

    project_tree();
    virtual ~project_tree();

    long getId() const { return id; }
    int getPosScrollX() const { return pos_scroll_x; }
    void setPosScrollX(int x) { pos_scroll_x = x; }
    int getPosScrollY() const { return pos_scroll_y; }
    void setPosScrollY(int y) { pos_scroll_y = y; }
    type_expanded_state getExpandedState() const { return lst_expanded_state; }
    void setExpandedState(const type_expanded_state &state) { lst_expanded_state = state; }

private:
    long id = 1;
    int pos_scroll_x = 0;
    int pos_scroll_y = 0;
    type_expanded_state lst_expanded_state;
};

QDataStream &operator<<(QDataStream &stream, const project_tree &object);
QDataStream &operator>>(QDataStream &stream, project_tree &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::project_tree, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_ARCHIVE(view::project_tree)
