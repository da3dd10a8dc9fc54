#pragma once

#include "core/model/support/model_fwd.h"

#include <QColor>
#include <QGraphicsItem>
#include <QSizeF>
#include <QString>

class QPixmap;
class QTextDocument;

namespace view {

class button_item;

// One row of an entity box: an icon (primary key, relationship or plain
// property), the property name with its type or relationship kind, and an
// edit button shown while the pointer is over the row. Item data 0 holds the
// property.
//
// A box of many rows would hold a text document per row; a row keeps only
// its HTML and size instead, and is laid out and drawn through documents
// shared by every row (a bounded cache keyed by HTML, width and font).
class property_item : public QGraphicsItem
{
public:
    // Stores the property and builds the row.
    property_item(model::property_ptr property, QGraphicsItem *parent);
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
    // The hidden edit button at (text width - 24, 4).
    void initButtonEdit();
    // Asks the scene to open the property for editing when `button` is this
    // row's own button.
    void doButtonClicked(button_item *button);

    model::property_ptr getProperty() const { return m_pProperty; }
    button_item *getButtonEdit() const { return m_pButtonEdit; }

    // As a text item's: the width the text wraps at (-1: no wrapping), the
    // colour of the text, and the text shown.
    qreal textWidth() const { return m_dTextWidth; }
    void setTextWidth(qreal width);
    QColor defaultTextColor() const { return m_colorText; }
    void setDefaultTextColor(const QColor &color);
    QString toHtml() const;
    QString toPlainText() const;
    // The shown text laid out at the row's width; valid until another row
    // is laid out.
    const QTextDocument *document() const;

    int type() const override;
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    // Lays out `html` unless the row already shows it.
    void showHtml(const QString &html);
    // Takes the size of the text as laid out now.
    void measure();

    model::property_ptr m_pProperty;
    button_item *m_pButtonEdit = nullptr;
    QString m_sHtml;
    QSizeF m_size;
    qreal m_dTextWidth = -1.0;
    QColor m_colorText;
    bool m_bHover = false;
    // The edit icon at 16 x 16, shared by every row until the process ends.
    static QPixmap *m_pImgEditResized;
};

} // namespace view
