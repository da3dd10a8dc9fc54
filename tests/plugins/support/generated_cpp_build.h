#pragma once

// The C++ entities of a project exported by a copy of the program in batch
// mode, then the generated CMake project configured and built as a user
// would (its sources eight to a compilation at -O0: the project's single
// unity source of a schema of some hundred tables needs more memory than a
// build machine has) against the mapping library's SDK that ships with the
// program.

#include "batch_program.h"

#include <QString>
#include <QStringList>

namespace tvltest {

struct cpp_build_tools
{
    QString cmake;     // the cmake program
    QString generator; // CMake's generator
    QString compiler;  // the C++ compiler
    QString launcher;  // a compiler launcher (ccache), or empty
    int jobs = 1;      // compilations at a time
};

struct cpp_build_result
{
    bool exported = false;
    bool built = false;
    QString firstError; // the first line that tells what failed
    QStringList errors; // every line of the build that tells a failure
    QString log;        // what the export, configure and build printed
};

// Lays the SDK folder out where the copied program looks for the SDK it
// ships with; false when the link cannot be made.
bool shipSdkWith(const batch_program &program, const QString &sdkFolder);

cpp_build_result exportAndBuildCpp(const batch_program &program, const QString &project, const QString &folder,
                                   const cpp_build_tools &tools);

} // namespace tvltest
