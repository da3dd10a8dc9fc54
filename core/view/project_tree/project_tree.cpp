#include "core/view/project_tree/project_tree.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::project_tree> &descriptor)
{
    using view::project_tree;
    descriptor.setName(QStringLiteral("t_view_project_tree"));
    kz::KzDataMemberX<project_tree> *members = descriptor.dataMemberX();
    members->id(&project_tree::id, QStringLiteral("id"));
    members->add(&project_tree::pos_scroll_x, QStringLiteral("pos_scroll_x"));
    members->add(&project_tree::pos_scroll_y, QStringLiteral("pos_scroll_y"));
    // Node key -> expanded, stored as its archive text.
    if (kz::JzDataMember *state =
            members->add(&project_tree::lst_expanded_state, QStringLiteral("lst_expanded_state")))
        state->setSqlType(QStringLiteral("TEXT"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, project_tree)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(project_tree)

project_tree::project_tree() = default;

project_tree::~project_tree() = default;

} // namespace view
