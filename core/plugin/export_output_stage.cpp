/*
 * Stages the output of an export and puts it in place as one step that can be undone. write()
 * fills numbered files in a private folder and records their targets, removeOnCommit() collects
 * old files, and commit() renames everything while noting each move so that a failure can be
 * reversed. Paths are compared as cleaned absolute text, which is why every entry point cleans
 * them first. If commit() is not reached or fails, the destructor lets the private folders go and
 * removes the directories that makePath() made.
 */
#include "core/plugin/export_output_stage.h"

#include "core/plugin/export_run_helper.h"
#include "core/plugin/export_stage_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

thread_local plugin::output_stage *currentOutputStage = nullptr;

QString outputStageClean(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

// The POSIX rename replaces an existing target in one step, where QFile::rename would refuse it.
// It fails across file systems, so both paths must lie on the same one.
bool outputStageRename(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Writes and closes the file; a file that replaces an earlier one is synced
// to disk first, so that a crash after the move leaves one of the two whole.
bool outputStageWriteAll(QFile &file, const QByteArray &bytes, bool sync)
{
    // A short write counts as a failure, and the error is read after close() because closing can
    // fail as well.
    bool written = file.write(bytes) == bytes.size() && file.flush();
    if (written && sync)
        written = ::fsync(file.handle()) == 0;
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

} // namespace

namespace plugin {

// Stages nest: each remembers the one before it and restores it when destroyed, so they must end
// in reverse order on the thread that made them.
output_stage::output_stage(const QStringList &exportDirs) : m_outer(currentOutputStage)
{
    for (const QString &dir : exportDirs)
        if (!dir.isEmpty())
            m_roots << outputStageClean(dir);
    currentOutputStage = this;
}

output_stage::~output_stage()
{
    if (!m_committed)
        rollBack();
    currentOutputStage = m_outer;
}

output_stage *output_stage::current()
{
    return currentOutputStage;
}

// The added slash keeps /outer/x from matching the root /out. With roots /out and /out/sub, the
// path /out/sub/x yields /out/sub because the longest match wins.
QString output_stage::rootOf(const QString &path) const
{
    QString found;
    for (const QString &root : m_roots)
        if (path.startsWith(root + QLatin1Char('/')) && root.length() > found.length())
            found = root;
    return found;
}

kz_bool output_stage::makePath(const QString &folder)
{
    const QString full = outputStageClean(folder);
    // A root itself needs no making, and checkOutputPath() would refuse it because it accepts
    // paths below the directory.
    if (m_roots.contains(full))
        return kz_bool(true);
    const QString root = rootOf(full);
    // A path outside the roots has an empty root here; checking it against the first root turns
    // that into a refusal with a message.
    const kz_bool checked = export_run::checkOutputPath(root.isEmpty() ? m_roots.value(0) : root, full);
    if (!checked)
        return checked;
    QString current = root;
    // For the root /out and the folder /out/a/b this makes /out/a, then /out/a/b. Folders that
    // already exist are not recorded, so a rollback leaves them alone.
    for (const QString &part : full.mid(root.length() + 1).split(QLatin1Char('/'))) {
        current += QLatin1Char('/') + part;
        if (QFileInfo(current).isDir())
            continue;
        if (!QDir().mkdir(current))
            return kz_bool(false, 0, QStringLiteral("Cannot create '") + QDir(root).relativeFilePath(current)
                                         + QStringLiteral("' directory"));
        m_madeFolders << current;
    }
    return kz_bool(true);
}

kz_bool output_stage::openFolder(const QString &root, stage_folder *&folder)
{
    // This reference points into the hash, so it must not be used after the remove() below.
    std::shared_ptr<stage_folder> &known = m_folders[root];
    if (!known) {
        stage_folder::removeAbandoned(root);
        auto made = std::make_shared<stage_folder>(root);
        if (const kz_bool opened = made->open(); !opened) {
            m_folders.remove(root);
            return opened;
        }
        known = made;
    }
    folder = known.get();
    return kz_bool(true);
}

// Reserves a name for an old file and notes its original path before the caller links or moves
// anything there. An empty result means that no place could be had, and commit() treats it as a
// failure.
QString output_stage::keepPlace(const QString &path)
{
    stage_folder *folder = nullptr;
    if (!openFolder(rootOf(path), folder))
        return QString();
    const QString name = QStringLiteral("kept_") + QString::number(m_kept++);
    return folder->noteKept(name, path) ? folder->filePath(name) : QString();
}

kz_bool output_stage::write(const QString &path, const QByteArray &bytes, const QString &failure)
{
    const QString target = outputStageClean(path);
    const QString root = rootOf(target);
    kz_bool result = export_run::checkOutputPath(root.isEmpty() ? m_roots.value(0) : root, target);
    // Only a file can be replaced: a folder in its place fails now, not at
    // the commit.
    if (result && QFileInfo(target).isDir())
        result = kz_bool(false, 0, failure + target);
    stage_folder *folder = nullptr;
    if (result)
        result = openFolder(root, folder);
    if (!result)
        return result;
    auto known = m_fileIndex.constFind(target);
    const bool again = known != m_fileIndex.constEnd();
    // A second write to a target reuses its temporary file and its entry, so the target is moved
    // once at the commit.
    const QString temporary = again ? m_files.at(known.value()).temporary
                                    : folder->filePath(QString::number(m_files.size()));
    QFile file(temporary);
    const bool opened = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // The system's reason is known when the file cannot be made.
    const QString reason = opened ? QString() : QStringLiteral(" : ") + file.errorString();
    if (!opened || !outputStageWriteAll(file, bytes, QFileInfo::exists(target))) {
        // The failed open or write may have destroyed the bytes of an earlier write, so its entry
        // goes too. Removing position 1 of three moves position 2 down to 1, hence the rebuilt
        // index.
        QFile::remove(temporary);
        if (again) {
            m_files.removeAt(known.value());
            m_fileIndex.clear();
            for (qsizetype i = 0; i < m_files.size(); ++i)
                m_fileIndex.insert(m_files.at(i).target, i);
        }
        return kz_bool(false, 0, failure + target + reason);
    }
    if (!again) {
        m_fileIndex.insert(target, m_files.size());
        m_files.append({target, temporary});
    }
    return kz_bool(true);
}

void output_stage::removeOnCommit(const QString &path)
{
    m_removed << outputStageClean(path);
}

// Reads the temporary file, not the target, so the bytes are available before the commit. A
// temporary file that cannot be opened also gives a null array.
QByteArray output_stage::written(const QString &path) const
{
    const auto known = m_fileIndex.constFind(outputStageClean(path));
    if (known == m_fileIndex.constEnd())
        return QByteArray();
    QFile file(m_files.at(known.value()).temporary);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void output_stage::undoMoves(const QList<moved_file> &moves)
{
    // Goes from the last move to the first. If a was new and b replaced a file, b gets its kept
    // file back, then a is deleted.
    for (auto move = moves.crbegin(); move != moves.crend(); ++move) {
        if (move->kept.isEmpty())
            QFile::remove(move->target);
        else
            (void)outputStageRename(move->kept, move->target);
    }
}

kz_bool output_stage::commit()
{
    QList<moved_file> moves;
    const auto fail = [&](const QString &path) {
        // The reason is taken before undoMoves(), whose own system calls could change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        undoMoves(moves);
        return kz_bool(false, 0, QStringLiteral("Cannot move the new file in place : ") + path + QStringLiteral(" : ")
                                     + reason);
    };
    for (const staged_file &file : std::as_const(m_files)) {
        // The earlier file keeps a second name until every move is done: a
        // hard link leaves it in place meanwhile, else it is moved aside.
        moved_file move{file.target, QString()};
        bool movedAside = false;
        if (QFileInfo(file.target).exists()) {
            move.kept = keepPlace(file.target);
            const bool linked = !move.kept.isEmpty()
                                && ::link(QFile::encodeName(file.target).constData(),
                                          QFile::encodeName(move.kept).constData())
                                       == 0;
            // Gives up when the old file could be neither linked nor moved aside; replacing it
            // then would leave nothing to put back.
            if (!linked && (move.kept.isEmpty() || !outputStageRename(file.target, move.kept)))
                return fail(file.target);
            movedAside = !linked;
        }
        if (!outputStageRename(file.temporary, file.target)) {
            // A file moved aside has left its place, so it joins the list to be restored. A linked
            // one still stands at its target and needs no undoing.
            if (movedAside)
                moves.append(move);
            return fail(file.target);
        }
        moves.append(move);
    }
    for (const QString &path : std::as_const(m_removed)) {
        // A path written again in this run now holds new content and must stay. Links are tested
        // separately because isFile() follows them.
        if (m_fileIndex.contains(path) || rootOf(path).isEmpty() || QFileInfo(path).isSymLink()
            || !QFileInfo(path).isFile())
            continue;
        const QString keptAs = keepPlace(path);
        // The old file is moved into the private folder instead of deleted, so a later failure can
        // bring it back.
        if (keptAs.isEmpty() || !outputStageRename(path, keptAs))
            return fail(path);
        moves.append({path, keptAs});
    }
    m_committed = true;
    // The private folders hold the kept files, so they are let go after the last step that could
    // need an undo.
    m_folders.clear();
    return kz_bool(true);
}

void output_stage::rollBack()
{
    m_folders.clear();
    // Children were recorded after their parents, so the reverse order empties a parent first.
    // rmdir leaves a folder that still holds something.
    for (auto folder = m_madeFolders.crbegin(); folder != m_madeFolders.crend(); ++folder)
        QDir().rmdir(*folder);
}

} // namespace plugin
