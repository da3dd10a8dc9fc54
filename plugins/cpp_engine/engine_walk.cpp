/*
 * Lets a script rewrite generated text piece by piece, and limits the empty lines at the end. A
 * walk appends each piece to the output, then calls keepText for plain text or offerPiece for a
 * placeholder. m_kept marks where the settled text ends, so only the new tail goes to the script.
 * closeText comes last, because it can change the text below that mark.
 */
#include "engine_walk.h"

#include "core/tools/custom_javascript.h"

#include <algorithm>

namespace {

// How far the next line feed in [from, end) is from `from`; the whole
// length without one. Qt's search of one character is vectorised, unlike
// a plain loop over QChar.
qsizetype engineToNextFeed(const QChar *from, const QChar *end)
{
    const qsizetype found = QStringView(from, end).indexOf(QLatin1Char('\n'));
    return found < 0 ? end - from : found;
}

// The position of the first run of three or more line feeds; -1 without one.
qsizetype engineFirstLongRun(const QString &text)
{
    const QChar *begin = text.constData();
    const QChar *end = begin + text.size();
    const QChar *feed = begin + engineToNextFeed(begin, end);
    // Three characters must remain, as feed[1] and feed[2] are read. A run that is too short is
    // skipped whole: in "a\n\nb\n\n\n" the search stops at 1, sees 'b' at 3, jumps to 4 and
    // returns 4.
    while (end - feed > 2) {
        if (feed[1] != QLatin1Char('\n'))
            feed += 1 + engineToNextFeed(feed + 1, end);
        else if (feed[2] != QLatin1Char('\n'))
            feed += 2 + engineToNextFeed(feed + 2, end);
        else
            return feed - begin;
    }
    return -1;
}

} // namespace

namespace tools::cpp_engine {

script_walk::script_walk(custom_javascript *script, QHash<QString, QVariant> params, model::project *project,
                         model::entity *entity, model::enumeration *enumeration)
    : m_script(script), m_params(std::move(params)), m_project(project), m_entity(entity), m_enumeration(enumeration)
{
}

kz_bool script_walk::call(const QString &action, const QString &defaultValue)
{
    m_params.insert(QStringLiteral("default_value"), defaultValue);
    m_params.insert(QStringLiteral("action"), action);
    return m_script->executeScript(m_project, m_entity, nullptr, m_enumeration, m_params);
}

kz_bool script_walk::offerPiece(QString &output, const QString &action)
{
    if (!m_script)
        return kz_bool(true);
    // A piece may have shortened the output below the mark; the mark then moves back and the
    // script is offered an empty text.
    if (output.size() < m_kept)
        m_kept = output.size();
    // With "class " kept (6 characters) and "Foo" appended, the script gets "Foo"; if it answers
    // "Item", the output is "class Item" and the mark moves to 10.
    const kz_bool result = call(action, output.mid(m_kept));
    if (!result)
        return result;
    output.truncate(m_kept);
    output += result.getDescription();
    m_kept = output.size();
    return result;
}

kz_bool script_walk::closeText(QString &output)
{
    // This happens with or without a script. The script sees the shortened text, and what it
    // returns is not shortened again.
    collapseEmptyLines(output);
    if (!m_script)
        return kz_bool(true);
    const kz_bool result = call(QStringLiteral("BEFORE_CLOSING_FILE"), output);
    if (result)
        output = result.getDescription();
    return result;
}

kz_bool scriptFailure(const QString &path, const kz_bool &result)
{
    return kz_bool(false, 0, QStringLiteral("An error occurred with custom javascript for file '") + path
                                 + QStringLiteral("' :\n") + result.getDescription());
}

void collapseEmptyLines(QString &text)
{
    // Leaving early also avoids data(), which would copy a string that shares its buffer.
    const qsizetype first = engineFirstLongRun(text);
    if (first < 0)
        return;
    QChar *const data = text.data();
    QChar *const end = data + text.size();
    // The text is rewritten in place, `next` reading and `kept` writing. The first run has at
    // least three feeds and only two are written, so `kept` is behind `next` before the first
    // copy, as std::copy needs when the ranges overlap.
    QChar *kept = data + first;
    QChar *next = kept;
    while (next != end) {
        int run = 0;
        for (; next != end && *next == QLatin1Char('\n'); ++next, ++run) {
            if (run < 2)
                *kept++ = QLatin1Char('\n');
        }
        QChar *const feed = next + engineToNextFeed(next, end);
        kept = std::copy(next, feed, kept);
        next = feed;
    }
    text.truncate(kept - data);
}

} // namespace tools::cpp_engine
