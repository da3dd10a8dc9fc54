#pragma once

// The user-script side of a template walk: every generated piece and the
// whole text are offered to the script's "customProcess", whose string
// replaces them. The walk itself (which pieces, which dispatch) belongs to
// each builder.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace tools {
class custom_javascript;
}

namespace tools::cpp_engine {

class script_walk
{
public:
    // `script` may be null: nothing is offered then; the caller keeps it
    // alive during the walk. The parameters carry "plugin_name",
    // "current_file" and "output_location"; the calls pass the project, the
    // entity and the enumeration as given (any may be null).
    script_walk(custom_javascript *script, QHash<QString, QVariant> params, model::project *project,
                model::entity *entity, model::enumeration *enumeration = nullptr);

    bool hasScript() const { return static_cast<bool>(m_script); }

    // After a plain-text piece: what is written so far is kept as it is.
    void keepText(const QString &output) { m_kept = output.size(); }
    // After a placeholder named `action`: the text it appended goes to the
    // script, and the script's string replaces it. A failure leaves the
    // output as it is and returns the script's result.
    [[nodiscard]] kz_bool offerPiece(QString &output, const QString &action);
    // Collapses runs of empty lines to one, then offers the whole text as
    // "BEFORE_CLOSING_FILE"; on success the script's string is the text.
    [[nodiscard]] kz_bool closeText(QString &output);

private:
    [[nodiscard]] kz_bool call(const QString &action, const QString &defaultValue);

    custom_javascript *m_script;
    QHash<QString, QVariant> m_params;
    model::project *m_project;
    model::entity *m_entity;
    model::enumeration *m_enumeration;
    qsizetype m_kept = 0;
};

// The failure of a file whose script call failed: "An error occurred with
// custom javascript for file '<path>' :\n" and the script's text.
[[nodiscard]] kz_bool scriptFailure(const QString &path, const kz_bool &result);

// Shortens every run of three or more line feeds to two: at most one
// empty line remains anywhere.
void collapseEmptyLines(QString &text);

} // namespace tools::cpp_engine
