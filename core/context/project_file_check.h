#pragma once

// The check a file passes before it is opened as a project: it must be an
// SQLite file holding this program's project tables, written by this
// version or an older one, and whole. The file is read through a read-only
// connection of its own and never written.

#include <QString>

namespace context {

// Whether the check also reads every page and index of the file for damage.
// A copy that this process took of its own checked project and has just
// written back needs no such search.
enum class damage_search { every_page, none };

// Empty when the file can be opened as a project, else the message that
// names the file and says what is wrong with it.
[[nodiscard]] QString projectFileProblem(const QString &path, damage_search search = damage_search::every_page);

// Empty when the file is a regular, readable and whole SQLite file, else the
// message that names it and says what is wrong. Read through a read-only
// connection of its own; nothing is written.
[[nodiscard]] QString sqliteFileProblem(const QString &path);

} // namespace context
