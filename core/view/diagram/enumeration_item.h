#pragma once

#include "core/model/support/model_fwd.h"
#include "core/view/diagram/base_item.h"

#include <QPropertyAnimation>
#include <QRectF>

namespace view {

class header_item;
class transparent_rect_item;

// The box of one enumeration: its name as title and a "values" section
// listing its key-value pairs, opened and closed under its header. The stored
// state (table "t_view_enumeration_item") is the box's key, position and
// whether the section is open.
class enumeration_item : public base_item
{
    Q_OBJECT
    Q_PROPERTY(double HeaderAllValuesHeight READ getHeaderAllValuesHeight WRITE
                   setHeaderAllValuesHeight)

    friend void kz::register_class<kz::KzClass<view::enumeration_item>>(
        kz::KzClass<view::enumeration_item> &descriptor);

public:
    // A stored state record without enumeration and without content.
    enumeration_item();
    // The box of `enumeration`, its section open.
    explicit enumeration_item(model::enumeration_ptr enumeration, QGraphicsItem *parent = nullptr);
    ~enumeration_item() override;

    // Builds title, header, values, tool tip and colours; nothing without
    // enumeration.
    void init();
    // The title: the enumeration name in bold, or "ERROR !".
    QString buildHtml() const;
    // The HTML tool tip of an enumeration (also shown by the project tree).
    static QString buildToolTip(const model::enumeration_ptr &enumeration);

    model::enumeration_ptr getEnumeration() const { return m_pEnumeration; }
    header_item *getHeaderAllValues() const { return m_pHeaderAllValues; }
    transparent_rect_item *getRectAllValues() const { return m_pRectAllValues; }

    QString getItemName() const override;
    long getItemId() const override;
    [[nodiscard]] QSqlError kzSave() override;
    [[nodiscard]] QSqlError kzFetchById() override;
    void collapseHeader(header_item *header, bool animate) override;
    void expandHeader(header_item *header, bool animate) override;

    bool getExpandHeaderAllValues() const { return m_bExpandHeaderAllValues; }
    // Opens or closes the section without animation.
    void setExpandHeaderAllValues(bool expand);
    // The current height of the values container, 0 without container; the
    // setter is the animation step.
    double getHeaderAllValuesHeight() const;
    void setHeaderAllValuesHeight(double height);

    int type() const override { return enumerationItemType; }

public slots:
    void doRaiseEvent_ShowCtxMnuEnumeration();

protected:
    void initItem() override;
    void initPenAndBrush() override;
    void initAllValues(int &count);
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    model::enumeration_ptr m_pEnumeration;
    transparent_rect_item *m_pRectAllValues = nullptr;
    header_item *m_pHeaderAllValues = nullptr;
    QRectF m_rectAllValues;
    bool m_bExpandHeaderAllValues = true;
    QPropertyAnimation m_animHeaderAllValues;
};

QDataStream &operator<<(QDataStream &stream, const enumeration_item &object);
QDataStream &operator>>(QDataStream &stream, enumeration_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::enumeration_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::enumeration_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::enumeration_item)
