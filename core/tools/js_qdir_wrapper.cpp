/*
 * Gives scripts Qt's directory functions through one object. Some calls pass straight to QDir's
 * static functions; the others work on the held directory, which setPath, cd and cdUp change for
 * every later call. Moving it does not change the process's working directory.
 */
#include "core/tools/js_qdir_wrapper.h"

namespace tools {

// An empty path makes QDir take ".", so the object follows the working directory until a path is
// set.
js_qdir_wrapper::js_qdir_wrapper(QObject *parent) : QObject(parent), m_dir(QString()) {}

js_qdir_wrapper::~js_qdir_wrapper() = default;

void js_qdir_wrapper::setPath(const QString &path)
{
    // Takes the path without looking whether it exists, unlike cd below.
    m_dir.setPath(path);
}

QString js_qdir_wrapper::path()
{
    return m_dir.path();
}

QString js_qdir_wrapper::appPath()
{
    return QDir::currentPath();
}

QString js_qdir_wrapper::homePath()
{
    return QDir::homePath();
}

QString js_qdir_wrapper::rootPath()
{
    return QDir::rootPath();
}

QString js_qdir_wrapper::tempPath()
{
    return QDir::tempPath();
}

QString js_qdir_wrapper::fromNativeSeparators(const QString &pathName)
{
    return QDir::fromNativeSeparators(pathName);
}

QString js_qdir_wrapper::toNativeSeparators(const QString &pathName)
{
    return QDir::toNativeSeparators(pathName);
}

QString js_qdir_wrapper::cleanPath(const QString &path)
{
    return QDir::cleanPath(path);
}

bool js_qdir_wrapper::isAbsolutePath(const QString &path)
{
    // The negation keeps the two answers opposite for every path.
    return !isRelativePath(path);
}

bool js_qdir_wrapper::isRelativePath(const QString &path)
{
    return QDir::isRelativePath(path);
}

bool js_qdir_wrapper::match(const QString &filter, const QString &fileName)
{
    // The filter may hold several wildcards: "*.h;*.cpp" matches "a.cpp".
    return QDir::match(filter, fileName);
}

bool js_qdir_wrapper::mkdir(const QString &dirName) const
{
    return m_dir.mkdir(dirName);
}

bool js_qdir_wrapper::mkpath(const QString &dirPath) const
{
    // Makes missing parents too, and succeeds when the directory is already there.
    return m_dir.mkpath(dirPath);
}

bool js_qdir_wrapper::rmdir(const QString &dirName) const
{
    return m_dir.rmdir(dirName);
}

bool js_qdir_wrapper::rmpath(const QString &dirPath) const
{
    // Also removes the parents that are left empty, not just the directory named.
    return m_dir.rmpath(dirPath);
}

bool js_qdir_wrapper::exists(const QString &name)
{
    return m_dir.exists(name);
}

bool js_qdir_wrapper::cdUp()
{
    return m_dir.cdUp();
}

bool js_qdir_wrapper::cd(const QString &dirName)
{
    // On failure the held directory stays as it was.
    return m_dir.cd(dirName);
}

QString js_qdir_wrapper::absoluteFilePath(const QString &fileName) const
{
    return m_dir.absoluteFilePath(fileName);
}

QString js_qdir_wrapper::absolutePath() const
{
    return m_dir.absolutePath();
}

QString js_qdir_wrapper::canonicalPath() const
{
    // Resolves symbolic links, so it is empty when the directory does not exist.
    return m_dir.canonicalPath();
}

QString js_qdir_wrapper::dirName() const
{
    return m_dir.dirName();
}

QString js_qdir_wrapper::filePath(const QString &fileName) const
{
    // Stays relative when the held path is: "a.txt" in "out" gives "out/a.txt".
    return m_dir.filePath(fileName);
}

void js_qdir_wrapper::refresh() const
{
    m_dir.refresh();
}

QString js_qdir_wrapper::relativeFilePath(const QString &fileName) const
{
    // From /a/b, the file /a/c.txt becomes "../c.txt".
    return m_dir.relativeFilePath(fileName);
}

bool js_qdir_wrapper::isAbsolute() const
{
    return !isRelative();
}

bool js_qdir_wrapper::isReadable() const
{
    return m_dir.isReadable();
}

bool js_qdir_wrapper::isRelative() const
{
    return m_dir.isRelative();
}

bool js_qdir_wrapper::isRoot() const
{
    return m_dir.isRoot();
}

} // namespace tools
