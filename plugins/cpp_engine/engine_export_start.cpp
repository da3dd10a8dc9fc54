#include "engine_export_start.h"

#include "engine_identifiers.h"

#include "core/model/project/project.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/export_run_helper.h"

namespace tools::cpp_engine {

bool startExport(plugin::export_interface &plugin, const model::project &project,
                 const std::function<QString()> &readOptions, QString &exportPath, const QString &scriptFile,
                 const export_start_texts &texts, kz_bool &result)
{
    const QSqlError error = plugin.loadSettings();
    if (error.isValid()) {
        result = kz_bool(false, 0, texts.loadFailure + error.text());
        return false;
    }
    if (project.getName().isEmpty()) {
        result = kz_bool(false, 0, texts.noProjectName);
        return false;
    }
    // Before the export directory, which the window may offer to create.
    const QString names = checkCppNames(project);
    if (!names.isEmpty()) {
        result = kz_bool(false, 0, names);
        return false;
    }
    const QString refused = readOptions();
    if (!refused.isEmpty()) {
        result = kz_bool(false, 0, refused);
        return false;
    }

    result = kz_bool(true);
    if (!plugin::export_run::checkExportDirectory(plugin, exportPath, project.getLocation(), texts.missingDirectory,
                                                  result))
        return false;
    result = plugin::export_run::reloadCustomScript(plugin, scriptFile);
    return bool(result);
}

} // namespace tools::cpp_engine
