/*
 * Compares the files of one export run with those of the run before and clears away what is out of
 * date. readPreviousTree() has to run before the new files reach the disk, because it keeps the
 * old bytes in memory. Its result then feeds removeOnCommit(), which marks the old files on the
 * stage, and sameFiles(), which compares them with the staged bytes. foreignFiles() and
 * pruneEmptyFolders() look at the disk itself. Links are treated as entries of their own and are
 * not followed.
 */
#include "source_control_export_tree.h"

#include "source_control_export_paths.h"

#include "core/tools/file_name_helper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace plugin {
namespace source_control_tree {

namespace {

// Hidden and system entries are listed too, so a folder holding only such a file is not taken for
// empty and the file is still reported as foreign.
const QDir::Filters scTreeEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
const QString scRootSuffix = QStringLiteral(".tvl.export.json");
// A root file larger than any list of a tree is not read.
const qint64 scRootMaxSize = qint64(64) * 1024 * 1024;

QByteArray scReadBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty. For a root file this means it does not parse
    // and is not recognised.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A regular file, not a link, that stays inside the export directory.
bool scIsPlainFile(const QString &exportDir, const QString &relative)
{
    const QFileInfo info(QDir(exportDir).filePath(relative));
    return !info.isSymLink() && info.isFile() && tools::file_name_helper::staysInside(exportDir, relative);
}

// A path the export writes below one of its kind directories.
bool scIsKindFile(const QString &relative)
{
    // The path must already be in clean form, which refuses "entity//a.json" and
    // "./entity/a.json". The test for ".." is on the text, so a name such as "a..b.json" is
    // refused as well.
    if (QDir::isAbsolutePath(relative) || QDir::cleanPath(relative) != relative || relative.contains(QLatin1String("..")))
        return false;
    for (const QString &kind : source_control_paths::kindDirectories())
        if (relative.startsWith(kind + QLatin1Char('/')))
            return true;
    return false;
}

// Every file below the directory, links not entered, as paths relative to
// the export directory.
void scFilesBelow(const QDir &exportDir, const QString &path, QStringList &files)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) {
        // exists() follows a link and is false when its target is gone, so isSymLink() is needed
        // to list dangling links.
        if (info.exists() || info.isSymLink())
            files << exportDir.relativeFilePath(path);
        return;
    }
    for (const QFileInfo &entry : QDir(path).entryInfoList(scTreeEntries))
        scFilesBelow(exportDir, entry.absoluteFilePath(), files);
}

// Removes the directories below `path` left empty, then `path` when empty.
void scPruneEmpty(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir())
        return;
    // Children are handled first, so a folder that held only empty folders is itself empty by the
    // time it is tested.
    for (const QFileInfo &entry : QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        scPruneEmpty(entry.absoluteFilePath());
    if (QDir(path).entryList(scTreeEntries).isEmpty())
        QDir().rmdir(path);
}

} // namespace

previous_tree readPreviousTree(const QString &exportDir)
{
    previous_tree tree;
    const QDir dir(exportDir);
    for (const QFileInfo &entry : dir.entryInfoList({QStringLiteral("*") + scRootSuffix}, QDir::Files | QDir::Hidden)) {
        if (entry.isSymLink() || entry.size() > scRootMaxSize)
            continue;
        const QJsonDocument document = QJsonDocument::fromJson(scReadBytes(entry.absoluteFilePath()));
        const QJsonObject root = document.object();
        // The name pattern alone does not make a root file. Text that does not parse gives an
        // empty object, which fails here too.
        if (!root.value(QStringLiteral("project")).isObject() || !root.value(QStringLiteral("export")).isObject())
            continue;
        tree.roots << entry.fileName();
        const QJsonObject exported = root.value(QStringLiteral("export")).toObject();
        tree.dateTime = exported.value(QStringLiteral("date_time")).toString();
        for (const QJsonValue &listed : exported.value(QStringLiteral("files")).toArray()) {
            const QString relative = listed.toString();
            // The list is plain file content and the paths collected here are later removed, so an
            // entry counts only if it has the form of an exported path and is a regular file now.
            // Others are dropped silently.
            if (scIsKindFile(relative) && scIsPlainFile(exportDir, relative))
                tree.files.insert(relative, scReadBytes(dir.filePath(relative)));
        }
    }
    return tree;
}

