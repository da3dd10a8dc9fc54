#include "core/view/diagram/entity_item.h"

#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::entity_item> &descriptor)
{
    using view::entity_item;
    descriptor.setName(QStringLiteral("t_view_entity_item"));
    kz::KzDataMemberX<entity_item> *members = descriptor.dataMemberX();
    members->add(&entity_item::m_expandAllProperties, QStringLiteral("expand_all_properties"));
    members->add(&entity_item::m_expandAllRelations, QStringLiteral("expand_all_relations"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, entity_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(entity_item)

entity_item::entity_item() = default;

} // namespace view
