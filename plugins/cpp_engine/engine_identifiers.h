#pragma once

// The check that the C++ exports make of a project before they write
// anything: entities that no class can be made of, and every name that
// becomes a C++ identifier.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QString>

namespace tools::cpp_engine {

// True for a C++ identifier: [A-Za-z_][A-Za-z0-9_]*, not a keyword and not
// one of the macros Qt defines in every file (slots, signals, emit, foreach,
// forever).
bool isCppIdentifier(const QString &name);

// True when the project can be written as C++; else false with one line
// per problem: the entity problems of the model (bases in a cycle or
// missing, empty names), then "Invalid C++ identifier '<name>' for <kind> '<element>'" for
// each namespace part, entity, property, relationship, enumeration and
// enumeration value name and entity validator method that is not an
// identifier, "Invalid C++ type '<text>' for property '<element>'" for a
// type text that is no type expression, "Invalid default value '<value>'
// for property '<element>'" for a default that is no literal of the
// member's type, and "Invalid C++ integer '<value>' for enumeration value
// '<element>'" for a value that is no decimal or hexadecimal integer.
[[nodiscard]] kz_bool checkCppNames(const model::project &project);

} // namespace tools::cpp_engine
