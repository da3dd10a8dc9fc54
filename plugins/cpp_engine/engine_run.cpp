/*
 * Selects the entities of an export run and prepares the folders and names of their files. Folder
 * creation funnels through makeDirectory, the one place that chooses between the run's stage and
 * the disk, and failures travel back as kz_bool.
 */
#include "engine_run.h"

#include "core/model/project/entity.h"
#include "core/plugin/export_output_stage.h"

#include <QDir>

namespace tools::cpp_engine {

QString flatKey(const QString &key)
{
    // replace() works in place, so it is given a copy; "a::b::c" gives "a_b_c".
    return QString(key).replace(QStringLiteral("::"), QStringLiteral("_"));
}

QList<model::entity_ptr> exportedEntities(const model::list_of_entity &entities,
                                          const std::function<bool(model::entity &)> &exported)
{
    QList<model::entity_ptr> result;
    for (const auto &pair : entities) {
        const model::entity_ptr entity = pair.second;
        // An id of 0 marks an entity that is not saved; `exported` is asked last and never sees a
        // null.
        if (entity && entity->getId() != 0 && exported(*entity))
            result.append(entity);
    }
    return result;
}

kz_bool makeDirectory(const QString &root, const QString &directory)
{
    if (plugin::output_stage *stage = plugin::output_stage::current())
        return stage->makePath(QDir(root).absoluteFilePath(directory));
    // mkpath also succeeds when the directory already exists, so repeated runs pass.
    if (!QDir(root).mkpath(directory))
        return kz_bool(false, 0, QStringLiteral("Cannot create '") + directory + QStringLiteral("' directory"));
    return kz_bool(true);
}

kz_bool makeDirectories(const QString &root, std::initializer_list<const char *> directories)
{
    for (const char *directory : directories) {
        const kz_bool made = makeDirectory(root, QLatin1String(directory));
        if (!made)
            return made;
    }
    return kz_bool(true);
}

kz_bool customFilePaths(const QString &exportDir, const QString &base, const QString &extension, QString &header,
                        QString &source, bool makeFolders)
{
    const kz_bool made =
        makeFolders ? makeDirectories(exportDir, {"custom", "custom/include", "custom/src"}) : kz_bool(true);
    // On failure `header` and `source` keep their former values.
    if (!made)
        return made;
    const QDir customDir(QDir(exportDir).absoluteFilePath(QStringLiteral("custom")));
    // With "/out", "ns_car" and ".services" this is "/out/custom/include/ns_car.services.h".
    header = customDir.absoluteFilePath(QStringLiteral("include/") + base + extension + QStringLiteral(".h"));
    source = customDir.absoluteFilePath(QStringLiteral("src/") + base + extension + QStringLiteral(".cpp"));
    return kz_bool(true);
}

} // namespace tools::cpp_engine