void removeOnCommit(output_stage &stage, const QString &exportDir, const previous_tree &tree)
{
    const QDir dir(exportDir);
    for (const QString &root : tree.roots)
        stage.removeOnCommit(dir.filePath(root));
    // Tested again because a file may have vanished or become a link since the tree was read.
    for (auto file = tree.files.cbegin(); file != tree.files.cend(); ++file)
        if (scIsPlainFile(exportDir, file.key()))
            stage.removeOnCommit(dir.filePath(file.key()));
}

void pruneEmptyFolders(const QString &exportDir)
{
    const QDir dir(exportDir);
    for (const QString &kind : source_control_paths::kindDirectories()) {
        // scPruneEmpty() looks only at the last folder of the path it gets, so for
        // "view/entity_items" the link test on "view" has to be made here.
        if (!QFileInfo(dir.filePath(kind.section(QLatin1Char('/'), 0, 0))).isSymLink())
            scPruneEmpty(dir.filePath(kind));
    }
    const QFileInfo view(dir.filePath(QStringLiteral("view")));
    if (!view.isSymLink() && view.isDir() && QDir(view.absoluteFilePath()).entryList(scTreeEntries).isEmpty())
        dir.rmdir(QStringLiteral("view"));
}

bool sameFiles(const previous_tree &tree, const QSet<QString> &written, const output_stage &stage,
               const QString &exportDir)
{
    // Without a recognised root nothing counts as the same. Equal counts, with every written file
    // found below, mean both sets are equal: {a, b} against {a} fails on the count, {a, b} against
    // {a, c} fails on c. A listed file that has since been deleted is not in the tree and so
    // breaks the count.
    if (tree.roots.isEmpty() || written.size() != tree.files.size())
        return false;
    const QDir dir(exportDir);
    for (const QString &file : written) {
        const auto previous = tree.files.constFind(file);
        // The end test must come first, as the iterator cannot be read when the file was not
        // found.
        if (previous == tree.files.cend() || stage.written(dir.filePath(file)) != previous.value())
            return false;
    }
    return true;
}

QStringList foreignFiles(const QString &exportDir, const QSet<QString> &written)
{
    const QDir dir(exportDir);
    QStringList files;
    // Only loose files and links of the export directory are taken; other folders at this level
    // are neither entered nor reported.
    for (const QFileInfo &entry : dir.entryInfoList(scTreeEntries))
        if (entry.isSymLink() || !entry.isDir())
            files << entry.fileName();
    for (const QString &kind : source_control_paths::kindDirectories()) {
        const QString top = kind.section(QLatin1Char('/'), 0, 0);
        if (!QFileInfo(dir.filePath(top)).isSymLink() && QFileInfo(dir.filePath(kind)).exists())
            scFilesBelow(dir, dir.filePath(kind), files);
    }
    // "view" holds kind directories: its own loose files are the tree's too.
    const QFileInfo view(dir.filePath(QStringLiteral("view")));
    if (!view.isSymLink() && view.isDir())
        for (const QFileInfo &entry : QDir(view.absoluteFilePath()).entryInfoList(scTreeEntries))
            if (!entry.isDir() || entry.isSymLink())
                files << dir.relativeFilePath(entry.absoluteFilePath());
    QStringList foreign;
    // `written` holds paths relative to the export directory, so the comparison is made before the
    // path is turned into an absolute one.
    for (const QString &file : std::as_const(files))
        if (!written.contains(file))
            foreign << dir.filePath(file);
    foreign.sort();
    // A link standing in place of "view/entity_items" is collected twice, once as a kind directory
    // and once as a loose entry of "view".
    foreign.removeDuplicates();
    return foreign;
}

} // namespace source_control_tree
} // namespace plugin
