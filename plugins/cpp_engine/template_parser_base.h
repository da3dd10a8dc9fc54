#pragma once

// A code template cut at every "@@" marker into pieces, each with an action
// id: 0 for text copied as it is, otherwise the id that the export's own name
// table gives the piece. Each C++ export derives its parser from this one
// with its table and its action enumeration.

#include "core/mapping/support/kz_bool.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace tools::cpp_engine {

// Placeholder names by action id (null where an id has no name of its own)
// and the id of every piece that begins "CUSTOM_".
struct name_table
{
    const char *const *names;
    int count;
    int customId;
};

// The action of one piece: the id of the name it equals exactly, else
// `customId` when it begins "CUSTOM_", else 0.
int actionOf(const QString &piece, const name_table &table);

// The whole text of a file opened read-only in text mode; false with
// "Cannot open template file : " + its name, and the text untouched, when it
// does not exist or cannot be opened.
[[nodiscard]] kz_bool readTemplateFile(QFile &file, QString &text);

template <class Action>
class template_parser_base
{
public:
    virtual ~template_parser_base() = default;

    // Replaces the whole state by the parse of the text ("\r\n" read as "\n").
    void parseInput(const QString &text)
    {
        m_inputText = text;
        m_inputText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        m_pieces = m_inputText.split(m_separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        m_actions.clear();
        m_actions.reserve(m_pieces.size());
        for (const QString &piece : std::as_const(m_pieces))
            m_actions.append(static_cast<Action>(actionOf(piece, m_table)));
    }

    // Parses the file's content; a missing or unreadable file leaves both
    // lists empty and the stored text unchanged.
    void parseInput(QFile &file)
    {
        m_pieces.clear();
        m_actions.clear();
        QString text;
        if (readTemplateFile(file, text))
            parseInput(text);
    }

    QString getInputText() const { return m_inputText; }
    qint64 getInputTextSize() const { return m_inputText.size(); }
    QStringList getListOfText() const { return m_pieces; }
    QList<Action> getListOfAction() const { return m_actions; }

protected:
    explicit template_parser_base(const name_table &table) : m_separator(QStringLiteral("@@")), m_table(table) {}

private:
    QString m_inputText;
    QString m_separator;
    QStringList m_pieces;
    QList<Action> m_actions;
    name_table m_table;
};

} // namespace tools::cpp_engine
