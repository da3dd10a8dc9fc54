#pragma once

// The directory object of a user script (the global "dir"): path helpers that
// depend on no directory, and one directory of its own (the working directory
// at first) against which relative names are resolved.

#include <QDir>
#include <QObject>
#include <QString>

namespace tools {

class js_qdir_wrapper : public QObject
{
    Q_OBJECT

public:
    explicit js_qdir_wrapper(QObject *parent = nullptr);
    ~js_qdir_wrapper() override;

    Q_INVOKABLE void setPath(const QString &path);
    Q_INVOKABLE QString path();
    // The process's working directory, not the program's.
    Q_INVOKABLE QString appPath();
    Q_INVOKABLE QString homePath();
    Q_INVOKABLE QString rootPath();
    Q_INVOKABLE QString tempPath();
    Q_INVOKABLE QString fromNativeSeparators(const QString &pathName);
    Q_INVOKABLE QString toNativeSeparators(const QString &pathName);
    Q_INVOKABLE QString cleanPath(const QString &path);
    Q_INVOKABLE bool isAbsolutePath(const QString &path);
    Q_INVOKABLE bool isRelativePath(const QString &path);
    Q_INVOKABLE bool match(const QString &filter, const QString &fileName);

    // Relative names are taken in the object's directory.
    Q_INVOKABLE bool mkdir(const QString &dirName) const;
    Q_INVOKABLE bool mkpath(const QString &dirPath) const;
    Q_INVOKABLE bool rmdir(const QString &dirName) const;
    Q_INVOKABLE bool rmpath(const QString &dirPath) const;
    Q_INVOKABLE bool exists(const QString &name);
    Q_INVOKABLE bool cdUp();
    Q_INVOKABLE bool cd(const QString &dirName);
    Q_INVOKABLE QString absoluteFilePath(const QString &fileName) const;
    Q_INVOKABLE QString absolutePath() const;
    Q_INVOKABLE QString canonicalPath() const;
    Q_INVOKABLE QString dirName() const;
    Q_INVOKABLE QString filePath(const QString &fileName) const;
    Q_INVOKABLE void refresh() const;
    Q_INVOKABLE QString relativeFilePath(const QString &fileName) const;
    Q_INVOKABLE bool isAbsolute() const;
    Q_INVOKABLE bool isReadable() const;
    Q_INVOKABLE bool isRelative() const;
    Q_INVOKABLE bool isRoot() const;

private:
    QDir m_dir;
};

} // namespace tools
