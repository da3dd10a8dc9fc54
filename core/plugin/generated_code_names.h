#pragma once

// Names a generated class or namespace cannot take although they are
// identifiers: what the headers of generated code already declare at global
// scope (C library functions, objects and types, Qt's own names) or in the
// namespaces where a class's registration expands (the serialization
// library's and the mapping layer's namespaces and classes).

#include <QString>

namespace plugin {

bool isGeneratedCodeName(const QString &name);

} // namespace plugin
