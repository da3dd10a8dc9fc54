#pragma once

// The connector drawn between two boxes for one relationship (and its
// inverse, which shares it). With a router it follows the routed path, puts
// a cardinality label at each end, offers a band 20 wide for hovering and
// clicking, and a left click opens the carrying property (the inverse one on
// the target label). Without a router it is a straight line between the
// boxes' edges with a dot at each end.

#include "core/model/support/model_fwd.h"

#include <QBrush>
#include <QGraphicsItemGroup>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

namespace Avoid {
class Router;
} // namespace Avoid

class QGraphicsEllipseItem;
class QGraphicsLineItem;

namespace view {

class base_item;

class relationship_item : public QObject, public QGraphicsItemGroup
{
    Q_OBJECT

public:
    relationship_item(std::pair<QString, QString> key, model::property_ptr property,
                      view::base_item *from, view::base_item *to, Avoid::Router *router,
                      QGraphicsItem *parent);
    relationship_item();
    ~relationship_item() override;

    // Detaches the connector from its boxes and deletes its route; later
    // updates do nothing.
    virtual void terminate();
    int type() const override;
    QPainterPath shape() const override;
    QRectF boundingRect() const override;
    bool contains(const QPointF &point) const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    void init();
    void initPenAndBrush();
    // The hovered connector glows, drawn by its own paint under the line.
    bool isGlowing() const;
    void setGlowing(bool glowing);

    std::pair<QString, QString> getKey() const { return m_key; }
    view::base_item *getItemFrom() const { return m_pItemFrom; }
    view::base_item *getItemTo() const { return m_pItemTo; }
    model::property_ptr getProperty() const { return m_pProperty; }
    // One of the first ten route points moved at the last path update.
    bool isPathHasChanged() const { return m_bPathHasChanged; }
    QPainterPath getPath() const { return m_path; }
    QRectF getSourceLabelRect() const { return m_rectSourceLabel; }
    QString getSourceLabel() const { return m_sSourceLabel; }
    QRectF getTargetLabelRect() const { return m_rectTargetLabel; }
    QString getTargetLabel() const { return m_sTargetLabel; }
    // The tool tips of the two directions, made from the model's names at
    // each call.
    QString getToolTipText() const;
    QString getInverseToolTipText() const;
    // Old-style children; null with a router.
    QGraphicsLineItem *getLine() const { return m_lstLines.isEmpty() ? nullptr : m_lstLines.first(); }
    QGraphicsEllipseItem *getSourceDot() const { return m_pSourceDot; }
    QGraphicsEllipseItem *getTargetDot() const { return m_pTargetDot; }

    // Clears the box pointer that equals `item`.
    void removeLink(view::base_item *item);
    // Rebuilds path and labels from the route, the hit shape when they moved
    // and the tool tip while hovered (hovering makes it), or the old-style
    // line and dots from the boxes.
    void updatePosition();
    void updatePath();
    void updateText();
    void updateToolTip();
    void updateShapeAndBoundingRect();
    void updateLineToLink();
    void updateCircleToLink();
    void selectRelationItem(QGraphicsSceneMouseEvent *event);
    void removeFromRouter();

    // The part of a route (a polyline) that a repaint of `exposed` draws:
    // from the segment before the first one near `exposed` to the segment
    // after the last one, so that it gives the same pixels there as the
    // whole route; empty when no segment comes near.
    static QPainterPath exposedRun(const QPainterPath &route, const QRectF &exposed, qreal penWidth);

    // Writes the first ten points into the cache (x, y pairs); true when one
    // of them differs from the cached one by more than 1e-6.
    static bool updateRouteCache(QList<double> &cache, const std::vector<QPointF> &points);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // Where `segment` leaves the box through its edges (top, right, bottom,
    // left tested in that order): the side index, or -1 when it crosses none.
    static int crossBoxEdge(const view::base_item *box, const QLineF &segment, QPointF &crossing);
    bool hasRoute() const;

    std::pair<QString, QString> m_key;
    view::base_item *m_pItemFrom = nullptr;
    view::base_item *m_pItemTo = nullptr;
    model::property_ptr m_pProperty;
    QList<QGraphicsLineItem *> m_lstLines;
    QGraphicsEllipseItem *m_pSourceDot = nullptr;
    QGraphicsEllipseItem *m_pTargetDot = nullptr;
    QPen m_penLine;
    QPen m_penDot;
    QBrush m_brushDot;
    QPainterPath m_path;
    QRectF m_rectSourceLabel;
    QString m_sSourceLabel;
    QRectF m_rectTargetLabel;
    QString m_sTargetLabel;
    QPainterPath m_shape;
    QRectF m_boundingRect;
    Avoid::Router *m_pRouter = nullptr;
    QList<double> m_lstRouteCache;
    bool m_bTerminated = false;
    bool m_bUpdating = false;
    bool m_bPathHasChanged = false;
    bool m_bGlowing = false;
};

} // namespace view
