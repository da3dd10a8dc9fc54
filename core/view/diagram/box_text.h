#pragma once

// Texts shared by the boxes of the diagram: the head and the rows of their
// HTML tool tips, and the text colour of their items.

#include <QString>
#include <QtGlobal>

#include <memory>

class QFont;
class QFontMetricsF;
class QGraphicsTextItem;
class QPainter;

namespace view {

class color_settings;
class header_item;
class property_item;

namespace box_text {

// The margin that a text item's document keeps round its text.
constexpr qreal documentMargin = 4.0;

// The icon and the bold name (escaped here) followed by `suffix`, then
// the rule under them.
QString toolTipHead(const QString &icon, const QString &boldName, const QString &suffix);
// One labelled row; the value is escaped. Empty when the value is empty.
QString toolTipRow(const QString &label, const QString &value);
// Gives the item the record's text colour; nothing without record.
void applyFontColor(QGraphicsTextItem *item, const std::shared_ptr<color_settings> &record);
void applyFontColor(property_item *row, const std::shared_ptr<color_settings> &record);
void applyFontColor(header_item *header, const std::shared_ptr<color_settings> &record);

// Whether text drawn through the painter is large enough to read: from the
// main view's smallest zoom (10 %) up. Below it, as in the navigator's
// mini-map of a large diagram, the rows and headers of the boxes are left
// out; they would be a few grey pixels.
bool isTextLegible(const QPainter &painter);

// The least text width at which `html` keeps as few lines as it has at
// any width (found by halving, to half a unit).
qreal leastTextWidth(const QString &html);
// The advance of the widest word of `text` in `font`; words end at spaces
// and after "::".
qreal widestWord(const QString &text, const QFont &font);

// The text as HTML shows it: runs of white space as one space, none at
// either end.
QString collapsedSpaces(const QString &text);

// The most of a comment's text that its box shows.
inline constexpr int shownCommentLength = 64 * 1024;
// The comment text as its box shows it: the first shownCommentLength
// characters followed by "…" when it is longer (HTML cut before an unclosed
// tag), and a break opportunity (an invisible zero-width space) wherever a
// word would run past `lineWidth`, so that the layout wraps it there in
// time linear in the text's length. Tags and entities of HTML stay whole.
QString shownCommentText(const QString &text, bool html, const QFontMetricsF &metrics, qreal lineWidth);

} // namespace box_text
} // namespace view
