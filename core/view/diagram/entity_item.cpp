#include "core/view/diagram/entity_item.h"

#include "core/mapping/data_access/kz_dao.h"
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

QSqlError entity_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError entity_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void entity_item::collapseHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

void entity_item::expandHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

} // namespace view
