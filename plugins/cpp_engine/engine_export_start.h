#pragma once

// The steps a C++ export plug-in takes before its builder runs, and the run.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QString>

#include <functional>

namespace plugin {
class export_interface;
}

namespace tools::cpp_engine {

// The plug-in's own texts: the prefix of a settings load error, the failure
// for a project without name and the prefix of a missing export directory.
struct export_start_texts
{
    QString loadFailure;
    QString noProjectName;
    QString missingDirectory;
};

// Loads the stored settings, requires a project name and entities and names
// that C++ accepts (`checkCppNames`, before anything is made), applies the
// command-line options (`readOptions`), checks the export directory and
// reloads the user script (`scriptFile`, read after the options), then runs
// `build`. The export's result: the first failure, success with nothing
// built when the user cancels the settings dialog, else `build`'s result.
[[nodiscard]] kz_bool runExport(plugin::export_interface &plugin, const model::project &project,
                                const std::function<kz_bool()> &readOptions, QString &exportPath,
                                const QString &scriptFile, const export_start_texts &texts,
                                const std::function<kz_bool()> &build);

} // namespace tools::cpp_engine
