#pragma once

// Colours C++ code in a text document: keywords, Qt/Kzeron/boost/std class
// names, comments, string literals and called functions. Plug-ins attach it
// to their template editors and code previews.

#include "core/tools/rule_highlighter.h"

#include <QList>
#include <QRegularExpression>
#include <QTextCharFormat>

namespace tools {

class syntax_highlighter : public rule_highlighter
{
    Q_OBJECT

public:
    struct cpp_highlighting_rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    // The document becomes the highlighter's parent.
    explicit syntax_highlighter(QTextDocument *parent);
    ~syntax_highlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    QList<cpp_highlighting_rule> m_lstHighlightingRules;
    QRegularExpression m_commentStartExpression;
    QRegularExpression m_commentEndExpression;
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_classFormat;
    QTextCharFormat m_singleLineCommentFormat;
    QTextCharFormat m_multiLineCommentFormat;
    QTextCharFormat m_quotationFormat;
    QTextCharFormat m_functionFormat;
};

} // namespace tools
