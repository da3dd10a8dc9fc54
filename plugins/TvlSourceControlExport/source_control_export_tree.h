#pragma once

// What an export knows of the tree it replaces: the root file it wrote
// (named "*.tvl.export.json", a JSON object holding "project" and "export")
// lists, in "export"/"files", every other file of that run. Only those files
// and that root go before the next run writes; anything else in the tree
// stays, and is named as kept.

#include "core/plugin/export_output_stage.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

namespace plugin {
namespace source_control_tree {

struct previous_tree
{
    // The root files recognised as the export's own, relative to the
    // export directory.
    QStringList roots;
    // The listed files that are still regular files inside the kind
    // directories, relative path to bytes.
    QMap<QString, QByteArray> files;
    // The "export"/"date_time" of the last root read, empty when none.
    QString dateTime;
};

previous_tree readPreviousTree(const QString &exportDir);

// Names the tree's root and files (never a link, nothing outside the
// export directory) for removal when the stage commits.
void removeOnCommit(output_stage &stage, const QString &exportDir, const previous_tree &tree);

// Removes the directories below the kind directories that are left empty
// (never through a link), then "view" when empty.
void pruneEmptyFolders(const QString &exportDir);

// True when every written file (relative to the stage's export directory)
// holds the bytes of the previous run, and the previous run wrote no other
// file.
bool sameFiles(const previous_tree &tree, const QSet<QString> &written, const output_stage &stage,
               const QString &exportDir);

// Files of the tree's folders that are not in `written` (relative paths):
// the export directory's own files, and those below the kind directories
// (links not entered). Absolute paths, sorted.
QStringList foreignFiles(const QString &exportDir, const QSet<QString> &written);

} // namespace source_control_tree
} // namespace plugin
