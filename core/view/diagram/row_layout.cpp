#include "core/view/diagram/row_layout.h"

#include "core/view/diagram/box_text.h"

#include <QPainter>
#include <QPixmap>
#include <QTextLine>
#include <QTextOption>
#include <QtMath>

namespace view {

namespace {

using box_text::documentMargin;
constexpr qreal cellSpacing = 2.0;
constexpr qreal iconColumn = 20.0;
constexpr qreal iconSide = 16.0;
// From the row's left edge to its text column, and the width that the
// margins and the icon column take from the row.
constexpr qreal textLeft = documentMargin + cellSpacing + iconColumn + cellSpacing;
constexpr qreal besideText = textLeft + cellSpacing + documentMargin;
// The line of a row without width: wider than any text it holds.
constexpr qreal unwrappedLineWidth = 1.0e6;

// The text as HTML shows it in a cell, with a zero-width space after each
// "::".
QString shownText(const QString &text)
{
    QString shown = box_text::collapsedSpaces(text);
    shown.replace(QLatin1String("::"), QStringLiteral("::") + QChar(0x200B));
    return shown;
}

} // namespace

bool row_layout::shows(const QString &text, const QFont &font, qreal width) const
{
    return text == m_sText && qFuzzyCompare(width, m_dWidth) && font == m_layout.font();
}

void row_layout::layOut(const QString &text, const QFont &font, qreal width)
{
    m_sText = text;
    m_dWidth = width;
    m_layout.setText(shownText(text));
    m_layout.setFont(font);
    QTextOption option(Qt::AlignJustify);
    option.setWrapMode(width < 0.0 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_layout.setTextOption(option);
    const qreal lineWidth = width < 0.0 ? unwrappedLineWidth : width - besideText;
    qreal textHeight = 0.0;
    qreal widest = 0.0;
    m_layout.beginLayout();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition(QPointF(0.0, textHeight));
        textHeight += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    m_layout.endLayout();
    m_glyphs.clear();
    m_bGlyphsPlaced = false;
    const qreal content = qMax(iconSide, textHeight);
    const qreal top = documentMargin + cellSpacing;
    m_size = QSizeF(width < 0.0 ? qCeil(widest + besideText) : width, content + 2.0 * top);
    m_textAt = QPointF(textLeft, top + (content - textHeight) / 2.0);
    m_iconRect = QRectF(documentMargin + cellSpacing + (iconColumn - iconSide) / 2.0,
                        top + (content - iconSide) / 2.0, iconSide, iconSide);
}

void row_layout::draw(QPainter *painter, const QPixmap &icon, const QColor &color) const
{
    painter->drawPixmap(m_iconRect, icon, QRectF(icon.rect()));
    painter->setPen(color);
    if (!m_bGlyphsPlaced) {
        m_glyphs = m_layout.glyphRuns();
        m_bGlyphsPlaced = true;
    }
    for (const QGlyphRun &glyphs : m_glyphs)
        painter->drawGlyphRun(m_textAt, glyphs);
}

} // namespace view
