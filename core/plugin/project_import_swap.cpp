#include "core/plugin/project_import_swap.h"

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

// A new file beside `target` holding the bytes of `source`, with the given
// permissions; the caller keeps it (no auto-removal) once it is in place.
bool importStageBeside(const QString &source, const QString &target, QFile::Permissions permissions,
                       QTemporaryFile &staged)
{
    staged.setFileTemplate(target + QStringLiteral(".import_XXXXXX"));
    if (!staged.open())
        return false;
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 20);
        if (block.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (staged.write(block) != block.size())
            return false;
    }
    if (!staged.flush() || ::fsync(staged.handle()) != 0)
        return false;
    staged.close();
    return staged.setPermissions(permissions);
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
    if (!importStageBeside(projectFile, projectFile, permissions, oldFile))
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
