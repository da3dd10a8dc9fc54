/*
 * Applies formats to one text block at a time, for the highlighters derived from it. Pattern rules
 * look at their block alone, whereas comments carry over: the state stored for a block tells the
 * next one whether it begins inside an open comment.
 */
#include "core/tools/rule_highlighter.h"

#include <QBrush>
#include <QFont>
#include <QRegularExpression>
#include <QTextCharFormat>

namespace tools {

namespace {

const int highlighterOutsideComment = 0;
const int highlighterInsideComment = 1;

} // namespace

rule_highlighter::rule_highlighter(QTextDocument *parent) : QSyntaxHighlighter(parent) {}

rule_highlighter::~rule_highlighter() = default;

QTextCharFormat rule_highlighter::makeFormat(Qt::GlobalColor color, bool bold, bool italic)
{
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    return format;
}

void rule_highlighter::highlightPattern(const QString &text, const QRegularExpression &pattern,
                                        const QTextCharFormat &format)
{
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        setFormat(int(match.capturedStart()), int(match.capturedLength()), format);
    }
}

void rule_highlighter::highlightComments(const QString &text, const QRegularExpression &commentStart,
                                         const QRegularExpression &commentEnd,
                                         const QTextCharFormat &format, int endSearchOffset)
{
    setCurrentBlockState(highlighterOutsideComment);
    qsizetype start = 0;
    // After a block left open the comment goes on from position 0 with no start delimiter to find;
    // any other state, including Qt's -1 where none was set, searches for one.
    if (previousBlockState() != highlighterInsideComment)
        start = text.indexOf(commentStart);
    while (start >= 0) {
        const QRegularExpressionMatch end = commentEnd.match(text, start + endSearchOffset);
        qsizetype length = 0;
        if (end.hasMatch()) {
            length = end.capturedStart() - start + end.capturedLength();
        } else {
            setCurrentBlockState(highlighterInsideComment);
            // The comment takes the rest of the block, so the search below starts at the end of
            // the text and the loop stops.
            length = text.length() - start;
        }
        setFormat(int(start), int(length), format);
        start = text.indexOf(commentStart, start + length);
    }
}

} // namespace tools
