#pragma once

// C++ projects exported and built with the system's CMake and the compiler
// of this build, against the mapping library's SDK of this build, each
// followed by a small program linked to its library: the library model, one
// project per template kind and PIMPL setting, with the program of
// generated_run/ and the SQLite full script of the DDL export (relationships
// on); the type table ("types": an entity per member type of the property
// editor's list, a parent and child per relationship collection, an
// abstract entity with a derived one and a many-to-many pair) and the
// sample project build/samples/shop.tvl exported by the program in batch
// mode ("sample"), each with the round-trip program written from its model,
// and for the sample also the README's program that links the generated
// target by adding the export folder alone; and the one-to-one pair
// ("one_to_one", an employee and its badge) with the program of
// one_to_one_run/ and the SQLite and PostgreSQL full scripts of the DDL
// export (relationships on).
// All projects but the one-to-one pair are exported, configured and built
// on the first request of one of them, the pair on its own first request,
// at -O0, at most four processes at a time; they stay until the test
// program ends. Apart from them, on their own first request: the
// collection table ("collections": a parent and child per collection of the
// relationship editor's list) with its round-trip program, and the library
// model at kind 2 ("kind2") with the program of generated_run/.

#include "cpp_export.h"
#include "cpp_export_fixture.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace cpp_test {

struct generated_project
{
    QString folder;    // the export folder
    QString buildLog;  // what configure and build printed, in order
    bool libraryBuilt = false;
    bool programBuilt = false;
    QString program;
    QString ddlScript;
    // The one-to-one pair only: its PostgreSQL full script.
    QString postgresqlScript;
    // The sample only: the README's program, whose CMake project adds the
    // export folder and links the generated target, nothing else.
    QString linkedProgram;
    bool linkedProgramBuilt = false;
};

const generated_project &generatedProject(plugin::cpp_template::enum_template kind, bool pimpl);
// A template kind and PIMPL setting to export at.
struct generated_case
{
    plugin::cpp_template::enum_template kind;
    bool pimpl;
};

// The case's name: "kind<number>", then "_pimpl" with PIMPL.
QString generatedCaseName(plugin::cpp_template::enum_template kind, bool pimpl);

// The model that `addModel` makes, exported at each case's kind and PIMPL
// setting into "<root>/<case name>/shop" and built there with its round-trip
// program, the cases side by side, now; keyed by the case's name.
std::map<QString, generated_project> buildModelProjects(const std::function<void(export_setup &)> &addModel,
                                                       const QString &root, const std::vector<generated_case> &cases);

// The model that `addModel` makes, exported (kind 0, no PIMPL) into
// "<root>/shop" and built there with its round-trip program, now.
generated_project buildModelProject(const std::function<void(export_setup &)> &addModel, const QString &root);
// The model that `addModel` makes, exported (kind 0, no PIMPL) into
// "<root>/shop" and built there, then the program of `runSource` (a CMake
// project given SHOP_DIR and KZ_DIR that makes the executable `programName`)
// built against it in "<root>/run", now.
generated_project buildModelProgram(const std::function<void(export_setup &)> &addModel, const QString &root,
                                    const QString &runSource, const QString &programName);
// "types", "sample" or "one_to_one".
const generated_project &roundTripProject(const QString &name);
// "collections" or "kind2".
const generated_project &collectionProject(const QString &name);

} // namespace cpp_test
