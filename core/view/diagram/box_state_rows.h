#pragma once

// The state rows of the boxes: those of one kind read together, as a load
// reads them, and those of many boxes written together, as a drag of a
// selection or a layout writes them: the boxes of each kind are looked up a
// few hundred at a time in one statement, and a run whose rows all exist (or
// none does) is written through one prepared update (or insert), run once
// per row; a run of mixed rows falls back to one save per box. The writes
// run in the caller's transaction; the first failure ends them and is
// returned.

#include "core/mapping/support/kz_collection.h"
#include "core/view/diagram/base_item.h"

#include <QList>
#include <QSet>
#include <QSqlError>
#include <QString>

#include <memory>

namespace view {

namespace box_state_rows {

// The stored rows of one box kind (entity, enumeration or comment item) by
// key; a failed read shows `message`, leaves the collection empty and clears
// `read`. A row whose place is no number (a text, bytes) is left out, its
// key kept in `unreadPlaces`: the other boxes of its kind keep their places.
template <class Box>
kz::KzCollection<QString, std::shared_ptr<Box>> fetchSaved(const QString &message, bool &read,
                                                           QSet<QString> &unreadPlaces);

// The stored row of that key among `rows`; null without one.
template <class Box>
std::shared_ptr<Box> savedRowOf(const kz::KzCollection<QString, std::shared_ptr<Box>> &rows, const QString &key)
{
    return rows.contains(key) ? rows.getByKey(key) : nullptr;
}

// The stored row of the box among `rows`; null without one.
template <class Box>
std::shared_ptr<Box> savedRowOf(const kz::KzCollection<QString, std::shared_ptr<Box>> &rows, const base_item *box)
{
    return savedRowOf(rows, box->getKey());
}

// Writes the rows of the boxes (their state fields already refreshed).
[[nodiscard]] QSqlError save(const QList<base_item *> &boxes);

} // namespace box_state_rows
} // namespace view
