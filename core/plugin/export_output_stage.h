#pragma once

// The files of one export run, kept beside their places until the run has
// written all of them and then moved in together: a run that fails (a
// refused name, a full disk, a failing script) leaves the export directory
// as it was. Files are written into a private folder inside the export
// directory, on the same file system, so that the moves cannot run out of
// space; a replaced file is kept until every move has succeeded, and put
// back when one fails. A private folder that a killed run left goes with the
// first write of the next run into that directory.

#include "core/mapping/support/kz_bool.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace plugin {

class stage_folder;

class output_stage
{
public:
    // Every path given to the stage lies inside one of the export
    // directories. While the stage lives it is the current one of the
    // thread.
    explicit output_stage(const QStringList &exportDirs);
    // Without a commit every folder made and every file written goes.
    ~output_stage();

    output_stage(const output_stage &) = delete;
    output_stage &operator=(const output_stage &) = delete;

    // The innermost living stage; null when none.
    static output_stage *current();

    // Makes the folder and the missing folders above it, each removed again
    // when the run fails. False with "Cannot create '<folder>' directory".
    [[nodiscard]] kz_bool makePath(const QString &folder);
    // Keeps the bytes for the path (a second write replaces the first);
    // false with `failure` + path when they cannot be written, or with the
    // refusal of a path that is or lies below a link.
    [[nodiscard]] kz_bool write(const QString &path, const QByteArray &bytes, const QString &failure);
    // The path goes when the run commits (a file of an earlier run).
    void removeOnCommit(const QString &path);
    // The bytes kept for the path; null when it was not written.
    QByteArray written(const QString &path) const;

    // Moves every written file to its place and removes the files named
    // for removal; on a failure what was moved is put back and the result
    // names the file.
    [[nodiscard]] kz_bool commit();

private:
    struct staged_file
    {
        QString target;
        QString temporary;
    };
    struct moved_file
    {
        QString target;
        // Where the replaced file is kept; empty when the target was new.
        QString kept;
    };

    // The export directory that holds the path (the deepest one); empty
    // when none does.
    QString rootOf(const QString &path) const;
    // The private folder of the export directory, made on its first use.
    [[nodiscard]] kz_bool openFolder(const QString &root, stage_folder *&folder);
    QString keepPlace(const QString &path);
    void undoMoves(const QList<moved_file> &moves);
    void rollBack();

    QStringList m_roots;
    output_stage *m_outer = nullptr;
    QHash<QString, std::shared_ptr<stage_folder>> m_folders;
    int m_kept = 0;
    QList<staged_file> m_files;
    QHash<QString, qsizetype> m_fileIndex;
    QStringList m_removed;
    QStringList m_madeFolders;
    bool m_committed = false;
};

} // namespace plugin
