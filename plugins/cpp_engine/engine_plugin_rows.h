#pragma once

// What the C++ exports read of each other's settings rows, and the option
// values they share.

#include <QString>
#include <QVariant>

namespace tools::cpp_engine {

// The value of the first settings row of the plug-in of that GUID with that
// key; invalid without an open project, without such a row, or when the
// rows cannot be read.
QVariant pluginParameterValue(const QString &guid, const QString &key);

// The directory stored in that row, resolved against the project file;
// empty when there is none.
QString pluginDirectory(const QString &guid, const QString &key);
// The C++ entity export's directory as stored, else the one the command
// line gives it ("--TvlCppExport_path", `given`), resolved against the
// project file; empty when neither names one.
QString cppEntitiesDirectory(const QString &given);

// `target` relative to the directory `base`; empty when either is empty.
QString relativeDirectory(const QString &base, const QString &target);

// A template kind given on the command line: the decimal integer, or 0
// when the text is not one that fits an int.
int templateKindOption(const QString &value);

} // namespace tools::cpp_engine
