#pragma once

#include <QGraphicsTextItem>
#include <QString>
#include <QStyleOptionGraphicsItem>

class QTextDocument;

namespace view {

class base_item;

// The header of a collapsible section of a box: a rule, the section title and
// an expand or collapse icon. The box routes a click without move to
// `doMouseClickEvent`, which toggles the section with an animation and saves
// the box state.
class header_item : public QGraphicsTextItem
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
    // header icons as resources; parsed once per html, width and font, and
    // valid until the next call.
    static const QTextDocument *parsedDocument(const QString &html, qreal textWidth);

    QString getHeaderText() const { return m_sHeaderText; }
    // Stores the title and shows it in the plain form.
    void setHeaderText(const QString &text);
    bool getIsExpanded() const { return m_bIsExpanded; }
    // The box sets the state, then rebuilds the HTML.
    void setIsExpanded(bool expanded) { m_bIsExpanded = expanded; }

    // Opens or closes the section with an animation and saves the box state.
    void doMouseClickEvent();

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
    QStyleOptionGraphicsItem m_optionPaint;
};

} // namespace view
