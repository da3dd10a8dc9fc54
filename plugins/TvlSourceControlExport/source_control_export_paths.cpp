/*
 * Turns kind names and namespaces into directories of the export tree and checks names before they
 * become part of a path. namespaceDirectory() passes each part through checkFileName() before
 * joining it, then creates the result through the current output stage if there is one, else
 * directly on disk. isInside() is a comparison of path text alone and does not touch the disk.
 */
#include "source_control_export_paths.h"

#include "core/plugin/export_output_stage.h"
#include "core/tools/file_name_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {
namespace source_control_paths {

const QStringList &kindDirectories()
{
    static const QStringList dirs = {QStringLiteral("comment"),
                                     QStringLiteral("entity"),
                                     QStringLiteral("enumeration"),
                                     QStringLiteral("plugin_params"),
                                     QStringLiteral("project_params"),
                                     QStringLiteral("view/color_settings"),
                                     QStringLiteral("view/comment_items"),
                                     QStringLiteral("view/entity_items"),
                                     QStringLiteral("view/enumeration_items")};
    return dirs;
}

kz_bool checkFileName(const QString &name)
{
    if (tools::file_name_helper::isFileName(name))
        return kz_bool(true);
    return kz_bool(false, 0, QStringLiteral("'%1' cannot be used as a file name").arg(name));
}

kz_bool namespaceDirectory(const QString &kindDir, const QString &nameSpace, QString *outDir)
{
    // With kindDir "entity" and nameSpace "shop::::order" the parts are "shop" and "order", giving
    // "entity/shop/order". An empty namespace leaves kindDir itself.
    QString current = kindDir;
    for (const QString &part : nameSpace.split(QStringLiteral("::"), Qt::SkipEmptyParts)) {
        const kz_bool checked = checkFileName(part);
        // A refused part returns before outDir is set and before any directory is made.
        if (!checked)
            return checked;
        current = QDir(current).filePath(part);
    }
    *outDir = current;
    if (output_stage *stage = output_stage::current())
        return stage->makePath(current);
    QDir().mkpath(current);
    return kz_bool(true);
}

bool isInside(const QString &dir, const QString &path)
{
    const QString cleanDir = QDir::cleanPath(QDir(dir).absolutePath());
    // A relative path is resolved against dir, not against the working directory; an absolute one
    // is kept.
    const QString cleanPath = QDir::cleanPath(QDir(dir).absoluteFilePath(path));
    // The added "/" keeps "/tree2/a" from counting as inside "/tree". Links are not resolved.
    return cleanPath.startsWith(cleanDir + QLatin1Char('/')) && cleanPath.length() > cleanDir.length() + 1;
}

} // namespace source_control_paths
} // namespace plugin
