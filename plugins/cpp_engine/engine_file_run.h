#pragma once

// The write-and-hook block that the C++ exports share. A run's files wait
// in a stage over its output folders and move in together; the
// "AFTER_CLOSING_FILE" call of each file is kept, in the order the files
// were closed, and made once every file is at its place, so that a script
// finds the file it is told about. "PLUGIN_EXPORT_START" comes before the
// first file, "PLUGIN_EXPORT_END" after the last call. The results of these
// calls are not looked at: a failing script there stops nothing. A run that
// fails moves no file in and makes none of the kept calls.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

namespace tools::cpp_engine {

// A call of the builder's user script: (project, entity, property,
// enumeration, action, default value, current file).
using script_call = std::function<kz_bool(model::project *, model::entity *, model::property *,
                                          model::enumeration *, const QString &, const QString &, const QString &)>;

// The script calls of a builder, through its `executeScript`.
template <class Builder>
script_call scriptCallOf(const Builder &builder)
{
    return [&builder](model::project *project, model::entity *entity, model::property *property,
                      model::enumeration *enumeration, const QString &action, const QString &defaultValue,
                      const QString &currentFile) {
        return builder.executeScript(project, entity, property, enumeration, action, defaultValue, currentFile);
    };
}

// One export run: makes the folders of `root` (each removed again when the
// run fails), calls "PLUGIN_EXPORT_START", runs `writeFiles`, moves every
// file in, makes the kept calls and calls "PLUGIN_EXPORT_END". The first
// failure ends the run as its result.
[[nodiscard]] kz_bool runFileExport(model::project &project, const script_call &script, const QStringList &outputDirs,
                                    const QString &root, std::initializer_list<const char *> folders,
                                    const std::function<kz_bool()> &writeFiles);

// The files of a services or model/view run: `writeEntity` for each saved
// entity of the list that `exported` accepts, in list order, then
// `writeProjectFiles`; false at the first failure.
[[nodiscard]] kz_bool writeEntityRun(const model::list_of_entity &entities,
                                     const std::function<bool(model::entity &)> &exported,
                                     const std::function<kz_bool(model::entity &)> &writeEntity,
                                     const std::function<kz_bool()> &writeProjectFiles);

// The "AFTER_CLOSING_FILE" call for a file with the text it was given: kept
// by the run in progress, made at once outside a run.
void afterClosingFile(const script_call &script, model::project &project, model::entity *entity,
                      model::enumeration *enumeration, const QString &text, const QString &path);

// `writeIfChanged`, then the file's "AFTER_CLOSING_FILE" call (also when the
// file was left as it was).
[[nodiscard]] kz_bool writeAndClose(const script_call &script, model::project &project, model::entity *entity,
                                    model::enumeration *enumeration, const QString &path, const QString &previous,
                                    const QString &text, const QString &openFailure, const QString &writeFailure);

// The two files of a class with their earlier texts.
struct class_files
{
    QString headerPath;
    QString previousHeader;
    QString header;
    QString sourcePath;
    QString previousSource;
    QString source;
};

// `writeClassFiles`, then the "AFTER_CLOSING_FILE" calls of the header and
// of the source.
[[nodiscard]] kz_bool writeAndCloseClass(const script_call &script, model::project &project, model::entity *entity,
                                         model::enumeration *enumeration, const class_files &files,
                                         const QString &writeFailure);

} // namespace tools::cpp_engine
