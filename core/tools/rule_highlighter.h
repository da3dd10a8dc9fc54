#pragma once

// What the C++ and XML colourings share: applying a pattern's format to each
// of its matches in a block, and colouring comments that may span blocks
// (block state 1: the block ends inside an open comment, 0 otherwise).

#include <QColor>
#include <QSyntaxHighlighter>

class QRegularExpression;
class QTextCharFormat;
class QTextDocument;

namespace tools {

class rule_highlighter : public QSyntaxHighlighter
{
    Q_OBJECT

protected:
    explicit rule_highlighter(QTextDocument *parent);
    ~rule_highlighter() override;

    // A solid foreground of `color`, bold and/or italic.
    static QTextCharFormat makeFormat(Qt::GlobalColor color, bool bold, bool italic);

    // Formats every match of `pattern` in the block, searching on from the end
    // of each match; a later call overrides an earlier one where they overlap.
    void highlightPattern(const QString &text, const QRegularExpression &pattern,
                          const QTextCharFormat &format);
    // Sets the block state and formats the comments of the block, over any
    // rule. The end delimiter is searched from the start of the comment plus
    // `endSearchOffset`.
    void highlightComments(const QString &text, const QRegularExpression &commentStart,
                           const QRegularExpression &commentEnd, const QTextCharFormat &format,
                           int endSearchOffset);
};

} // namespace tools
