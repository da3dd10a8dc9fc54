/*
 * Chains the steps before a C++ export so that each one that does not succeed returns at once and
 * build runs only after all have passed. Stored settings are loaded before the options are read,
 * so that the options can replace them. exportPath and scriptFile are references, so changes that
 * either step makes to the caller's variables are seen by the later ones.
 */
#include "engine_export_start.h"

#include "engine_identifiers.h"

#include "core/model/project/project.h"
#include "core/plugin/export_interface.h"
#include "core/plugin/export_run_helper.h"

namespace tools::cpp_engine {

kz_bool runExport(plugin::export_interface &plugin, const model::project &project,
                  const std::function<kz_bool()> &readOptions, QString &exportPath, const QString &scriptFile,
                  const export_start_texts &texts, const std::function<kz_bool()> &build)
{
    const QSqlError error = plugin.loadSettings();
    if (error.isValid())
        return kz_bool(false, 0, texts.loadFailure + error.text());
    if (project.getName().isEmpty())
        return kz_bool(false, 0, texts.noProjectName);
    // Before the export directory, which the window may offer to create.
    if (const kz_bool names = checkCppNames(project); !names)
        return names;
    if (const kz_bool options = readOptions(); !options)
        return options;

    const kz_bool directory =
        plugin::export_run::checkExportDirectory(plugin, exportPath, project.getLocation(), texts.missingDirectory);
    // A false result here need not be a failure: it also stands for a cancelled dialog, which this
    // helper turns into success.
    if (!directory)
        return plugin::export_run::exportResultWhenStopped(directory);
    if (const kz_bool reloaded = plugin::export_run::reloadCustomScript(plugin, scriptFile); !reloaded)
        return reloaded;
    return build();
}

} // namespace tools::cpp_engine
