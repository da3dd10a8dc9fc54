#pragma once

// The two template editors of a C++ export's settings dialog: a built-in
// template pair is shown read-only; the user's custom header and source
// texts are shown editable, with fill-in texts when they are empty; and
// what the user types while the custom kind is chosen is kept, so that it
// survives a switch to a built-in kind and back.

#include <QString>

class QPlainTextEdit;

namespace tools::cpp_engine {

class template_editors
{
public:
    // Puts a C++ syntax highlighter on each editor's document.
    template_editors(QPlainTextEdit *header, QPlainTextEdit *source);

    void setCustomTexts(const QString &header, const QString &source);

    // Both editors read-only, their texts unchanged.
    void lock();
    // Both editors read-only, showing the given texts.
    void showBuiltIn(const QString &header, const QString &source);
    // Both editors editable, showing the custom texts.
    void showCustom();
    // The header's (or source's) text becomes the custom text.
    void keepTyped(bool header);

private:
    QPlainTextEdit *m_pHeader;
    QPlainTextEdit *m_pSource;
    QString m_sCustomHeader;
    QString m_sCustomSource;
};

} // namespace tools::cpp_engine
