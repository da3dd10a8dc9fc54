#pragma once

// The loop of a template walk that every C++ export's builder runs: each
// piece is appended by the export's own visitor, every placeholder's text
// is offered to the user's script, then the whole text is closed.

#include "engine_walk.h"

#include <QStringList>

namespace tools::cpp_engine {

enum class piece_kind { skipped, text, placeholder };

// `visit(i)` appends the text of piece i and tells what it was. A failing
// script call ends the walk with the script's result.
template <class Visit>
kz_bool walkPieces(const QStringList &pieces, script_walk &walk, QString &output, Visit visit)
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
