#pragma once

// Colours XML in a text document: element tags, attribute names, quoted
// values and comments.

#include "core/tools/rule_highlighter.h"

#include <QList>
#include <QRegularExpression>
#include <QTextCharFormat>

namespace tools {

class xml_syntax_highlighter : public rule_highlighter
{
    Q_OBJECT

public:
    struct xml_highlighting_rule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
    };

    // The document becomes the highlighter's parent.
    explicit xml_syntax_highlighter(QTextDocument *parent);
    ~xml_syntax_highlighter() override;

protected:
    void highlightBlock(const QString &text) override;

private:
    QList<xml_highlighting_rule> m_lstHighlightingRules;
    QRegularExpression m_commentStartExpression;
    QRegularExpression m_commentEndExpression;
    QTextCharFormat m_elementFormat;
    QTextCharFormat m_attributeFormat;
    QTextCharFormat m_valueFormat;
    QTextCharFormat m_commentFormat;
};

} // namespace tools
