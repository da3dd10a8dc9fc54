#pragma once

// The loop of a template walk that every C++ export's builder runs: each
// piece is appended by the export's own visitor, every placeholder's text
// is offered to the user's script, then the whole text is closed.

#include "engine_walk.h"

#include <QStringList>

namespace tools::cpp_engine {

enum class piece_kind { skipped, text, placeholder };

// The read-only rule of an entity's class walk: a begin marker opens the
// section (and is dropped for a read-only entity), an end marker closes it,
// and every other piece inside it is dropped for a read-only entity. True
// when the piece is dropped.
inline bool dropForReadOnly(bool isBegin, bool isEnd, bool readOnly, bool &section)
{
    if (isBegin) {
        section = true;
        return readOnly;
    }
    if (isEnd) {
        section = false;
        return false;
    }
    return section && readOnly;
}

// The kind of a piece that was appended.
inline piece_kind appendedKind(bool plainText)
{
    return plainText ? piece_kind::text : piece_kind::placeholder;
}

// `visit(i)` appends the text of piece i and tells what it was. A failing
// script call ends the walk with the script's result.
template <class Visit>
[[nodiscard]] kz_bool walkPieces(const QStringList &pieces, script_walk &walk, QString &output, Visit visit)
{
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const piece_kind kind = visit(i);
        if (kind == piece_kind::skipped || !walk.hasScript())
            continue;
        if (kind == piece_kind::text) {
            walk.keepText(output);
            continue;
        }
        const kz_bool result = walk.offerPiece(output, pieces.at(i));
        if (!result)
            return result;
    }
    return walk.closeText(output);
}

} // namespace tools::cpp_engine
