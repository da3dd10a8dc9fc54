#include "core/plugin/project_import_swap.h"

#include "core/tools/file_bytes_copy.h"
#include "core/tools/file_write_check.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace plugin {
namespace import_swap {

namespace {

// Writes the bytes of `source` into the open `target` and syncs them.
bool importWriteSynced(const QString &source, QFile &target)
{
    return tools::file_bytes_copy::copyInto(source, target) && ::fsync(target.handle()) == 0;
}

// A new file beside `target` holding the bytes of `source`, with the given
// permissions; the caller keeps it (no auto-removal) once it is in place.
bool importStageBeside(const QString &source, const QString &target, QFile::Permissions permissions,
                       QTemporaryFile &staged)
{
    staged.setFileTemplate(target + QStringLiteral(".import_XXXXXX"));
    if (!staged.open() || !importWriteSynced(source, staged))
        return false;
    staged.close();
    return staged.setPermissions(permissions);
}

// A new name beside `projectFile` for its present content, in `kept`: a
// second link to the file itself, so that no byte is copied and only the
// folder needs a sync; a synced copy where the file system has no links.
bool importKeepBeside(const QString &projectFile, QFile::Permissions permissions, QTemporaryFile &kept)
{
    kept.setFileTemplate(projectFile + QStringLiteral(".import_XXXXXX"));
    if (!kept.open())
        return false;
    kept.close();
    // A link only takes a free name: the unique name is freed for it.
    const QByteArray name = QFile::encodeName(kept.fileName());
    if (::unlink(name.constData()) != 0)
        return false;
    // A project reached through a symbolic link keeps the file it leads to.
    if (::linkat(AT_FDCWD, QFile::encodeName(projectFile).constData(), AT_FDCWD, name.constData(),
                 AT_SYMLINK_FOLLOW)
        == 0)
        return true;
    QFile copy(kept.fileName());
    return copy.open(QIODevice::WriteOnly | QIODevice::NewOnly) && importWriteSynced(projectFile, copy)
           && copy.setPermissions(permissions);
}

// Renames over an existing target in one step (QFile::rename never
// replaces a file).
bool importRenameOver(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Makes the renames in the folder durable.
bool importSyncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

} // namespace

kz_bool replaceProjectFile(const QString &filledCopy, const QString &projectFile)
{
    const kz_bool failed(false, 0, QStringLiteral("Cannot copy imported project file to directory :\n") + projectFile);
    const QFileInfo current(projectFile);
    if (!current.isFile())
        return failed;
    const kz_bool replaceable = tools::file_write_check::checkWritable(projectFile);
    if (!replaceable)
        return replaceable;
    const QFile::Permissions permissions = current.permissions();

    QTemporaryFile newFile;
    if (!importStageBeside(filledCopy, projectFile, permissions, newFile))
        return failed;
    QTemporaryFile oldFile;
    if (!importKeepBeside(projectFile, permissions, oldFile))
        return failed;
    if (!importRenameOver(oldFile.fileName(), projectFile + QStringLiteral(".old")))
        return failed;
    oldFile.setAutoRemove(false);
    if (!importRenameOver(newFile.fileName(), projectFile))
        return failed;
    newFile.setAutoRemove(false);
    if (!importSyncFolder(current.absolutePath()))
        return kz_bool(false, 0,
                       QStringLiteral("Cannot sync the project file's folder to disk :\n") + current.absolutePath());
    return kz_bool(true);
}

} // namespace import_swap
} // namespace plugin
