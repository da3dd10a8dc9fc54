/*
 * Colours C++ source by regular expressions, one block at a time. The constructor builds an
 * ordered list of rules: keywords, class names, line comments, quoted text, then function names.
 * highlightBlock applies them in that order and ends with the block comments. A later format
 * replaces an earlier one where they overlap, so the order of the list is part of the result.
 */
#include "core/tools/syntax_highlighter.h"

namespace tools {

namespace {

// The word boundaries keep "int" from matching inside "print". The directives are anchored
// instead, so they match only at the very start of a block.
const char *const cppKeywordPatterns[] = {
    "\\bchar\\b",      "\\bclass\\b",     "\\bconst\\b",     "\\bdouble\\b",    "\\benum\\b",
    "\\bexplicit\\b",  "\\bbool\\b",      "\\bfriend\\b",    "\\binline\\b",    "\\bint\\b",
    "\\blong\\b",      "\\bnamespace\\b", "\\boperator\\b",  "\\bQ_OBJECT\\b",  "\\bprivate\\b",
    "\\bprotected\\b", "\\bpublic\\b",    "\\bshort\\b",     "\\bsignals\\b",   "\\bsigned\\b",
    "\\bQ_SLOTS\\b",   "\\bslots\\b",     "\\bstatic\\b",    "\\bstruct\\b",    "\\btemplate\\b",
    "\\btypedef\\b",   "\\btypename\\b",  "\\bQ_SIGNALS\\b", "\\bunion\\b",     "\\bunsigned\\b",
    "\\bvirtual\\b",   "\\bvoid\\b",      "\\bvolatile\\b",  "^#ifndef",        "\\bQ_EMIT\\b",
    "^#ifdef",         "^#if",            "^#else",          "^#endif",         "^#elif",
    "^#define",        "^#undef",         "^#include",       "\\bQ_FOREACH\\b", "\\btrue\\b",
    "\\bfalse\\b",     "\\breturn\\b"};

// A letter must follow the Q at once, so macros such as Q_OBJECT do not match here and keep their
// keyword format. The colons in the other sets take in nested names: "std::chrono::seconds" is one
// match.
const char *const cppClassPatterns[] = {"\\bQ[A-Za-z]+\\b", "\\bkz::[A-Za-z_:]+\\b",
                                        "\\bboost::[A-Za-z_:]+\\b", "\\bstd::[A-Za-z_:]+\\b"};

// The end delimiter is searched from the character after the comment's start,
// so that a block opening inside a comment is not closed by a leading "*/".
const int cppCommentEndSearchOffset = 1;

} // namespace

syntax_highlighter::syntax_highlighter(QTextDocument *parent)
    : rule_highlighter(parent),
      m_commentStartExpression(QStringLiteral("/\\*")),
      m_commentEndExpression(QStringLiteral("\\*/")),
      m_keywordFormat(makeFormat(Qt::darkBlue, true, false)),
      m_classFormat(makeFormat(Qt::darkMagenta, true, false)),
      m_singleLineCommentFormat(makeFormat(Qt::red, false, false)),
      m_multiLineCommentFormat(makeFormat(Qt::red, false, false)),
      m_quotationFormat(makeFormat(Qt::darkGreen, false, false)),
      m_functionFormat(makeFormat(Qt::blue, false, true))
{
    // The expressions are made once here and used again for every block, instead of being built
    // each time a line changes.
    for (const char *pattern : cppKeywordPatterns)
        m_lstHighlightingRules.append({QRegularExpression(QLatin1String(pattern)), m_keywordFormat});
    for (const char *pattern : cppClassPatterns)
        m_lstHighlightingRules.append({QRegularExpression(QLatin1String(pattern)), m_classFormat});
    // Placed after the keywords and class names, so that a "return" inside a line comment turns
    // from bold blue to plain red.
    m_lstHighlightingRules.append({QRegularExpression(QStringLiteral("//[^\n]*")), m_singleLineCommentFormat});
    m_lstHighlightingRules.append({QRegularExpression(QStringLiteral("\".*\"")), m_quotationFormat});
    // The lookahead requires the parenthesis without taking it into the match: in "run(x)" only
    // the three letters of "run" are formatted.
    m_lstHighlightingRules.append(
        {QRegularExpression(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\()")), m_functionFormat});
}

syntax_highlighter::~syntax_highlighter() = default;

void syntax_highlighter::highlightBlock(const QString &text)
{
    for (const cpp_highlighting_rule &rule : std::as_const(m_lstHighlightingRules))
        highlightPattern(text, rule.pattern, rule.format);
    // Has to come after the rules, whose colours it covers inside a block comment, and has to run
    // for every block, since it sets the state from which the next block starts.
    highlightComments(text, m_commentStartExpression, m_commentEndExpression, m_multiLineCommentFormat,
                      cppCommentEndSearchOffset);
}

} // namespace tools
