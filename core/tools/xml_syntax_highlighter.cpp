/*
 * Colours XML one text block at a time with regular expressions. The constructor fills an ordered
 * list of rules; highlightBlock runs them in that order, then handles comments.
 */
#include "core/tools/xml_syntax_highlighter.h"

namespace tools {

namespace {

// A block opening inside a comment is closed by a "-->" at its very start.
const int xmlCommentEndSearchOffset = 0;

} // namespace

xml_syntax_highlighter::xml_syntax_highlighter(QTextDocument *parent)
    : rule_highlighter(parent),
      m_commentStartExpression(QStringLiteral("<!--")),
      m_commentEndExpression(QStringLiteral("-->")),
      m_elementFormat(makeFormat(Qt::darkBlue, true, false)),
      m_attributeFormat(makeFormat(Qt::darkGreen, false, false)),
      m_valueFormat(makeFormat(Qt::red, false, false)),
      m_commentFormat(makeFormat(Qt::lightGray, false, true))
{
    // The rules hold copies of the formats, so changing a format member later does not alter them.
    m_lstHighlightingRules.append(
        {QRegularExpression(QStringLiteral("(<[a-zA-Z:]+\\b|<\\?[a-zA-Z:]+\\b|\\?>|>|/>|</[a-zA-Z:]+>)")),
         m_elementFormat});
    m_lstHighlightingRules.append({QRegularExpression(QStringLiteral("[a-zA-Z:]+=")), m_attributeFormat});
    // Each alternative ends at its own kind of quote, so "it's" is one value.
    m_lstHighlightingRules.append(
        {QRegularExpression(QStringLiteral("(\"[^\"]*\"|'[^']*')")), m_valueFormat});
}

xml_syntax_highlighter::~xml_syntax_highlighter() = default;

void xml_syntax_highlighter::highlightBlock(const QString &text)
{
    for (const xml_highlighting_rule &rule : std::as_const(m_lstHighlightingRules))
        highlightPattern(text, rule.pattern, rule.format);
    // Runs last because the rules also match inside a comment, as in <!-- a="b" -->.
    highlightComments(text, m_commentStartExpression, m_commentEndExpression, m_commentFormat,
                      xmlCommentEndSearchOffset);
}

} // namespace tools
