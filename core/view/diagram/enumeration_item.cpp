#include "core/view/diagram/enumeration_item.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::enumeration_item> &descriptor)
{
    using view::enumeration_item;
    descriptor.setName(QStringLiteral("t_view_enumeration_item"));
    descriptor.dataMemberX()->add(&enumeration_item::m_expandAllValues,
                                  QStringLiteral("expand_all_values"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, enumeration_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(enumeration_item)

enumeration_item::enumeration_item() = default;

QSqlError enumeration_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError enumeration_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void enumeration_item::collapseHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

void enumeration_item::expandHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

} // namespace view
