#pragma once

// A program over a generated C++ project, written from the project's model
// and built with CMake against the mapping library's SDK: on the SQLite
// file named by its argument it creates every table (kz::dao::create_table),
// stores one object of each concrete entity with a value in every plain
// member, links the objects through every relationship, reads each object
// back with its relations and compares, then deletes every object (a
// read-only entity's row is written and deleted by plain SQL, data access
// only reads it and must refuse to write or delete it). Each
// failed check is printed; the exit status is 0 only when all passed.

#include "core/model/support/model_fwd.h"

#include <QString>
#include <QStringList>

namespace cpp_test {

// The C++ expression of a sample value of the member type (the property
// editor's list and the project's enumerations), or empty for a type the
// program leaves at its default.
QString roundTripSample(const model::project &project, const model::property &property);

// Writes main.cpp and CMakeLists.txt into `folder`: the program links the
// library that the generated project `projectName` built into
// "<exportDir>/bin" and the SDK at `sdkDir`. Empty on success, else why.
QString writeRoundTripProgram(const model::project &project, const QString &projectName, const QString &exportDir,
                              const QString &sdkDir, const QString &folder);

} // namespace cpp_test
