#include "core/view/diagram/comment_item.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

template <>
void kz::register_class(kz::KzClass<view::comment_item> &descriptor)
{
    using view::comment_item;
    descriptor.setName(QStringLiteral("t_view_comment_item"));
    descriptor.dataMemberX()->add(&comment_item::m_expandCommentText,
                                  QStringLiteral("expand_comment_text"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, comment_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(comment_item)

comment_item::comment_item() = default;

QSqlError comment_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError comment_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void comment_item::collapseHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

void comment_item::expandHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

} // namespace view
