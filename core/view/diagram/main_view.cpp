#include "core/view/diagram/main_view.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::main_view> &descriptor)
{
    using view::main_view;
    descriptor.setName(QStringLiteral("t_view_main_view"));
    kz::KzDataMemberX<main_view> *members = descriptor.dataMemberX();
    members->id(&main_view::m_id, QStringLiteral("id"));
    members->add(&main_view::m_posX, QStringLiteral("pos_x"));
    members->add(&main_view::m_posY, QStringLiteral("pos_y"));
    members->add(&main_view::m_zoomPercent, QStringLiteral("zoom_percent"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, main_view)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(main_view)

main_view::main_view() = default;

} // namespace view
