#pragma once

// The common base of every box of the diagram (entity, enumeration and
// comment boxes, namespace frames): its look, its stored state (a key and a
// position, one row per box in the table of its kind), the drag that moves it
// and the other selected boxes, and the connectors attached to it.

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QBrush>
#include <QColor>
#include <QGraphicsRectItem>
#include <QList>
#include <QObject>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QSqlError>
#include <QString>

#include <memory>
#include <utility>

class QDataStream;

namespace model {
class persistable;
}

namespace view {

class color_settings;
class header_item;
class relationship_item;

class base_item : public QObject, public QGraphicsRectItem
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::base_item>>(
        kz::KzClass<view::base_item> &descriptor);

public:
    // Item types of the diagram (QGraphicsItem::type()).
    static constexpr int entityItemType = QGraphicsItem::UserType + 1;
    static constexpr int propertyItemType = QGraphicsItem::UserType + 2;
    static constexpr int relationshipItemType = QGraphicsItem::UserType + 3;
    static constexpr int enumerationItemType = QGraphicsItem::UserType + 4;
    static constexpr int commentItemType = QGraphicsItem::UserType + 5;
    static constexpr int namespaceItemType = QGraphicsItem::UserType + 6;
    // Z value of a pressed box until its release; boxes live in [1e6, this).
    static constexpr double pressedZValue = 1000000000.9;

    // A record of the mapping layer, or a namespace frame: no model object.
    base_item();
    base_item(std::shared_ptr<model::persistable> item, QGraphicsItem *parent);
    ~base_item() override = 0;

    // Detaches the box from its connectors before the scene removes it.
    virtual void terminate();
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;
    // The shape QGraphicsRectItem gives (the rectangle stroked with the pen),
    // kept until the rectangle or the pen changes: the box clips its rows to
    // it at every repaint.
    QPainterPath shape() const override;
    virtual QString getItemName() const;
    virtual long getItemId() const;
    // Writes, respectively reads, the box's state row (by key).
    [[nodiscard]] virtual QSqlError kzSave() = 0;
    [[nodiscard]] virtual QSqlError kzFetchById() = 0;
    virtual void collapseHeader(view::header_item *header, bool animate) = 0;
    virtual void expandHeader(view::header_item *header, bool animate) = 0;
    // Look of a box: flags, first rectangle, shadow; pens and gradients.
    virtual void initItem();
    virtual void initPenAndBrush();

    // "ITEM_" + the model object's id; the stored key without model object.
    QString getKey() const;
    // The key of the stored state of a box showing the element of that id.
    static QString keyOf(long id);
    void setKey(const QString &key) { m_key = key; }
    // The position stored with the state row, not the live one.
    double getPosX() const { return m_posX; }
    void setPosX(double x) { m_posX = x; }
    double getPosY() const { return m_posY; }
    void setPosY(double y) { m_posY = y; }
    // Copies the key and the live position into the state row fields.
    void refreshState();
    // Saves this box's row, or with `group` and several selected items every
    // selected box's row (saveGroupState). Errors are shown and returned.
    // Rows of boxes that the load placed anew go along (saveStateList).
    [[nodiscard]] QSqlError saveState(bool group);
    // Saves the rows of every selected box in one transaction: all or none.
    [[nodiscard]] QSqlError saveGroupState();
    // Saves the rows of the boxes in one transaction (box_state_rows), stopping
    // at the first failure, which rolls back every row and is shown once after
    // `lead`. The rows of the boxes that the load placed and no row holds
    // yet are written in the same transaction.
    // Nothing is written in viewer mode.
    [[nodiscard]] static QSqlError saveStateList(const QList<view::base_item *> &boxes, const QString &lead);
    // Reads the row by key and moves the box there; an error leaves it.
    [[nodiscard]] QSqlError restoreState();
    void updateOldPosition();
    QPointF getOldPosition() const { return m_ptOldPosition; }
    // The rectangle with every section open, recorded by the boxes.
    QRectF getFullRect() const { return m_rectFull; }

