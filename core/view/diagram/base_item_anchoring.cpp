// Route ends of a box's connectors: spread along the side they leave
// through, put back to the box centre, and redrawn.
#include "core/view/diagram/base_item.h"

#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"

#include <connector_router/conn_ref.h>

#include <QLineF>
#include <QtMath>

#include <map>

namespace view {

namespace {

// A null link gives null, and so does a link that holds no route yet, because QVariant::value()
// falls back to a null pointer. Callers therefore test only the result.
Avoid::ConnRef *routeOfLink(const relationship_item *link)
{
    return link ? link->data(item_data::router_connector).value<Avoid::ConnRef *>() : nullptr;
}

// The box at the other end of the connector, seen from `box`.
base_item *otherEndOf(const relationship_item *link, const base_item *box)
{
    if (link->getItemFrom() == box)
        return link->getItemTo();
    if (link->getItemTo() == box)
        return link->getItemFrom();
    // Null means that the box is at neither end. The returns above can also give null, when the
    // far end has no box.
    return nullptr;
}

bool isAngle(double angle, double expected)
{
    // QLineF::angle() is computed in floating point, so a level segment may come out just above 0
    // or just below 360. Callers that look for 0 must test 360 too.
    return qAbs(angle - expected) <= 1e-6;
}

// Gives the box's end of the connector the free point (x, y).
void setLinkEnd(relationship_item *link, const base_item *box, double x, double y)
{
    Avoid::ConnRef *route = routeOfLink(link);
    if (!route)
        return;
    const Avoid::ConnEnd end(Avoid::Point(x, y));
    if (link->getItemFrom() == box)
        route->setSourceEndpoint(end);
    else if (link->getItemTo() == box)
        route->setDestEndpoint(end);
}

// The connectors ordered by a coordinate of their other boxes; equal
// coordinates keep their list order.
std::multimap<double, relationship_item *> orderLinksByOtherBox(
    const QList<relationship_item *> &links, const base_item *box, bool byX)
{
    // Links without another box are dropped here, so the result can be shorter than `links`.
    std::multimap<double, relationship_item *> ordered;
    for (relationship_item *link : links) {
        const base_item *other = link ? otherEndOf(link, box) : nullptr;
        if (other)
            ordered.emplace(byX ? other->pos().x() : other->pos().y(), link);
    }
    return ordered;
}

} // namespace

// Works one step outwards: with `recursive`, each neighbour spreads its own ends first, without
// going on to its neighbours. The result tells only whether this box had a side to spread; the
// neighbours' results are dropped.
bool base_item::checkConnectorsCollisions(bool recursive, QSet<base_item *> &visited)
{
    if (visited.contains(this))
        return false;
    visited.insert(this);
    // Cleared before the early return below, so a box left with a single connector keeps no stale
    // side lists.
    m_lstLinksRight.clear();
    m_lstLinksTop.clear();
    m_lstLinksLeft.clear();
    m_lstLinksBottom.clear();
    for (relationship_item *link : std::as_const(m_lstLinks)) {
        base_item *other = link ? otherEndOf(link, this) : nullptr;
        if (other && recursive)
            other->checkConnectorsCollisions(false, visited);
    }
    if (m_lstLinks.count() < 2)
        return false;

    for (relationship_item *link : std::as_const(m_lstLinks)) {
        const Avoid::ConnRef *route = routeOfLink(link);
        // Two points are needed for a direction; with an empty route `last` would wrap around,
        // being unsigned.
        if (!route || route->displayRoute().size() < 2)
            continue;
        const Avoid::PolyLine &points = route->displayRoute();
        const std::size_t last = points.size() - 1;
        const bool fromHere = link->getItemFrom() == this;
        // A route runs from source to destination, so a box at the destination reads it backwards
        // from the last point.
        const Avoid::Point &start = fromHere ? points.at(0) : points.at(last);
        const Avoid::Point &next = fromHere ? points.at(1) : points.at(last - 1);
        // QLineF counts angles counter-clockwise as seen on screen, although y grows downwards:
        // from (0, 0) to (0, -10) is 90, the top side. A slanted first segment, say 45, joins no
        // list and its end stays put.
        const double angle = QLineF(start.x, start.y, next.x, next.y).angle();
        if (isAngle(angle, 0.0) || isAngle(angle, 360.0))
            m_lstLinksRight.append(link);
        else if (isAngle(angle, 90.0))
            m_lstLinksTop.append(link);
        else if (isAngle(angle, 180.0))
            m_lstLinksLeft.append(link);
        else if (isAngle(angle, 270.0))
            m_lstLinksBottom.append(link);
    }

    bool spread = false;
    if (m_lstLinksRight.count() > 1) {
        fixCollisionsHorizontal(m_lstLinksRight, 0);
        spread = true;
    }
    if (m_lstLinksTop.count() > 1) {
        fixCollisionsVertical(m_lstLinksTop, 90);
        spread = true;
    }
    if (m_lstLinksLeft.count() > 1) {
        fixCollisionsHorizontal(m_lstLinksLeft, 180);
        spread = true;
    }
    if (m_lstLinksBottom.count() > 1) {
        fixCollisionsVertical(m_lstLinksBottom, 270);
        spread = true;
    }
    return spread;
}

void base_item::fixCollisionsHorizontal(const QList<relationship_item *> &links, int angle)
{
    const double w = rect().width();
    const double h = rect().height();
    const double cx = pos().x() + w / 2.0;
    const double anchorX = angle == 180 ? cx - w / 4.0 : cx + w / 4.0;
    // Dividing by count + 1 keeps the ends off the corners: with a height of 80 and three links
    // the step is 20, and the ends lie 20, 40 and 60 below pos().y().
    const double step = h / (links.count() + 1);
    int k = 0;
    // Ends follow the vertical order of the other boxes, so connectors to higher boxes leave
    // higher up and cross less.
    for (const auto &entry : orderLinksByOtherBox(links, this, false)) {
        ++k;
        setLinkEnd(entry.second, this, anchorX, pos().y() + k * step);
    }
}

void base_item::fixCollisionsVertical(const QList<relationship_item *> &links, int angle)
{
    const double w = rect().width();
    const double h = rect().height();
    const double cy = pos().y() + h / 2.0;
    const double anchorY = angle == 270 ? cy - h / 4.0 : cy + h / 4.0;
    // The same spacing along the width: 90 wide with two links gives ends 30 and 60 from the left
    // edge.
    const double step = w / (links.count() + 1);
    int k = 0;
    for (const auto &entry : orderLinksByOtherBox(links, this, true)) {
        ++k;
        setLinkEnd(entry.second, this, pos().x() + k * step, anchorY);
    }
}

void base_item::putAllConnectorsToCenter(bool recursive, QSet<base_item *> &visited)
{
    if (m_lstLinks.isEmpty() || visited.contains(this))
        return;
    visited.insert(this);
    const double cx = pos().x() + rect().width() / 2.0;
    const double cy = pos().y() + rect().height() / 2.0;
    for (relationship_item *link : std::as_const(m_lstLinks)) {
        // Also skips null links, which the calls below would dereference.
        if (!routeOfLink(link))
            continue;
        base_item *other = otherEndOf(link, this);
        // Asked separately from `other`, since a null `other` may just mean an unset far end; this
        // box's end is still centred then.
        if (link->getItemFrom() != this && link->getItemTo() != this)
            continue;
        setLinkEnd(link, this, cx, cy);
        if (other && recursive)
            other->putAllConnectorsToCenter(false, visited);
    }
}

void base_item::updateConnectorsPosition(bool recursive, QSet<base_item *> &visited)
{
    if (visited.contains(this))
        return;
    // The set guards boxes, not links: with `recursive`, a connector between two boxes is updated
    // from here and again from the neighbour, but two connectors to one neighbour visit it once.
    visited.insert(this);
    for (relationship_item *link : std::as_const(m_lstLinks)) {
        if (!link)
            continue;
        link->updatePosition();
        base_item *other = otherEndOf(link, this);
        if (other && recursive)
            other->updateConnectorsPosition(false, visited);
    }
}

} // namespace view
