#pragma once

// Checks of names and paths that an export writes: a name that becomes one
// part of a path, and a path that must stay inside its output directory even
// through symbolic links.

#include <QString>

namespace tools {
namespace file_name_helper {

// True when the text holds no NUL nor any other control character, which
// the system calls would cut or take for something else.
bool hasNoControlCharacter(const QString &text);

// True when the name can be one part of a path: not empty, not "." or "..",
// without "/", "\", NUL or another control character.
bool isFileName(const QString &name);

// True when the path, with every symbolic link of its existing part
// resolved, lies strictly inside the directory (itself resolved). A dangling
// link counts as leaving.
bool staysInside(const QString &dir, const QString &path);

} // namespace file_name_helper
} // namespace tools
