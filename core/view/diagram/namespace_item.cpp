/*
 * Turns a map of member boxes into a painted frame in two steps: insertItem and removeItem only
 * change the map, and forceRefresh later reads it to set colours and rectangle or to hide the
 * frame. Callers therefore need forceRefresh after members change, move or resize. A right click
 * passes from the press through the release and a timer to the scene, which raises the menu.
 * Saving and fetching go through kz::dao.
 */
#include "core/view/diagram/namespace_item.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/scene.h"
#include "core/view/view_record_stream.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QTimer>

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
    init();
}

void namespace_item::init()
{
    setAcceptedMouseButtons(Qt::RightButton);
}

void namespace_item::forceRefresh()
{
    const tools::wait_cursor wait;
    const color_settings::color_settings_ptr background =
        color_settings::getColorByNamespace(QStringLiteral("NAMESPACE_BACKGROUND"), m_sNamespace);
    // This return leaves the old pen, brush and rectangle in place; the frame stays hidden until a
    // later refresh finds both a colour and a member.
    if (!background || m_lstItems.count() == 0) {
        hide();
        return;
    }
    const QColor fill = background->getColor1();
    m_penDefault = QPen(QBrush(fill.darker(150), Qt::SolidPattern), 2.0, Qt::SolidLine,
                        Qt::SquareCap, Qt::BevelJoin);
    m_brushDefault = QBrush(fill, Qt::SolidPattern);
    setPen(m_penDefault);
    setBrush(m_brushDefault);
    setToolTip(QStringLiteral("Namespace  { }  ") + m_sNamespace);
    QRectF members;
    for (const auto &each : m_lstItems) {
        const base_item *box = each.second;
        if (!box)
            continue;
        const QRectF place(box->pos(), box->boundingRect().size());
        if (members.width() <= 0.0 || members.height() <= 0.0)
            members = place;
        else
            members = members.united(place);
    }
    // Boxes of 100 x 50 at (0, 0) and (200, 100) unite to 300 x 150, which gives a frame at (-40,
    // -40) of 380 x 230.
    setRect(members.adjusted(-40.0, -40.0, 40.0, 40.0));
    show();
}

void namespace_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                           QWidget *widget)
{
    base_item::paint(painter, option, widget);
    QFont italic;
    italic.setItalic(true);
    painter->setFont(italic);
    const QRectF frame = rect();
    // The baseline lies 20 below the frame's top, within the margin of 40, so the label stays
    // above the member boxes.
    painter->drawText(QPoint(int(frame.left() + 10.0), int(frame.top() + 20.0)),
                      QStringLiteral("{ }  ") + m_sNamespace);
}

void namespace_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::RightButton) {
        event->ignore();
        return;
    }
    event->accept();
    // With this object as context, the timer's call is dropped if the frame is destroyed first.
    QTimer::singleShot(100, this, &namespace_item::doRaiseEvent_ShowCtxMnuNamespace);
}

void namespace_item::doRaiseEvent_ShowCtxMnuNamespace()
{
    // The cast gives null if the frame has left its scene during the delay.
    if (auto *diagram = dynamic_cast<view::scene *>(scene()))
        diagram->raiseEvent_ShowCtxMnuProject();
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
    // A key already filed keeps its first box, so replacing a box means removing its key first.
    if (!item || key.isEmpty() || m_lstItems.contains(member))
        return;
    m_lstItems.insert(member, item);
}

void namespace_item::removeItem(const QString &kind, const QString &key)
{
    // The box itself is not deleted. Remove it here before destroying it, since forceRefresh
    // dereferences the stored pointers.
    m_lstItems.removeByKey(std::make_pair(kind, key));
}

void namespace_item::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The event stays accepted, which makes the frame the mouse grabber and so brings it the
    // release that opens the menu.
    Q_UNUSED(event);
}

} // namespace view
