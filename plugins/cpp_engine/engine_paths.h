#pragma once

// Paths that the C++ exports write into generated project files.

#include <QString>

namespace tools::cpp_engine {

// The mapping-library directory of the global settings, with "/"
// separators and a final "/"; empty without global settings or path, and,
// when expanded (always for a relative path), when the directory does not
// exist. With `relative`, it is written relative to `base` when that
// directory exists ("$$PWD/" first when `qmakePwd` and the relative text
// differs from the absolute one), else absolute.
QString kzeronPath(bool expand, bool qmakePwd, bool relative, const QString &base);

// A directory path with "/" separators and a final "/".
QString withFinalSlash(QString path);

} // namespace tools::cpp_engine
