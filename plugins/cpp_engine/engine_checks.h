#pragma once

// Checks that the C++ exports make before a run creates anything.

#include "core/mapping/support/kz_bool.h"

#include <QString>

namespace tools::cpp_engine {

// True when the two directories are the same: equal texts ignoring letter
// case, the same existing directory (through links, "..", a final "/"), or
// the same cleaned absolute path.
bool isSameLocation(const QString &first, const QString &second);

// True for a namespace that may land in generated code and macros: only
// letters, digits, "_" and ":".
bool isValidNamespace(const QString &nameSpace);

// The mapping-library path of the global settings, which `projectKind`
// (such as "C++ services project") is built against: true when it names an
// existing directory, else the failure that says what is missing.
[[nodiscard]] kz_bool checkKzeronPath(const QString &projectKind);

} // namespace tools::cpp_engine
