/*
 * Derives file names from a project's name and tests by text alone whether a path lies directly in
 * a folder.
 */
#include "project_file_name.h"

#include "core/model/project/project.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace view {

QString projectFileBaseName(const model::project &project, QString &error)
{
    QString name = project.getName();
    if (name.endsWith(QStringLiteral(".tvl")))
        name.chop(4);
    // The check follows the chop because the chop can create a bad name: "..tvl" becomes ".".
    bool usable = name != QStringLiteral(".") && name != QStringLiteral("..");
    for (const QChar each : name)
        if (each == QLatin1Char('/') || each == QLatin1Char('\\') || each.unicode() < 0x20
            || each.unicode() == 0x7f)
            usable = false;
    if (usable)
        return name;
    error = projectNameError(project);
    return QString();
}

QString projectNameError(const model::project &project)
{
    return QCoreApplication::translate("QDialog", "Project name '%1' cannot be used as a file name")
        .arg(project.getName());
}

bool isPathInFolder(const QString &path, const QString &folder)
{
    // Nothing is read from disk: links stay unresolved, and "/a/sub/x" is not in "/a".
    return QDir::cleanPath(QFileInfo(path).absolutePath())
           == QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

} // namespace view
