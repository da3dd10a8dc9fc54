/*
 * Makes the project in the folder, loads it back, then creates two subfolders and stores their
 * paths in the settings. The caller gets a loaded project with both settings stored, or null.
 */
#include "bench_services_project.h"

#include "bench_cpp_project.h"
#include "bench_generated_project.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"

#include <QDir>

const int benchServicesEntities = 1000;

model::project_ptr benchServicesProject(const QString &dir)
{
    if (!benchCppMakeProject(dir, benchServicesEntities, 0, true))
        return nullptr;
    const model::project_ptr project = benchLoadProject(dir);
    const QDir root(dir);
    root.mkpath(QStringLiteral("kz"));
    root.mkpath(QStringLiteral("entities"));
    const QSqlError pathStored =
        context::ctx_global::getGlobalParams()->setKzeronPath(root.filePath(QStringLiteral("kz")));
    // A valid QSqlError means that an error happened. The export folder is saved only if the first
    // setting was stored, and `stored` ends up with whichever error came first.
    const QSqlError stored = pathStored.isValid()
                                 ? pathStored
                                 : plugin::settings_rows::save(
                                       QString::fromLatin1(plugin::guid::cpp_export),
                                       {{QStringLiteral("CPP_EXPORT_PATH"), root.filePath(QStringLiteral("entities"))}});
    if (stored.isValid()) {
        qWarning("settings not stored: %s", qPrintable(stored.text()));
        // The project is already loaded here, so it is terminated before null is returned.
        project->terminate();
        return nullptr;
    }
    return project;
}
