#pragma once

// The state rows of many boxes written together, as a drag of a selection or
// a layout writes them: the boxes of each kind are looked up a few hundred at
// a time in one statement, and a run whose rows all exist (or none does) is
// written through one prepared update (or insert), run once per row; a run
// of mixed rows falls back to one save per box. Runs in the caller's
// transaction; the first failure ends the writes and is returned.

#include <QList>
#include <QSqlError>

namespace view {

class base_item;

namespace box_state_rows {

// Writes the rows of the boxes (their state fields already refreshed).
[[nodiscard]] QSqlError save(const QList<base_item *> &boxes);

} // namespace box_state_rows
} // namespace view
