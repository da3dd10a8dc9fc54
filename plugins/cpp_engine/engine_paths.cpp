/*
 * Turns the stored mapping-library path into the text a generated project file holds, normalising
 * it before the directory test and again after relativeFilePath, whose result has no final "/".
 */
#include "engine_paths.h"

#include "core/context/ctx_global.h"
#include "core/model/settings/global_params.h"

#include <QDir>
#include <QFileInfo>

namespace tools::cpp_engine {

QString withFinalSlash(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString kzeronPath(bool expand, bool qmakePwd, bool relative, const QString &base)
{
    const std::shared_ptr<model::global_params> globalParams = context::ctx_global::getGlobalParams();
    if (!globalParams)
        return QString();
    // A relative path is computed from a real directory, so `relative` forces expansion.
    expand = expand || relative;
    const QString stored = globalParams->getKzeronPath(expand);
    if (stored.isEmpty())
        return QString();
    const QString path = withFinalSlash(stored);
    if (expand && !QFileInfo(path).isDir())
        return QString();
    if (!relative || base.isEmpty() || !QFileInfo::exists(base))
        return path;
    const QString relativePath = withFinalSlash(QDir(base).relativeFilePath(path));
    // On Windows a target on another drive has no relative form: relativeFilePath returns it
    // absolute, and this test keeps "$$PWD/" off it.
    if (qmakePwd && relativePath.toUpper() != path.toUpper())
        return QStringLiteral("$$PWD/") + relativePath;
    return relativePath;
}

} // namespace tools::cpp_engine
