/*
 * Builds the HTML of the boxes' tool tips, colours their text items, decides whether text is worth
 * drawing, and measures and prepares texts for layout. The functions work independently of each
 * other, except that shownCommentText first shortens its text through cutComment and then walks
 * the result once. The only state kept between calls is the table of word widths inside
 * widestWord.
 */
#include "core/view/diagram/box_text.h"

#include "core/tools/string_helper.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/property_item.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QHash>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include <algorithm>
#include <list>
#include <utility>

namespace view::box_text {

QString toolTipHead(const QString &icon, const QString &boldName, const QString &suffix)
{
    // The icon and the suffix enter the markup as they come, so the suffix may carry tags of its
    // own and plain text in it must be escaped by the caller.
    return QStringLiteral("<table><tr>") + QStringLiteral("<td valign='middle' align='center' width='27'>")
           + QStringLiteral("<img src='") + icon + QStringLiteral("' width='24' height='24' />")
           + QStringLiteral("</td>") + QStringLiteral("<td valign='middle' align='justify'>")
           + QStringLiteral("<b>") + tools::string_helper::toHtmlEscaped(boldName) + QStringLiteral("</b>")
           + suffix + QStringLiteral("</td></tr></table><hr>");
}

QString toolTipRow(const QString &label, const QString &value)
{
    // No table at all for an empty value, so joined rows show no label without a value. The label
    // itself is not escaped.
    if (value.isEmpty())
        return QString();
    return QStringLiteral("<table><tr>") + QStringLiteral("<td><i>") + label + QStringLiteral(" : </i></td><td>")
           + tools::string_helper::toHtmlEscaped(value) + QStringLiteral("</td>") + QStringLiteral("</tr></table>");
}

void applyFontColor(QGraphicsTextItem *item, const std::shared_ptr<color_settings> &record)
{
    // A null item is accepted as well as a null record; either way no colour changes.
    if (item && record)
        item->setDefaultTextColor(record->getFontColor());
}

void applyFontColor(property_item *row, const std::shared_ptr<color_settings> &record)
{
    if (row && record)
        row->setDefaultTextColor(record->getFontColor());
}

void applyFontColor(header_item *header, const std::shared_ptr<color_settings> &record)
{
    if (header && record)
        header->setDefaultTextColor(record->getFontColor());
}

bool isTextLegible(const QPainter &painter)
{
    // A little under a tenth: zoom steps reach 10 % through rounded factors.
    constexpr qreal smallestLegibleScale = 0.095;
    // The world transform holds the combined scale of view and item: 0.0998 still counts as
    // legible, 0.09 does not.
    return QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter.worldTransform()) >= smallestLegibleScale;
}

qreal leastTextWidth(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    document.setTextWidth(10000.0);
    // The height at a width of 10000 is the reference: a narrower width is good enough while the
    // document grows no taller than this.
    const qreal oneLine = document.size().height();
    qreal narrow = 1.0;
    qreal wide = 2000.0;
    // Widths known to wrap raise `narrow`, widths known to fit lower `wide`. The first try is
    // 1000.5; if that fits, the next is 500.75. Twelve halvings bring the span of 1999 under 0.5.
    while (wide - narrow > 0.5) {
        const qreal middle = (narrow + wide) / 2.0;
        document.setTextWidth(middle);
        if (document.size().height() > oneLine + 0.5)
            narrow = middle;
        else
            wide = middle;
    }
    // `wide` is the side that fits, so rounding never costs an extra line. It starts at 2000,
    // which is therefore the largest result, even for a text that would need more.
    return wide;
}

