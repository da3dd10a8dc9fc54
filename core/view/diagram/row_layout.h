#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

class QColor;
class QPainter;
class QPixmap;

namespace view {

// The text of a box row laid out once, with its icon, where the row's HTML
// table would place them: a margin of 4 round the table, 2 between its
// cells, a column 20 wide with the 16 x 16 icon in its middle, then the text
// justified in the rest of the width, both cells centred on the row's
// height. Drawing it paints the icon and the lines' glyphs, placed at the
// first draw (a row never shown costs none): nothing is shaped again, which
// a layout's own draw would do at every paint.
class row_layout
{
public:
    // Lays out `text` (its runs of white space shown as one space, as HTML
    // does, with a break opportunity after each "::") in `font` for a row
    // `width` wide; a negative width gives one line and a row as wide as it.
    void layOut(const QString &text, const QFont &font, qreal width);
    // Whether layOut with these would give what the row shows now.
    bool shows(const QString &text, const QFont &font, qreal width) const;

    QSizeF size() const { return m_size; }
    void draw(QPainter *painter, const QPixmap &icon, const QColor &color) const;

private:
    QString m_sText;
    qreal m_dWidth = -1.0;
    QTextLayout m_layout;
    mutable QList<QGlyphRun> m_glyphs;
    mutable bool m_bGlyphsPlaced = false;
    QSizeF m_size;
    QPointF m_textAt;
    QRectF m_iconRect;
};

} // namespace view
