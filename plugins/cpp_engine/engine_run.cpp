#include "engine_run.h"

#include "core/model/project/entity.h"

#include <QDir>

namespace tools::cpp_engine {

QString flatKey(const QString &key)
{
    return QString(key).replace(QStringLiteral("::"), QStringLiteral("_"));
}

QList<model::entity_ptr> exportedEntities(const model::list_of_entity &entities,
                                          const std::function<bool(model::entity &)> &exported)
{
    QList<model::entity_ptr> result;
    for (const auto &pair : entities) {
        const model::entity_ptr entity = pair.second;
        if (entity && entity->getId() != 0 && exported(*entity))
            result.append(entity);
    }
    return result;
}

kz_bool makeDirectories(const QString &root, std::initializer_list<const char *> directories)
{
    for (const char *directory : directories) {
        if (!QDir(root).mkpath(QLatin1String(directory)))
            return kz_bool(false, 0, QStringLiteral("Cannot create '") + QLatin1String(directory)
                                         + QStringLiteral("' directory"));
    }
    return kz_bool(true);
}

kz_bool customFilePaths(const QString &exportDir, const QString &base, const QString &extension, QString &header,
                        QString &source, bool makeFolders)
{
    const kz_bool made =
        makeFolders ? makeDirectories(exportDir, {"custom", "custom/include", "custom/src"}) : kz_bool(true);
    if (!made)
        return made;
    const QDir customDir(QDir(exportDir).absoluteFilePath(QStringLiteral("custom")));
    header = customDir.absoluteFilePath(QStringLiteral("include/") + base + extension + QStringLiteral(".h"));
    source = customDir.absoluteFilePath(QStringLiteral("src/") + base + extension + QStringLiteral(".cpp"));
    return kz_bool(true);
}

} // namespace tools::cpp_engine