qreal widestWord(const QString &text, const QFont &font)
{
    // Words repeat across the rows and titles of a project (types, common
    // column names): each is measured once per font. A font's table starts
    // again when it grows past a bound. The few fonts of the boxes are told
    // apart by comparing them, which costs less than writing out their keys.
    constexpr qsizetype keptWordsPerFont = 20000;
    static std::list<std::pair<QFont, QHash<QString, qreal>>> advancesByFont;
    auto ofFont = std::find_if(advancesByFont.begin(), advancesByFont.end(),
                               [&font](const auto &fontAdvances) { return fontAdvances.first == font; });
    if (ofFont == advancesByFont.end())
        ofFont = advancesByFont.emplace(advancesByFont.end(), font, QHash<QString, qreal>());
    QHash<QString, qreal> &advances = ofFont->second;
    // The bound is checked once per call, before the words are added, so a table may pass it by
    // the words of one text. Clearing only costs measuring again.
    if (advances.size() > keptWordsPerFont)
        advances.clear();
    const QFontMetricsF metrics(font);
    QString spaced = text;
    // The added space makes "view::base_item" split into "view::" and "base_item", with the colons
    // counted in the first part's width.
    spaced.replace(QLatin1String("::"), QStringLiteral(":: "));
    qreal widest = 0.0;
    for (const QString &word : spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        auto known = advances.constFind(word);
        if (known == advances.constEnd())
            known = advances.insert(word, metrics.horizontalAdvance(word));
        widest = qMax(widest, *known);
    }
    return widest;
}

QString collapsedSpaces(const QString &text)
{
    const auto isHtmlSpace = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
               || c == QLatin1Char('\f');
    };
    QString shown;
    shown.reserve(text.size());
    bool space = false;
    for (const QChar c : text) {
        if (isHtmlSpace(c)) {
            // A space is only remembered here and written before the next visible character, which
            // drops white space at both ends: "  a \n b " becomes "a b". A no-break space is not
            // in the list above and stays as it is.
            space = !shown.isEmpty();
            continue;
        }
        if (space)
            shown += QLatin1Char(' ');
        space = false;
        shown += c;
    }
    return shown;
}

namespace {

// The text cut to the shown length, with "…" after a cut.
QString cutComment(const QString &text, bool html)
{
    if (text.size() <= shownCommentLength)
        return text;
    QString cut = text.left(shownCommentLength);
    // The length counts UTF-16 units, so the cut can fall inside a surrogate pair; the half left
    // behind is removed.
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    if (html) {
        const qsizetype open = cut.lastIndexOf(QLatin1Char('<'));
        // A last "<" behind the last ">" means that the cut fell inside a tag. Without either
        // character both searches give -1 and nothing is removed.
        if (open > cut.lastIndexOf(QLatin1Char('>')))
            cut.truncate(open);
    }
    return cut + QChar(0x2026);
}

} // namespace

QString shownCommentText(const QString &text, bool html, const QFontMetricsF &metrics, qreal lineWidth)
{
    const QString cut = cutComment(text, html);
    const QChar breakHere(0x200B);
    // An entity is not decoded: it counts as one "W", a wide letter, whatever character it stands
    // for.
    const qreal entityWidth = metrics.horizontalAdvance(QLatin1Char('W'));
    QString shown;
    shown.reserve(cut.size() + cut.size() / 16);
    qreal wordWidth = 0.0;
    bool inTag = false;
    bool inEntity = false;
    for (const QChar c : cut) {
        // Tags are copied without adding width and without ending the word, so letters on both
        // sides of a tag count as one run.
        if (html && inTag) {
            inTag = c != QLatin1Char('>');
            shown += c;
            continue;
        }
        if (html && c == QLatin1Char('<')) {
            inTag = true;
            shown += c;
            continue;
        }
        if (html && inEntity) {
            inEntity = c != QLatin1Char(';');
            shown += c;
            continue;
        }
        if (c.isSpace()) {
            wordWidth = 0.0;
            shown += c;
            continue;
        }
        const bool entity = html && c == QLatin1Char('&');
        const qreal width = entity ? entityWidth : c.isLowSurrogate() ? 0.0 : metrics.horizontalAdvance(c);
        // With a line width of 50 and letters 10 wide, five letters fit exactly; the sixth would
        // make 60, so the break goes before it and the count restarts at 10. A word's first
        // character gets no break before it, even when it is wider than the line, and a surrogate
        // pair is never split.
        if (wordWidth > 0.0 && wordWidth + width > lineWidth && !c.isLowSurrogate()) {
            shown += breakHere;
            wordWidth = 0.0;
        }
        wordWidth += width;
        // The whole width was counted at the "&"; the characters up to ";" are then copied without
        // width or breaks.
        inEntity = entity;
        shown += c;
    }
    return shown;
}

} // namespace view::box_text
