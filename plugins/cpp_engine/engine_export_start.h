#pragma once

// The steps a C++ export plug-in takes before its builder runs.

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
// reloads the user script (`scriptFile`, read after the options). False,
// with the export's result, when the export stops here.
bool startExport(plugin::export_interface &plugin, const model::project &project,
                 const std::function<QString()> &readOptions, QString &exportPath, const QString &scriptFile,
                 const export_start_texts &texts, kz_bool &result);

} // namespace tools::cpp_engine
