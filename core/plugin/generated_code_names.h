#pragma once

// Names a generated class or namespace cannot take although they are
// identifiers: what the headers of generated code already declare at global
// scope (C library functions, objects and types, Qt's own names), in the
// namespaces where a class's registration expands (the serialization
// library's and the mapping layer's namespaces and classes), or as the
// parameters of the member functions that the registration defines.

#include <QString>

namespace plugin {

bool isGeneratedCodeName(const QString &name);
// The part of those names that the C library and POSIX headers declare at
// global scope (`select`, `time`, `index`, `FILE`, ...): no namespace, and
// no class outside one, can take them.
bool isGlobalCName(const QString &name);
// The parameters of the member functions that the persistable registration
// defines (`kz__query`, `kz__database`, ...): inside them a class or
// namespace of that name is hidden, so none can take them.
bool isRegistrationParameterName(const QString &name);

} // namespace plugin
