#pragma once

// The private folder of one export run inside an export directory
// (".tvl_export_XXXXXX"). It holds a lock file that marks it as the
// program's own and stays locked while the run lives, so that a folder left
// by a run that was killed can be told from one still in use: the next run
// into that directory removes it, after putting back any file that the
// killed run had moved aside and not yet replaced.

#include "core/mapping/support/kz_bool.h"

#include <QString>
#include <QTemporaryDir>

namespace plugin {

class stage_folder
{
public:
    explicit stage_folder(const QString &exportDir);
    // Removes the folder with everything in it, then releases the lock.
    ~stage_folder();

    stage_folder(const stage_folder &) = delete;
    stage_folder &operator=(const stage_folder &) = delete;

    // Makes, marks and locks the folder; false with a message naming the
    // export directory.
    [[nodiscard]] kz_bool open();
    QString filePath(const QString &name) const;
    // Notes that the file of the export directory at `target` is about to be
    // moved into the folder under `name`; false when the note cannot be
    // written (the move must not happen then). A folder without its mark
    // needs no note: nothing removes it.
    [[nodiscard]] bool noteKept(const QString &name, const QString &target);

    // Removes from the export directory every staging folder whose run is
    // gone; a folder that is not marked, is still locked, or holds anything
    // but what a run writes is left alone.
    static void removeAbandoned(const QString &exportDir);

private:
    QString m_exportDir;
    QTemporaryDir m_folder;
    int m_lock = -1;
    bool m_marked = false;
};

} // namespace plugin
