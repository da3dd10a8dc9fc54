#include "core/view/diagram/namespace_item.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/view/view_record_stream.h"

#include <QGraphicsSceneMouseEvent>

template <>
void kz::register_class(kz::KzClass<view::namespace_item> &descriptor)
{
    descriptor.setName(QStringLiteral("t_view_namespace_item"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, namespace_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(namespace_item)

namespace_item::namespace_item() : namespace_item(QString()) {}

namespace_item::namespace_item(const QString &ns) : m_sNamespace(ns)
{
    setAcceptedMouseButtons(Qt::RightButton);
}

QSqlError namespace_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError namespace_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void namespace_item::collapseHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

void namespace_item::expandHeader(header_item *header, bool animate)
{
    Q_UNUSED(header);
    Q_UNUSED(animate);
}

void namespace_item::insertItem(const QString &kind, const QString &key, base_item *item)
{
    const std::pair<QString, QString> member(kind, key);
    if (!item || key.isEmpty() || m_lstItems.contains(member))
        return;
    m_lstItems.insert(member, item);
}

void namespace_item::removeItem(const QString &kind, const QString &key)
{
    m_lstItems.removeByKey(std::make_pair(kind, key));
}

void namespace_item::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    Q_UNUSED(event);
}

} // namespace view
