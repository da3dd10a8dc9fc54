#pragma once

// The automatic layout of a diagram that no scene shows (a batch run): the
// project's boxes made as a load makes them (their sections as their rows
// store them), without scene, router or connectors, laid out as the scene's
// layout lays out its boxes, and their rows written. The places written are
// the ones the scene's layout writes for the same project.

#include "core/model/support/model_fwd.h"

#include <QSqlError>

namespace view::held_diagram_layout {

// Lays the project's diagram out and writes every box's row; the write's
// error (already shown), none without project or boxes.
[[nodiscard]] QSqlError organize(const model::project_ptr &project);

} // namespace view::held_diagram_layout
