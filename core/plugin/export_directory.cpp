/*
 * Decides whether an export may start by testing its directory: once in batch mode, otherwise
 * before and after an offer to create it and again after the settings dialog. The return value
 * tells the caller to go on or stop, and result is filled in when it stops.
 */
#include "core/plugin/export_directory.h"

#include "core/context/ctx_project.h"
#include "core/plugin/base_interface.h"
#include "core/tools/prompter.h"
#include "core/undo_redo/undo_host.h"

#include <QDir>
#include <QFileInfo>

namespace plugin {

bool checkExportDirectory(base_interface &plugin, QString &exportPath, const QString &projectLocation,
                          const QString &missingLead, kz_bool &result)
{
    // The path is captured by reference, so a test after the dialog resolves the path as it stands
    // then.
    const auto resolved = [&exportPath] { return context::ctx_project::getPathFromProjectFile(exportPath); };
    const auto usable = [&exportPath, &resolved] { return !exportPath.isEmpty() && QFileInfo(resolved()).isDir(); };
    const auto missing = [&exportPath, &missingLead] {
        return kz_bool(false, 0, missingLead + exportPath + QStringLiteral("'"));
    };
    // Without a user nothing is asked and no dialog opens.
    const undo_redo::undo_host *host = undo_redo::undo_host::instance();
    if (host && host->isNoGui()) {
        if (usable())
            return true;
        result = missing();
        return false;
    }

    if (!exportPath.isEmpty() && !usable()) {
        const QMessageBox::StandardButton answer = tools::prompter::current().question(
            nullptr, QStringLiteral("Tavrelo - ") + plugin.getName(),
            QStringLiteral("Export directory '") + resolved()
                + QStringLiteral("' doesn't exist.\nDo you want to create it and start the export process ?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer == QMessageBox::Yes)
            QDir().mkpath(resolved());
    }
    // The disk decides here, not the answer given: a refusal or a failed mkpath leads on to the
    // settings dialog.
    if (usable())
        return true;

    exportPath = projectLocation;
    if (!plugin.showSettings()) {
        exportPath.clear();
        // Cancel is no error, so a caller must go by the returned false and not by result alone.
        result = kz_bool(true);
        return false;
    }
    if (usable())
        return true;
    result = missing();
    return false;
}

} // namespace plugin
