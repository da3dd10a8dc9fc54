/*
 * Draws a diagram box, handles its drag and keeps its position in a state row. A press records the
 * start position, raises the box and hides connectors; the release compares positions and, after a
 * real move, saves through saveState(). That either writes the single row or hands over to
 * saveStateList(), which writes several rows in one transaction. Both copy the live position into
 * the mapped fields with refreshState() first, while restoreState() goes the other way, from the
 * row to the scene. An invalid QSqlError means success throughout.
 */
#include "core/view/diagram/base_item.h"

#include "core/mapping/registration/kz_register.h"
#include "core/model/support/persistable.h"
#include "core/tools/prompter.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_host.h"
#include "core/view/diagram/box_body_picture.h"
#include "core/view/diagram/box_shadow.h"
#include "core/view/diagram/box_state_rows.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/scene.h"
#include "core/view/view_record_stream.h"
#include "kzeron/database/kz_session.h"

#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

template <>
void kz::register_class(kz::KzClass<view::base_item> &descriptor)
{
    using view::base_item;
    // Only these three members are mapped here, with the key as the row's identity; position
    // changes reach them through refreshState(), not by moving the box.
    kz::KzDataMemberX<base_item> *members = descriptor.dataMemberX();
    members->id(&base_item::m_key, QStringLiteral("key"));
    members->add(&base_item::m_posX, QStringLiteral("pos_x"));
    members->add(&base_item::m_posY, QStringLiteral("pos_y"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, base_item)

namespace view {

namespace {

// The corners of a box, which its shadow follows.
constexpr qreal boxCornerRadius = 10.0;

// Box z values: from 1e6 up to, not including, the pressed value.
bool isBoxZValue(double z)
{
    // The pressed value 1000000000.9 falls outside this range, and so does the initial saved value
    // 0.0, so neither is ever taken for a box's resting z value.
    return z >= 1000000.0 && z < 999999999.9;
}

// The viewer opens the project file read-only: box states are not stored.
bool isBoxStateReadOnly()
{
    // Without a host the states count as writable.
    const undo_redo::undo_host *host = undo_redo::undo_host::instance();
    return host && host->isViewerMode();
}

void showBoxStateError(const QString &text, const QSqlError &error)
{
    tools::prompter::current().critical(nullptr, QStringLiteral("Tavrelo"), text + error.text());
}

} // namespace

TVL_VIEW_RECORD_STREAM_OPERATORS(base_item)

base_item::base_item() = default;

base_item::base_item(std::shared_ptr<model::persistable> item, QGraphicsItem *parent)
    : QGraphicsRectItem(parent), m_pItem(std::move(item))
{
}

base_item::~base_item()
{
    // The connectors are not owned and refer back to this box, so they must be detached before it
    // goes. The destructor is pure virtual in the header but still needs this body, because
    // derived destructors call it.
    removeAllLinks();
}

void base_item::terminate()
{
    // Qt wants this call before the geometry changes, so that the scene's index does not keep
    // outdated bounds.
    prepareGeometryChange();
    removeAllLinks();
}

QVariant base_item::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Reading the box's scene transform after a move marks its children's
    // as out of date, so that they are computed again from the new place.
    // The scene's bounds follow the move.
    if (change == ItemPositionHasChanged) {
        sceneTransform();
        if (auto *diagram = dynamic_cast<view::scene *>(scene()))
            diagram->topItemChanged(this);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void base_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // Pen and brush are picked per repaint without touching pen(), so hovering or selecting
    // changes neither the cached shape nor the bounds. Selection takes precedence over hover for
    // the brush; the pen has its own colour for both together.
    const bool selected = option->state.testFlag(QStyle::State_Selected);
    const bool hovered = option->state.testFlag(QStyle::State_MouseOver);
    if (selected) {
        painter->setPen(hovered ? m_penMouseHoverSelected : m_penSelected);
        painter->setBrush(m_brushSelected);
    } else if (hovered) {
        painter->setPen(m_penMouseHover);
        painter->setBrush(m_brushMouseHover);
    } else {
        painter->setPen(m_penDefault);
        painter->setBrush(m_brushDefault);
    }
    drawBoxBody(*painter, rect(), boxCornerRadius);
}

QPainterPath base_item::shape() const
{
    // An empty path means that no shape was computed yet. Comparing with the rectangle and pen
    // used last time makes explicit invalidation by setRect() or setPen() callers unnecessary.
    // With a 150 by 20 rectangle and a pen of width 2, the half pen is 1 and the shape runs from
    // (-1, -1) to (151, 21).
    if (m_shape.isEmpty() || m_shapeRect != rect() || m_shapePen != pen()) {
        m_shapeRect = rect();
        m_shapePen = pen();
        // The rectangle the pen's outline covers, as a plain rectangle: the
        // raster engine clips the children to it as a rectangle, where the
        // stroked outline with its bevelled corners is a path clip.
        const qreal halfPen = pen().style() == Qt::NoPen ? 0.0 : pen().widthF() / 2.0;
        m_shape = QPainterPath();
        m_shape.addRect(rect().adjusted(-halfPen, -halfPen, halfPen, halfPen));
    }
    return m_shape;
}

QString base_item::getItemName() const
{
    return QString();
}

long base_item::getItemId() const
{
    return 0;
}

void base_item::initItem()
{
    // The item data holds a bare pointer; it stays valid because m_pItem shares ownership of the
    // object for as long as the box lives.
    setData(item_data::model_object, QVariant::fromValue(m_pItem.get()));
    setAcceptHoverEvents(true);
    setRect(0.0, 0.0, m_iWidth, 20.0);
    // Without ItemSendsGeometryChanges Qt would not report position changes to itemChange(), and
    // the scene would not follow a move.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
             | QGraphicsItem::ItemClipsChildrenToShape | QGraphicsItem::ItemSendsGeometryChanges);
    auto *shadow = new box_shadow(this, boxCornerRadius);
    shadow->setColor(QColor(63, 63, 63, 100));
    shadow->setBlurRadius(10.0);
    shadow->setOffset(5.0, 5.0);
    // The box takes ownership of the effect.
    setGraphicsEffect(shadow);
}

void base_item::initPenAndBrush()
{
    const color_settings::color_settings_ptr normal =
        color_settings::getColorByProject(QStringLiteral("ENTITY_DEFAULT"));
    const color_settings::color_settings_ptr selected =
        color_settings::getColorByProject(QStringLiteral("ENTITY_SELECTED"));
    const color_settings::color_settings_ptr hover =
        color_settings::getColorByProject(QStringLiteral("ENTITY_MOUSE_HOVER"));
    const color_settings::color_settings_ptr hoverSelected =
        color_settings::getColorByProject(QStringLiteral("ENTITY_MOUSE_HOVER_SELECTED"));
    // A null record selects the fallback colour given here. The brushes take their gradient from
    // the current rectangle, so this has to run after the rectangle is set, and again after a
    // resize if the gradient is to span the new size.
    m_penDefault = colorPen(normal, QColor(120, 120, 235));
    m_penSelected = colorPen(selected, QColor(190, 100, 100));
    m_penMouseHover = colorPen(hover, QColor(50, 50, 255));
    m_penMouseHoverSelected = colorPen(hoverSelected, QColor(240, 50, 50));
    m_brushDefault = colorBrush(normal, QColor(200, 200, 255));
    m_brushSelected = colorBrush(selected, QColor(255, 200, 200));
    m_brushMouseHover = colorBrush(hover, QColor(200, 200, 255));
    setPen(m_penDefault);
    setBrush(m_brushDefault);
}

QPen base_item::colorPen(const std::shared_ptr<color_settings> &record, const QColor &contour)
{
    return QPen(QBrush(record ? record->getColor1() : contour, Qt::SolidPattern), 2.0,
                Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QBrush base_item::colorBrush(const std::shared_ptr<color_settings> &record, const QColor &end) const
{
    // The gradient uses item coordinates, not proportions: for a 150 by 20 box it runs from (0, 0)
    // to (150, 20), and that stays fixed in the returned brush.
    const QRectF box = rect();
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0.0, record ? record->getColor3() : QColor(Qt::white));
    gradient.setColorAt(1.0, record ? record->getColor2() : end);
    return QBrush(gradient);
}

QString base_item::getKey() const
{
    // The model object's id wins over a key given by setKey(); id 42 gives "ITEM_42".
    if (m_pItem)
        return keyOf(m_pItem->getId());
    return m_key;
}

QString base_item::keyOf(long id)
{
    return QStringLiteral("ITEM_") + QString::number(id);
}

void base_item::refreshState()
{
    m_key = getKey();
    m_posX = pos().x();
    m_posY = pos().y();
}

QSqlError base_item::saveState(bool group)
{
    // Viewer mode reports success although nothing is written, so callers need no case of their
    // own for it.
    if (isBoxStateReadOnly())
        return QSqlError();
    const tools::wait_cursor wait;
    // A drag moves all selected boxes together, so their rows are saved together. With one
    // selected item or none, only this box is meant.
    if (group && scene() && scene()->selectedItems().count() > 1)
        return saveGroupState();
    const auto *diagram = dynamic_cast<const view::scene *>(scene());
    // Pending places from the load need the list path even for a single box, since kzSave() below
    // writes this row alone.
    if (diagram && !diagram->unsavedPlaces().isEmpty())
        return saveStateList({this}, tr("An error occurred saving the item state :\n"));
    refreshState();
    const QSqlError error = kzSave();
    if (error.isValid())
        showBoxStateError(tr("An error occurred saving the item state :\n"), error);
    return error;
}

QSqlError base_item::saveGroupState()
{
    if (!scene())
        return QSqlError();
    QList<base_item *> boxes;
    // The selection can also hold items that are not boxes; the cast drops them.
    for (QGraphicsItem *each : scene()->selectedItems())
        if (auto *box = dynamic_cast<base_item *>(each))
            boxes.append(box);
    return saveStateList(boxes, tr("An error occurred saving all selected items state :\n"));
}

QSqlError base_item::saveStateList(const QList<base_item *> &boxes, const QString &lead)
{
    // The empty check also protects the first() call below.
    if (isBoxStateReadOnly() || boxes.isEmpty())
        return QSqlError();
    const tools::wait_cursor wait;
    // The places that the load gave boxes without a stored one go along.
    auto *diagram = dynamic_cast<view::scene *>(boxes.first()->scene());
    QList<base_item *> rows = boxes;
    if (diagram) {
        // The set keeps a box from being written twice: with boxes {A} and unsaved places {A, B},
        // the rows become {A, B}.
        const QSet<base_item *> listed(boxes.cbegin(), boxes.cend());
        for (base_item *placed : diagram->unsavedPlaces())
            if (!listed.contains(placed))
                rows.append(placed);
    }
    for (base_item *box : std::as_const(rows))
        box->refreshState();
    // One transaction: the writes join it, and a failure rolls back every
    // row of the list.
    kz::KzSession session;
    session += box_state_rows::save(rows);
    session.close();
    const QSqlError error = session.firstError();
    if (error.isValid())
        showBoxStateError(lead, error);
    else if (diagram)
        diagram->forgetUnsavedPlaces();
    return error;
}

QSqlError base_item::restoreState()
{
    // The fetch looks the row up by m_key, so the key has to be set first.
    m_key = getKey();
    const QSqlError error = kzFetchById();
    if (error.isValid()) {
        showBoxStateError(tr("An error occurred loading the item state :\n"), error);
        return error;
    }
    setX(m_posX);
    setY(m_posY);
    return error;
}

void base_item::updateOldPosition()
{
    m_ptOldPosition = pos();
}

void base_item::checkPositionChanged(bool withSelection)
{
    auto *diagram = dynamic_cast<view::scene *>(scene());
    if (!diagram)
        return;
    QList<QGraphicsItem *> items;
    if (withSelection)
        items = diagram->selectedItems();
    // This box is added whether selected or not, so with the selection it can appear twice in the
    // list.
    items.append(this);
    diagram->updateObstacleToRouter(items);
}

void base_item::updateAllLinks()
{
    checkPositionChanged(false);
    // A fresh set for each call: it marks the boxes already handled in this pass, which stops
    // connected boxes from revisiting each other.
    QSet<base_item *> visited;
    updateConnectorsPosition(true, visited);
    auto *diagram = dynamic_cast<view::scene *>(scene());
    // While the scene is handling an expand or collapse, its rectangle is left alone here.
    if (diagram && !diagram->isExpandCollapseInEvent())
        diagram->doUpdateSceneRect(QList<QString>() << data(item_data::namespace_name).toString());
}

QList<std::pair<int, long>> base_item::getOtherItemsSelected() const
{
    QList<std::pair<int, long>> others;
    if (!scene())
        return others;
    for (QGraphicsItem *each : scene()->selectedItems()) {
        if (each == this)
            continue;
        const int kind = each->type();
        // Namespace frames, connectors and rows are left out; only entity, enumeration and comment
        // boxes are reported.
        if (kind != entityItemType && kind != enumerationItemType && kind != commentItemType)
            continue;
        if (const auto *box = dynamic_cast<const base_item *>(each))
            others.append(std::make_pair(kind, box->getItemId()));
    }
    return others;
}

void base_item::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class updates the selection first, so that the connectors hidden below match the
    // selection after this press.
    QGraphicsRectItem::mousePressEvent(event);
    // A press that arrives while the box is still raised fails this test and keeps the resting
    // value saved before.
    if (isBoxZValue(zValue()))
        m_dSavedZValue = zValue();
    setZValue(pressedZValue);
    showHideAllLinks(false);
    m_ptOldPosition = pos();
    // Accepting makes the box the mouse grabber, which brings it the matching release.
    event->accept();
}

void base_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsRectItem::mouseReleaseEvent(event);
    // A click without movement writes nothing. The comparison needs the position recorded by the
    // press, so it comes before the update below.
    if (pos() != m_ptOldPosition)
        (void)saveState(true); // shows its own error
    m_ptOldPosition = pos();
    // Puts the box back at its resting height, provided that a press has saved one.
    if (isBoxZValue(m_dSavedZValue))
        setZValue(m_dSavedZValue);
    showHideAllLinks(true);
    event->accept();
}

} // namespace view
