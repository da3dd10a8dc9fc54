#pragma once

#include <QColor>
#include <QGraphicsItem>
#include <QString>

#include <memory>

class QTextDocument;

namespace view {

class base_item;

// The header of a collapsible section of a box: a rule, the section title and
// an expand or collapse icon. The box routes a click without move to
// `doMouseClickEvent`, which toggles the section with an animation and saves
// the box state. It draws a laid-out document that every header of the same
// html, width and font shares, in its own text colour.
class header_item : public QGraphicsItem
{
public:
    // A child of the box; `parent` must not be null.
    header_item(base_item *parent, const QString &text);
    ~header_item() override;

    // Hover events, text width from the box, HTML in the plain form.
    void init();
    QString buildHtml(bool hover) const;
    // The HTML of a header showing `text` (escaped here) in that state.
    static QString htmlFor(const QString &text, bool expanded, bool hover);
    // The document of a header's html laid out at that text width, with the
    // header icons as resources; parsed once per html, width and font while
    // recently asked for, and never changed afterwards.
    static std::shared_ptr<const QTextDocument> parsedDocument(const QString &html, qreal textWidth);

    // What is shown: the document, its html and text, at the box's width.
    const QTextDocument *document() const { return m_pDocument.get(); }
    void setHtml(const QString &html);
    QString toHtml() const;
    QString toPlainText() const;
    qreal textWidth() const { return m_dTextWidth; }
    QColor defaultTextColor() const { return m_textColor; }
    void setDefaultTextColor(const QColor &color);

    QString getHeaderText() const { return m_sHeaderText; }
    // Stores the title and shows it in the plain form.
    void setHeaderText(const QString &text);
    bool getIsExpanded() const { return m_bIsExpanded; }
    // The box sets the state, then rebuilds the HTML.
    void setIsExpanded(bool expanded) { m_bIsExpanded = expanded; }

    // Opens or closes the section with an animation and saves the box state.
    void doMouseClickEvent();

    QRectF boundingRect() const override;
    // Drawn without selection or focus frame.
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option,
               QWidget *widget) override;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    base_item *m_pParentItem;
    bool m_bIsExpanded = true;
    QString m_sHeaderText;
    qreal m_dTextWidth = 0.0;
    QColor m_textColor;
    std::shared_ptr<const QTextDocument> m_pDocument;
};

} // namespace view
