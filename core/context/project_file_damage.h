#pragma once

// Damage that SQLite's own structures show in a file: a size that is not
// its page count times its page size (a file cut short or grown), and
// pages, rows or index entries that do not agree with each other.

#include <QSqlDatabase>
#include <QString>

namespace context {

// Empty when the file at `path`, open on `database`, is whole; else what is
// wrong, in a few words (the first fault SQLite found).
[[nodiscard]] QString storedDamage(const QString &path, QSqlDatabase &database);

} // namespace context
