#include "source_control_export_paths.h"

#include "core/tools/file_name_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace plugin {
namespace source_control_paths {

namespace {

const QDir::Filters scAllEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

// Removes the ".json" files below the directory and then the directories
// left empty; a symbolic link is removed when its name ends ".json" and is
// never entered.
void clearKindDirectory(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        return;
    QDir dir(path);
    for (const QFileInfo &entry : dir.entryInfoList(scAllEntries)) {
        if (!entry.isSymLink() && entry.isDir())
            clearKindDirectory(entry.absoluteFilePath());
        else if (entry.fileName().endsWith(QLatin1String(".json")))
            QFile::remove(entry.absoluteFilePath());
    }
    if (dir.entryList(scAllEntries).isEmpty())
        dir.rmdir(path);
}

} // namespace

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
    QString current = kindDir;
    for (const QString &part : nameSpace.split(QStringLiteral("::"), Qt::SkipEmptyParts)) {
        const kz_bool checked = checkFileName(part);
        if (!checked)
            return checked;
        current = QDir(current).filePath(part);
    }
    QDir().mkpath(current);
    *outDir = current;
    return kz_bool(true);
}

bool isInside(const QString &dir, const QString &path)
{
    const QString cleanDir = QDir::cleanPath(QDir(dir).absolutePath());
    const QString cleanPath = QDir::cleanPath(QDir(dir).absoluteFilePath(path));
    return cleanPath.startsWith(cleanDir + QLatin1Char('/')) && cleanPath.length() > cleanDir.length() + 1;
}

void clearTree(const QString &exportDir)
{
    QDir dir(exportDir);
    for (const QFileInfo &entry : dir.entryInfoList(scAllEntries)) {
        if ((entry.isSymLink() || entry.isFile()) && entry.fileName().endsWith(QLatin1String(".tvl.export.json")))
            QFile::remove(entry.absoluteFilePath());
    }
    for (const QString &kind : kindDirectories()) {
        if (!QFileInfo(dir.filePath(kind.section(QLatin1Char('/'), 0, 0))).isSymLink())
            clearKindDirectory(dir.filePath(kind));
    }
    const QFileInfo view(dir.filePath(QStringLiteral("view")));
    if (!view.isSymLink() && view.isDir() && QDir(view.absoluteFilePath()).entryList(scAllEntries).isEmpty())
        dir.rmdir(QStringLiteral("view"));
}

} // namespace source_control_paths
} // namespace plugin