    // Connectors attached to the box, as source or target; not owned.
    void addLink(view::relationship_item *link);
    void removeLink(view::relationship_item *link);
    // Forgets every connector; each loses its end at this box.
    void removeAllLinks();
    QList<view::relationship_item *> getAllLinks() const { return m_lstLinks; }
    // The box at the other end of each connector (duplicates kept, none for
    // a connector of the box to itself).
    QList<view::base_item *> getAllItemsLinked() const;
    // Hides the connectors of the pressed box and of the selected ones, or
    // shows them again with those that the last press hid.
    void showHideAllLinks(bool show);
    void checkPositionChanged(bool withSelection);
    // After the box changed size or place: its obstacle, its connectors
    // redrawn, then the scene rectangle and the frame of its namespace.
    void updateAllLinks();

    // Anchoring passes over the route ends of the box's connectors; each box
    // is handled once per pass (`visited`), and `recursive` also handles the
    // boxes at the other ends, one step deep. checkConnectorsCollisions
    // spreads the connectors leaving through one side evenly along it, in
    // the order of the other boxes' positions (ties in link order).
    bool checkConnectorsCollisions(bool recursive, QSet<view::base_item *> &visited);
    void fixCollisionsHorizontal(const QList<view::relationship_item *> &links, int angle);
    void fixCollisionsVertical(const QList<view::relationship_item *> &links, int angle);
    void putAllConnectorsToCenter(bool recursive, QSet<view::base_item *> &visited);
    void updateConnectorsPosition(bool recursive, QSet<view::base_item *> &visited);
    // The connectors of the last checkConnectorsCollisions by side.
    QList<view::relationship_item *> getLinksRight() const { return m_lstLinksRight; }
    QList<view::relationship_item *> getLinksTop() const { return m_lstLinksTop; }
    QList<view::relationship_item *> getLinksLeft() const { return m_lstLinksLeft; }
    QList<view::relationship_item *> getLinksBottom() const { return m_lstLinksBottom; }

    // The other selected boxes as (item type, element id).
    QList<std::pair<int, long>> getOtherItemsSelected() const;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    // A moved box brings the scene places of its title and rows up to date
    // at once: a view that shows the shadow's kept picture of a box after a
    // mere move would leave them at the old place for every later drawing.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

    // A box pen (width 2, solid) of the record's contour colour, or of
    // `contour` without record.
    static QPen colorPen(const std::shared_ptr<view::color_settings> &record, const QColor &contour);
    // A gradient over the box rectangle as it is now, from the record's
    // colour 3 to its colour 2, or from white to `end` without record.
    QBrush colorBrush(const std::shared_ptr<view::color_settings> &record, const QColor &end) const;

    std::shared_ptr<model::persistable> m_pItem;
    QPointF m_ptOldPosition;
    QString m_key;
    double m_posX = 0.0;
    double m_posY = 0.0;
    double m_dSavedZValue = 0.0;
    QPen m_penDefault;
    QPen m_penSelected;
    QPen m_penMouseHover;
    QPen m_penMouseHoverSelected;
    QBrush m_brushDefault;
    QBrush m_brushSelected;
    QBrush m_brushMouseHover;
    QRectF m_rectFull;
    mutable QPainterPath m_shape;
    mutable QRectF m_shapeRect;
    mutable QPen m_shapePen;
    QList<view::relationship_item *> m_lstLinks;
    QList<view::relationship_item *> m_lstLinksRight;
    QList<view::relationship_item *> m_lstLinksTop;
    QList<view::relationship_item *> m_lstLinksLeft;
    QList<view::relationship_item *> m_lstLinksBottom;
    int m_iWidth = 150;
};

QDataStream &operator<<(QDataStream &stream, const base_item &object);
QDataStream &operator>>(QDataStream &stream, base_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::base_item, QObject, 0)
KZ_REGISTER_PRIMARY_KEY(view::base_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::base_item)
