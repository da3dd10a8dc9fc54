#include "core/view/diagram/base_item.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::base_item> &descriptor)
{
    using view::base_item;
    kz::KzDataMemberX<base_item> *members = descriptor.dataMemberX();
    members->id(&base_item::m_key, QStringLiteral("key"));
    members->add(&base_item::m_posX, QStringLiteral("pos_x"));
    members->add(&base_item::m_posY, QStringLiteral("pos_y"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, base_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(base_item)

base_item::base_item() = default;

base_item::~base_item() = default;

} // namespace view
