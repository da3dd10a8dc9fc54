/*
 * Switches a pair of text editors between fixed texts and the user's own. The custom texts are
 * stored here, apart from the editors: setCustomTexts changes only the stored texts, showCustom
 * copies them into the editors, and keepTyped copies one editor back. keepTyped takes whatever its
 * editor shows at that moment, so it has to be called only while the custom texts are on show.
 */
#include "engine_template_editors.h"

#include "core/tools/syntax_highlighter.h"

#include <QPlainTextEdit>

namespace tools::cpp_engine {

template_editors::template_editors(QPlainTextEdit *header, QPlainTextEdit *source)
    : m_pHeader(header), m_pSource(source)
{
    new tools::syntax_highlighter(m_pHeader->document());
    new tools::syntax_highlighter(m_pSource->document());
}

void template_editors::setCustomTexts(const QString &header, const QString &source)
{
    m_sCustomHeader = header;
    m_sCustomSource = source;
}

void template_editors::lock()
{
    m_pHeader->setReadOnly(true);
    m_pSource->setReadOnly(true);
}

void template_editors::showBuiltIn(const QString &header, const QString &source)
{
    lock();
    m_pHeader->setPlainText(header);
    m_pSource->setPlainText(source);
}

void template_editors::showCustom()
{
    // The fill-in text is stored in the member, not just displayed, so from here on it counts as
    // the custom text.
    if (m_sCustomHeader.isEmpty())
        m_sCustomHeader = QStringLiteral("<Please put your custom code here (header file : .h)>");
    if (m_sCustomSource.isEmpty())
        m_sCustomSource = QStringLiteral("<Please put your custom code here (source file : .cpp)>");
    // Setting a text reports it as typed, which assigns the custom text
    // again: the editors get copies, not the members themselves.
    const QString header = m_sCustomHeader;
    const QString source = m_sCustomSource;
    m_pHeader->setPlainText(header);
    m_pHeader->setReadOnly(false);
    m_pSource->setPlainText(source);
    m_pSource->setReadOnly(false);
}

void template_editors::keepTyped(bool header)
{
    if (header)
        m_sCustomHeader = m_pHeader->toPlainText();
    else
        m_sCustomSource = m_pSource->toPlainText();
}

} // namespace tools::cpp_engine
