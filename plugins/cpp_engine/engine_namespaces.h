#pragma once

// Namespace and base-class texts that every C++ export writes alike.

#include <QString>

namespace tools::cpp_engine {

// The lines opening ("namespace a {" ...) or closing ("} // namespace b" ...)
// a namespace such as "a::b", without a final line feed; nothing for an
// empty namespace or one that begins with "::".
QString namespaceBegin(const QString &nameSpace);
QString namespaceEnd(const QString &nameSpace);

// Without a base class the template's " : public " (or the ": public " or
// ", public " after a first base class) that precedes the placeholder goes.
void removeInheritance(QString &text);

} // namespace tools::cpp_engine
