#pragma once

// The words a generated C++ name may not be: the keywords and alternative
// tokens of C++20, and the macros Qt defines in every file that includes
// QtCore (slots, signals, emit, foreach, forever).

#include <QString>

namespace tools {

bool isCppReservedWord(const QString &name);

} // namespace tools
