#pragma once

#include "core/model/support/model_fwd.h"
#include "core/view/diagram/row_layout.h"

#include <QColor>
#include <QGraphicsItem>
#include <QPixmap>
#include <QString>

#include <memory>

class QTextDocument;

namespace view {

class button_item;

// One row of an entity box: an icon (primary key, relationship or plain
// property), the property name with its type or relationship kind, and an
// edit button shown while the pointer is over the row. Item data 0 holds the
// property.
//
// The row's look is that of its HTML (an icon column and the text beside
// it), but a row does not draw through a text document: it lays its text
// out once, when the text, the font or the width changes, and paints the
// icon and the laid-out lines.
class property_item : public QGraphicsItem
{
public:
    // Stores the property and builds the row.
    property_item(model::property_ptr property, QGraphicsItem *parent);
    // The same, its text already laid out in `laidOut` (the plain look at
    // the row's width): it is not laid out again.
    property_item(model::property_ptr property, QGraphicsItem *parent, std::unique_ptr<row_layout> laidOut);
    ~property_item() override;

    // Nothing without property.
    void init();
    // "ERROR !" without property.
    QString buildHtml(bool hover) const;
    // What the row of the property reads: its name, then its relationship
    // kind or, when the settings show types, its type.
    static QString textOf(const model::property_ptr &property);
    // The HTML of a row with that icon file and text (escaped here, with a
    // break opportunity after each "::", so that a long type wraps between
    // its scopes).
    static QString htmlFor(const QString &icon, const QString &text, bool hover);
    // Shows `property` in this row, keeping its hover look; the text is laid
    // out again only when it reads differently.
    void showProperty(const model::property_ptr &property);
    // Asks the scene to open the property for editing when `button` is this
    // row's own button.
    void doButtonClicked(button_item *button);

    model::property_ptr getProperty() const { return m_pProperty; }
    // The edit button at (text width - 24, 4), hidden until the row is
    // hovered; made when first asked for, since most rows never show it.
    // Null without property.
    button_item *getButtonEdit();

    // As a text item's: the width the text wraps at (-1: no wrapping), the
    // colour of the text, and the text shown.
    qreal textWidth() const { return m_dTextWidth; }
    void setTextWidth(qreal width);
    QColor defaultTextColor() const { return m_colorText; }
    void setDefaultTextColor(const QColor &color);
    // The row's HTML as a text document, laid out at the row's width (for
    // reading the text as a document; the row does not draw through it),
    // kept while a few other rows' documents are asked for.
    QString toHtml() const;
    QString toPlainText() const;
    const QTextDocument *document() const;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // The icon file of the property's row.
    static QString iconOf(const model::property_ptr &property);
    // Lays the property's text out in the hover look and at the width,
    // unless the row shows that already.
    void layOut();

    model::property_ptr m_pProperty;
    button_item *m_pButtonEdit = nullptr;
    // Where the edit button stands: the text width when the row was made.
    qreal m_dButtonEditX = 0.0;
    std::unique_ptr<row_layout> m_layout;
    QPixmap m_icon;
    qreal m_dTextWidth = -1.0;
    QColor m_colorText;
    bool m_bHover = false;
    // The edit icon at 16 x 16, shared by every row until the process ends.
    static QPixmap *m_pImgEditResized;
};

} // namespace view
