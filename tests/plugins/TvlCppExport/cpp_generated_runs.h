#pragma once

// Running the programs built over generated C++ projects, and reading the
// SQLite files they leave.

#include "cpp_generated_projects.h"

#include <QString>
#include <QStringList>

namespace cpp_test {

// Every row of the statement, its columns joined by "|" (NULL as "<null>").
QStringList cppRunRows(const QString &file, const QString &sql);

// Runs the program on the arguments, with the file as its standard input
// when one is given; empty when it exited with 0, else what it printed.
QString cppRunProgram(const QString &program, const QStringList &arguments, const QString &input = QString());

// A data table of one row per project, named by its key, with the column
// "name" holding the key.
void addProjectRows(const std::map<QString, generated_project> &projects);

// Empty when the project's library and program were built and the program
// ran on the file with status 0, else why not.
QString builtAndRun(const generated_project &project, const QString &file);

// Makes the SQLite file with the project's DDL script (sqlite3) and runs the
// project's program on it; empty when both succeeded, else why.
QString runOnScriptedFile(const generated_project &project, const QString &file);

} // namespace cpp_test
