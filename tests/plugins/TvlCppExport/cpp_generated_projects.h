#pragma once

// The library model exported as C++ projects and built with the system's
// CMake and the compiler of this build, against the tests' mapping-library
// folder: one project per template kind and PIMPL setting, each followed by
// a small program linked to its library (generated_run/), and each with the
// SQLite full script of the DDL export (relationships on). All projects are
// exported, configured and built on the first request, at most four
// processes at a time; they stay until the test program ends.

#include "cpp_export.h"

#include <QString>

namespace cpp_test {

struct generated_project
{
    QString folder;    // the export folder
    QString buildLog;  // what configure and build printed, in order
    bool libraryBuilt = false;
    bool programBuilt = false;
    QString program;
    QString ddlScript;
};

const generated_project &generatedProject(plugin::cpp_template::enum_template kind, bool pimpl);

} // namespace cpp_test
