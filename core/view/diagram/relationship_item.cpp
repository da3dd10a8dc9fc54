/*
 * Draws the connector between two entity boxes, in one of two ways chosen by whether it was given
 * a router. With a router it follows the computed route, carries "1" and "n" labels, glows under
 * the pointer and opens the relationship's property on a click; without one it is a straight line
 * with a dot at each end. updatePosition() drives both: it rebuilds path, labels and outline in
 * that order, and painting and hit testing read the stored results. Path and labels are kept in
 * scene coordinates, so a routed connector has to stay at the scene's origin. Teardown unregisters
 * it from both boxes and from the router, and may run twice.
 */
#include "core/view/diagram/relationship_item.h"

#include "core/context/ctx_project.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/string_helper.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/scene.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QFontMetrics>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

namespace view {

namespace {

// Points compared with the cache: x and y of the first ten.
constexpr int connectorRouteCacheSize = 20;

QPen connectorPen(const QColor &colour)
{
    return QPen(QBrush(colour, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// The glow of a hovered connector: a dark red halo, shifted by one pixel
// down and right, that fades over about seven pixels on each side of the
// line, as a shadow of the line blurred by 10 would. Strokes of falling
// width and rising opacity laid on each other make it densest along the
// line; the widest stays inside the hit band that bounds the item.
struct glow_stroke
{
    qreal width;
    int alpha;
};
// The widest stroke must stay first, as paint() takes the reach of the glow from it. Its 16 pixels
// give 8 on each side, 9 with the offset, which fits in the 10 pixels that
// updateShapeAndBoundingRect() leaves on each side of the line.
constexpr glow_stroke glowStrokes[] = {{16.0, 4}, {12.0, 5}, {8.0, 15}, {4.0, 36}};
// Along the line all four strokes overlap and their alphas 4, 5, 15 and 36 add up to about 60, so
// the labels glow roughly as strongly as the line.
constexpr int glowLabelAlpha = 60;
const QPointF glowOffset(1.0, 1.0);

QPen glowPen(const glow_stroke &stroke)
{
    return QPen(QBrush(QColor(150, 0, 0, stroke.alpha), Qt::SolidPattern), stroke.width, Qt::SolidLine,
                Qt::RoundCap, Qt::RoundJoin);
}

QString entityKeyOf(const model::project_ptr &project, long id)
{
    // An id the project does not know gives an empty key, so the tool tip is still built, with a
    // gap in place of the name.
    const model::entity_ptr entity = project->getEntityById(id);
    return entity ? entity->getKey() : QString();
}

// The tool tip of one direction of a relationship: the property that
// carries it, between the entities of ids `fromId` and `toId`.
QString connectorToolTip(const model::property_ptr &property, long fromId, long toId)
{
    using tools::string_helper;
    // The property must not be null; both callers check it. Without a relationship or an open
    // project the text is empty, and setting an empty tool tip removes it.
    const model::relationship_ptr relation = property->getRelation();
    const model::project_ptr project = context::ctx_project::getProject();
    if (!relation || !project)
        return QString();
    return QStringLiteral("<table><tr>")
           + QStringLiteral("<td valign='middle' align='center' width='27'>")
           + QStringLiteral("<img src=':/images/relationship.png' width='24' height='24' />")
           + QStringLiteral("</td>") + QStringLiteral("<td valign='middle' align='justify'>")
           + QStringLiteral("<b>")
           + string_helper::toHtmlEscaped(property->getName() + QStringLiteral(" (") + relation->getTypeDesc()
                                          + QStringLiteral(")"))
           + QStringLiteral("</b><br/>") + QStringLiteral("<i>from ")
           + string_helper::toHtmlEscaped(entityKeyOf(project, fromId)) + QStringLiteral(" to ")
           + string_helper::toHtmlEscaped(entityKeyOf(project, toId)) + QStringLiteral("</i>")
           + QStringLiteral("</td></tr></table>");
}

} // namespace

relationship_item::relationship_item(std::pair<QString, QString> key, model::property_ptr property,
                                     base_item *from, base_item *to, Avoid::Router *router,
                                     QGraphicsItem *parent)
    : QGraphicsItemGroup(parent), m_key(std::move(key)), m_pItemFrom(from), m_pItemTo(to),
      m_pProperty(std::move(property)), m_pRouter(router)
{
    init();
}

relationship_item::relationship_item() = default;

relationship_item::~relationship_item()
{
    // An end is null here if its box was already forgotten through removeLink() or terminate(), so
    // a box that is gone is not called.
    if (m_pItemFrom)
        m_pItemFrom->removeLink(this);
    if (m_pItemTo)
        m_pItemTo->removeLink(this);
    m_pItemFrom = nullptr;
    m_pItemTo = nullptr;
    removeFromRouter();
}

void relationship_item::init()
{
    initPenAndBrush();
    // The exposed part of a long route is all that a repaint draws.
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
    qRegisterMetaType<Avoid::ShapeRef *>("Avoid::ShapeRef *");
    qRegisterMetaType<Avoid::ConnRef *>("Avoid::ConnRef *");
    if (m_pItemFrom)
        m_pItemFrom->addLink(this);
    // A relationship of an entity with itself has the same box at both ends and registers there
    // only once.
    if (m_pItemTo && m_pItemTo != m_pItemFrom)
        m_pItemTo->addLink(this);
    // Without a router the line and dots are child items owned by the group, which draw
    // themselves. They start empty until updatePosition() places them, and hover events are not
    // asked for.
    if (!m_pRouter) {
        auto *line = new QGraphicsLineItem();
        m_lstLines.append(line);
        m_pSourceDot = new QGraphicsEllipseItem();
        m_pTargetDot = new QGraphicsEllipseItem();
        addToGroup(line);
        addToGroup(m_pSourceDot);
        addToGroup(m_pTargetDot);
        return;
    }
    setAcceptHoverEvents(true);
    m_lstRouteCache.clear();
    // The cache keeps its size from here on, and that size limits how many points
    // updateRouteCache() compares. Starting from zeros, a first route counts as changed unless its
    // points all lie at the origin.
    for (int i = 0; i < connectorRouteCacheSize; ++i)
        m_lstRouteCache.append(0.0);
}

void relationship_item::initPenAndBrush()
{
    m_penLine = connectorPen(QColor(190, 190, 235));
    m_penDot = connectorPen(QColor(140, 140, 235));
    m_brushDot = QBrush(QColor(140, 140, 255), Qt::SolidPattern);
}

int relationship_item::type() const
{
    return base_item::relationshipItemType;
}

QRectF relationship_item::boundingRect() const
{
    // An empty rectangle means that no route has been outlined yet; the group's own bounds then
    // serve.
    if (m_pRouter && (m_boundingRect.width() != 0.0 || m_boundingRect.height() != 0.0))
        return m_boundingRect;
    return QGraphicsItemGroup::boundingRect();
}

QPainterPath relationship_item::shape() const
{
    if (m_pRouter && !m_shape.isEmpty())
        return m_shape;
    return QGraphicsItemGroup::shape();
}

bool relationship_item::contains(const QPointF &point) const
{
    if (m_pRouter && !m_shape.isEmpty())
        return m_shape.contains(point);
    return QGraphicsItemGroup::contains(point);
}

void relationship_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
                              QWidget *widget)
{
    // Also taken by a connector with a router whose route is not there yet: it draws no line of
    // its own until updatePosition() has found one.
    if (!m_pRouter || !painter || m_shape.isEmpty() || m_path.elementCount() < 2) {
        QGraphicsItemGroup::paint(painter, option, widget);
        return;
    }
    const QRectF exposed = option ? option->exposedRect : boundingRect();
    // Shared by the glow and the line, and draws in whatever pen is set at the time. A label
    // outside the exposed part is skipped.
    const auto drawLabel = [painter, &exposed](const QRectF &rect, const QString &text) {
        if ((rect.width() != 0.0 || rect.height() != 0.0) && !text.isEmpty() && rect.intersects(exposed))
            painter->drawText(rect, Qt::AlignCenter, text);
    };
    if (m_bGlowing) {
        // Half of the widest stroke plus the offset, 16 / 2 + 1 = 9. The exposed part is widened
        // by it so that a segment just outside, whose halo reaches in, is drawn too.
        const qreal reach = glowStrokes[0].width / 2.0 + 1.0;
        const QPainterPath run = exposedRun(m_path, exposed.adjusted(-reach, -reach, reach, reach), m_penLine.widthF());
        painter->save();
        painter->translate(glowOffset);
        for (const glow_stroke &stroke : glowStrokes) {
            painter->setPen(glowPen(stroke));
            painter->drawPath(run);
        }
        painter->setPen(QColor(150, 0, 0, glowLabelAlpha));
        drawLabel(m_rectSourceLabel, m_sSourceLabel);
        drawLabel(m_rectTargetLabel, m_sTargetLabel);
        painter->restore();
    }
    // Set after restore(), which has undone the offset and the glow's pen. The labels below take
    // their colour from this pen as well.
    painter->setPen(m_penLine);
    painter->drawPath(exposedRun(m_path, exposed, m_penLine.widthF()));
    drawLabel(m_rectSourceLabel, m_sSourceLabel);
    drawLabel(m_rectTargetLabel, m_sTargetLabel);
}

bool relationship_item::isGlowing() const
{
    return m_bGlowing;
}

void relationship_item::setGlowing(bool glowing)
{
    if (m_bGlowing == glowing)
        return;
    m_bGlowing = glowing;
    update();
}

// Returns the part of the route from the first to the last segment that touches `exposed`,
// including what lies between them. It joins the points with straight lines, so the route must
// hold no curves. With six points, numbered 0 to 5, and only the segment from 2 to 3 exposed, the
// run becomes points 1 to 4.
QPainterPath relationship_item::exposedRun(const QPainterPath &route, const QRectF &exposed, qreal penWidth)
{
    const int count = route.elementCount();
    const qreal reach = penWidth + 1.0;
    int first = -1;
    int last = -1;
    for (int i = 0; i + 1 < count; ++i) {
        // A horizontal or vertical segment makes a rectangle without height or width, which would
        // intersect nothing. Widening it on every side, by 3 for a pen of 2, mends that and makes
        // room for the pen's own thickness.
        const QRectF segment = QRectF(QPointF(route.elementAt(i)), QPointF(route.elementAt(i + 1)))
                                   .normalized()
                                   .adjusted(-reach, -reach, reach, reach);
        if (!segment.intersects(exposed))
            continue;
        if (first < 0)
            first = i;
        last = i + 1;
    }
    if (first < 0)
        return QPainterPath();
    // One segment more on each side: the joins at the run's ends are drawn
    // as the whole route draws them, and its cut ends lie outside.
    first = qMax(0, first - 1);
    last = qMin(count - 1, last + 1);
    if (first == 0 && last == count - 1)
        return route;
    QPainterPath run(route.elementAt(first));
    for (int i = first + 1; i <= last; ++i)
        run.lineTo(route.elementAt(i));
    return run;
}

// Forgets the box without calling it back. Both ends are tested, since a relationship of an entity
// with itself has the same box twice.
void relationship_item::removeLink(base_item *item)
{
    if (m_pItemFrom == item)
        m_pItemFrom = nullptr;
    if (m_pItemTo == item)
        m_pItemTo = nullptr;
}

void relationship_item::updatePosition()
{
    // The first flag stops a call that arrives while an update is still running; the second keeps
    // a terminated connector from building its route again.
    if (m_bUpdating || m_bTerminated)
        return;
    const tools::scoped_in_event updating(m_bUpdating, true, -1);
    if (m_pRouter) {
        // Copies of the old geometry, taken before the update overwrites the members, so that the
        // scene is told of a change only when there is one.
        const QPainterPath path = m_path;
        const QRectF sourceLabel = m_rectSourceLabel;
        const QRectF targetLabel = m_rectTargetLabel;
        updatePath();
        updateText();
        // Other connectors get their tool tip when the pointer enters them; only one under the
        // pointer now would go on showing the old text.
        if (m_bGlowing)
            updateToolTip();
        if (m_path != path || m_rectSourceLabel != sourceLabel || m_rectTargetLabel != targetLabel) {
            // The path is already new, but boundingRect() still answers from the old outline until
            // the next line, which is what the scene needs at this moment.
            prepareGeometryChange();
            updateShapeAndBoundingRect();
        }
        // Needed even when the geometry is the same: a label can turn from "1" to "n" in the same
        // place, and the comparison above does not look at the text.
        update();
    } else {
        // The line comes first, because the dots are placed at its ends.
        updateLineToLink();
        updateCircleToLink();
    }
}

// Compares the points with the stored x and y pairs and overwrites those in the same pass. With 20
// entries it stops after the tenth point: i = 9 uses entries 18 and 19, while i = 10 would need
// entry 21. Once a difference is found the comparing ends but the storing goes on, so that the
// cache holds the new route throughout.
bool relationship_item::updateRouteCache(QList<double> &cache, const std::vector<QPointF> &points)
{
    bool changed = false;
    for (std::size_t i = 0; i < points.size() && int(2 * i + 1) < cache.count(); ++i) {
        const QPointF &point = points.at(i);
        if (!changed
            && (qAbs(point.x() - cache.at(int(2 * i))) > 1e-6
                || qAbs(point.y() - cache.at(int(2 * i + 1))) > 1e-6))
            changed = true;
        cache[int(2 * i)] = point.x();
        cache[int(2 * i + 1)] = point.y();
    }
    return changed;
}

void relationship_item::updatePath()
{
    m_bPathHasChanged = false;
    // Emptied first, so that a missing connector or a route of fewer than two points leaves an
    // empty path, which the labels, the outline and the painting all take as nothing to show.
    m_path = QPainterPath();
    auto *route = data(item_data::router_connector).value<Avoid::ConnRef *>();
    if (!route)
        return;
    const Avoid::PolyLine &line = route->displayRoute();
    if (line.size() < 2)
        return;
    std::vector<QPointF> points;
    points.reserve(line.size());
    for (const Avoid::Point &each : line.ps)
        points.emplace_back(each.x, each.y);
    m_path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        m_path.lineTo(points.at(i));
    m_bPathHasChanged = updateRouteCache(m_lstRouteCache, points);
}

// Returns the side of the box that the segment crosses: 0 top, 1 right, 2 bottom, 3 left, or -1
// for none; `crossing` means something only when the result is not -1. For a box of 80 x 40 at
// (100, 50), a segment from (140, 70) to (300, 70) gives side 1 and the point (180, 70). The sides
// are tried in that order, so a crossing at the top right corner counts as top, and a segment
// running through the whole box reports the lower number.
int relationship_item::crossBoxEdge(const base_item *box, const QLineF &segment, QPointF &crossing)
{
    const QPointF at = box->pos();
    const double w = box->boundingRect().width();
    const double h = box->boundingRect().height();
    const QLineF edges[4] = {QLineF(at.x(), at.y(), at.x() + w, at.y()),
                             QLineF(at.x() + w, at.y(), at.x() + w, at.y() + h),
                             QLineF(at.x() + w, at.y() + h, at.x(), at.y() + h),
                             QLineF(at.x(), at.y() + h, at.x(), at.y())};
    for (int side = 0; side < 4; ++side)
        if (segment.intersects(edges[side], &crossing) == QLineF::BoundedIntersection)
            return side;
    return -1;
}

void relationship_item::updateText()
{
    // Cleared before any check, so that each early return leaves the connector without labels
    // instead of with old ones.
    m_sSourceLabel.clear();
    m_sTargetLabel.clear();
    m_rectSourceLabel = QRectF(0.0, 0.0, 0.0, 0.0);
    m_rectTargetLabel = QRectF(0.0, 0.0, 0.0, 0.0);
    const model::relationship_ptr relation = m_pProperty ? m_pProperty->getRelation() : nullptr;
    if (!m_pItemFrom || !m_pItemTo || !relation || m_path.elementCount() <= 1)
        return;
    const int last = m_path.elementCount() - 1;
    const QLineF sourceSegment(m_path.elementAt(0), m_path.elementAt(1));
    // Runs backwards from the route's last point, so that both segments start at their own box.
    const QLineF targetSegment(m_path.elementAt(last), m_path.elementAt(last - 1));
    QPointF sourceCrossing;
    QPointF targetCrossing;
    const int sourceSide = crossBoxEdge(m_pItemFrom, sourceSegment, sourceCrossing);
    const int targetSide = crossBoxEdge(m_pItemTo, targetSegment, targetCrossing);
    // Labels come in pairs: when one end does not cross the edge of its box, neither is shown.
    if (sourceSide < 0 || targetSide < 0)
        return;
    switch (relation->getType()) {
    case model::relationship::one_to_one:
        m_sSourceLabel = QStringLiteral("1");
        m_sTargetLabel = QStringLiteral("1");
        break;
    case model::relationship::one_to_many:
        m_sSourceLabel = QStringLiteral("1");
        m_sTargetLabel = QStringLiteral("n");
        break;
    case model::relationship::many_to_one:
        m_sSourceLabel = QStringLiteral("n");
        m_sTargetLabel = QStringLiteral("1");
        break;
    case model::relationship::many_to_many:
        m_sSourceLabel = QStringLiteral("n");
        m_sTargetLabel = QStringLiteral("n");
        break;
    default:
        return;
    }
    const QFontMetrics metrics{QFont()};
    // One square size for both labels, with room for the wider text and the line height. Text
    // widths of 7 and 8 and a height of 15 give 15 + 2 = 17.
    const double size = qMax(qMax(metrics.boundingRect(m_sSourceLabel).width(),
                                  metrics.boundingRect(m_sTargetLabel).width()),
                             metrics.height())
                        + 2.0;
    // Puts the label outside the box, beside the line where it leaves. For side 1, the crossing
    // (180, 70) and size 17 it spans x from 182 to 199 and y from 53 to 70, just above the line.
    // The last case is the left side, as -1 has been ruled out above.
    const auto place = [size](int side, const QPointF &p) {
        switch (side) {
        case 0:
            return QRectF(p.x(), p.y() - size, size, size);
        case 1:
            return QRectF(p.x() + 2.0, p.y() - size, size, size);
        case 2:
            return QRectF(p.x(), p.y() + 2.0, size, size);
        default:
            return QRectF(p.x() - size, p.y() - size, size, size);
        }
    };
    m_rectSourceLabel = place(sourceSide, sourceCrossing);
    m_rectTargetLabel = place(targetSide, targetCrossing);
}

QString relationship_item::getToolTipText() const
{
    const model::relationship_ptr relation = m_pProperty ? m_pProperty->getRelation() : nullptr;
    return relation ? connectorToolTip(m_pProperty, m_pProperty->getEntityId(), relation->getEntityTargetId())
                    : QString();
}

QString relationship_item::getInverseToolTipText() const
{
    const model::relationship_ptr relation = m_pProperty ? m_pProperty->getRelation() : nullptr;
    const model::property_ptr inverse = relation ? relation->getInverse() : nullptr;
    // The inverse property belongs to the target entity, so the two ids change places. An inverse
    // implies a relationship, so `relation` is not null where it is used.
    return inverse ? connectorToolTip(inverse, relation->getEntityTargetId(), m_pProperty->getEntityId())
                   : QString();
}

void relationship_item::updateToolTip()
{
    setToolTip(getToolTipText());
}

void relationship_item::updateShapeAndBoundingRect()
{
    m_shape = QPainterPath();
    m_boundingRect = QRectF(0.0, 0.0, 0.0, 0.0);
    if (m_path.elementCount() <= 1)
        return;
    QPainterPath outline = m_path;
    if (m_rectSourceLabel.width() != 0.0 || m_rectSourceLabel.height() != 0.0)
        outline.addRect(m_rectSourceLabel);
    if (m_rectTargetLabel.width() != 0.0 || m_rectTargetLabel.height() != 0.0)
        outline.addRect(m_rectTargetLabel);
    QPainterPathStroker stroker;
    // Ten pixels on each side of the line make a thin connector easy to hit. The bounding
    // rectangle is taken from this band, so whatever is painted has to stay within it.
    stroker.setWidth(20.0);
    m_shape = stroker.createStroke(outline);
    m_boundingRect = m_shape.boundingRect();
}

void relationship_item::updateLineToLink()
{
    QGraphicsLineItem *line = getLine();
    if (!line)
        return;
    // An empty line is set first, so every return below leaves one; updateCircleToLink() reads its
    // equal ends as a sign to show no dots.
    line->setLine(QLineF());
    if (!m_pItemFrom || !m_pItemTo || m_pItemFrom->collidesWithItem(m_pItemTo, Qt::IntersectsItemShape))
        return;
    line->setPen(m_penLine);
    // The line between the centres is cut where it crosses each box. Boxes of 80 x 40 at (0, 0)
    // and (200, 0) have their centres at (40, 20) and (240, 20), and the line drawn runs from (80,
    // 20) to (200, 20).
    const QLineF centres(m_pItemFrom->sceneBoundingRect().center(),
                         m_pItemTo->sceneBoundingRect().center());
    QPointF start;
    QPointF end;
    if (crossBoxEdge(m_pItemFrom, centres, start) < 0 || crossBoxEdge(m_pItemTo, centres, end) < 0)
        return;
    line->setLine(QLineF(start, end));
}

void relationship_item::updateCircleToLink()
{
    if (!m_pSourceDot || !m_pTargetDot)
        return;
    m_pSourceDot->setRect(QRectF());
    m_pTargetDot->setRect(QRectF());
    const QGraphicsLineItem *line = getLine();
    if (!m_pItemFrom || !m_pItemTo || !line || line->line().p1() == line->line().p2())
        return;
    for (QGraphicsEllipseItem *dot : {m_pSourceDot, m_pTargetDot}) {
        dot->setPen(m_penDot);
        dot->setBrush(m_brushDot);
    }
    // Half of the dot's 6 pixels, which centres it on the end of the line: an end at (80, 20)
    // gives a rectangle from (77, 17) to (83, 23).
    const QPointF corner(3.0, 3.0);
    m_pSourceDot->setRect(QRectF(line->line().p1() - corner, QSizeF(6.0, 6.0)));
    m_pTargetDot->setRect(QRectF(line->line().p2() - corner, QSizeF(6.0, 6.0)));
}

bool relationship_item::hasRoute() const
{
    return m_pRouter && m_pProperty && m_path.elementCount() >= 2;
}

void relationship_item::selectRelationItem(QGraphicsSceneMouseEvent *event)
{
    if (!m_pRouter || !m_pProperty || !event || event->button() != Qt::LeftButton)
        return;
    event->accept();
    const model::relationship_ptr relation = m_pProperty->getRelation();
    const model::property_ptr inverse = relation ? relation->getInverse() : nullptr;
    // A click on the target's label opens the inverse property if there is one; anywhere else on
    // the connector it opens the property itself. A label that is not shown has an empty
    // rectangle, which contains no point.
    const model::property_ptr chosen =
        (inverse && m_rectTargetLabel.contains(event->scenePos())) ? inverse : m_pProperty;
    if (auto *diagram = qobject_cast<view::scene *>(scene()))
        diagram->raiseEvent_ModifyProperty(this, chosen);
}

void relationship_item::removeFromRouter()
{
    if (!m_pRouter)
        return;
    auto *route = data(item_data::router_connector).value<Avoid::ConnRef *>();
    if (!route)
        return;
    // The callback is taken off first, so that the router cannot call into this item through a
    // connector being deleted.
    route->setCallback(nullptr, nullptr);
    m_pRouter->deleteConnector(route);
    // Marks the connector as gone. The destructor calls this method again after terminate(), and
    // without the null it would delete the same connector twice.
    setData(item_data::router_connector, QVariant::fromValue<Avoid::ConnRef *>(nullptr));
}

void relationship_item::terminate()
{
    // Set before anything is taken apart, so that an updatePosition() arriving from here on
    // returns at once.
    m_bTerminated = true;
    // Has to come before the bounding rectangle is emptied, so that the scene knows which area the
    // connector covered.
    prepareGeometryChange();
    m_shape = QPainterPath();
    m_boundingRect = QRectF();
    m_path = QPainterPath();
    m_sSourceLabel.clear();
    m_sTargetLabel.clear();
    m_rectSourceLabel = QRectF();
    m_rectTargetLabel = QRectF();
    // A dropped connector waits for the event loop to delete it: it keeps
    // nothing of the project meanwhile.
    m_pProperty.reset();
    setToolTip(QString());
    m_lstRouteCache = QList<double>();
    m_penLine = QPen();
    m_penDot = QPen();
    m_brushDot = QBrush();
    if (m_pItemFrom)
        m_pItemFrom->removeLink(this);
    // Nulled after the box has been told, so that the destructor does not unregister from it
    // again.
    m_pItemFrom = nullptr;
    if (m_pItemTo)
        m_pItemTo->removeLink(this);
    m_pItemTo = nullptr;
    removeFromRouter();
}

void relationship_item::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItemGroup::mousePressEvent(event);
    // Accepting the press makes the connector the mouse grabber; otherwise the moves and the
    // release that follow would not reach it.
    if (event->button() == Qt::LeftButton)
        event->accept();
}

void relationship_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItemGroup::mouseReleaseEvent(event);
    selectRelationItem(event);
}

void relationship_item::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItemGroup::mouseDoubleClickEvent(event);
    selectRelationItem(event);
}

void relationship_item::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (hasRoute() && (event->buttons() & Qt::LeftButton)) {
        // While the left button is held, the tool tip follows the pointer: over the target's label
        // it describes the inverse direction, elsewhere the forward one. Returning here leaves out
        // the group's handler, which could drag the item.
        setToolTip(m_rectTargetLabel.contains(event->scenePos()) ? getInverseToolTipText() : getToolTipText());
        return;
    }
    QGraphicsItemGroup::mouseMoveEvent(event);
}

void relationship_item::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItemGroup::hoverEnterEvent(event);
    if (!m_pRouter)
        return;
    event->accept();
    // Built on each entry, since the names and the kind of the relationship may have changed since
    // the last one.
    updateToolTip();
    setGlowing(true);
}

void relationship_item::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsItemGroup::hoverLeaveEvent(event);
    if (!m_pRouter)
        return;
    event->accept();
    setGlowing(false);
}

} // namespace view
