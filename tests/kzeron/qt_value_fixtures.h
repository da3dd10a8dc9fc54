#pragma once

// Fonts that set many attributes, shared by the archive and JSON tests.

#include <QFont>

namespace qt_value_test {

// Sized in points, with several families, a style name and decorations.
QFont decoratedFont();
// Sized in pixels, with the remaining attributes changed from their defaults.
QFont pixelFont();

} // namespace qt_value_test
