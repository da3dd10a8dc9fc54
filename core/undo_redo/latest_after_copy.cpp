/*
 * Holds a single copy for the whole process: note replaces it, sameAs hands it out while path and
 * mark still match, and forget empties it.
 */
#include "core/undo_redo/latest_after_copy.h"

namespace undo_redo {

namespace {

// Steps are taken and replayed on the window's thread only.
struct kept_copy
{
    QString projectPath;
    std::shared_future<project_file_mark> mark;
    std::shared_future<QByteArray> compressed;
};

kept_copy &keptCopy()
{
    static kept_copy kept;
    return kept;
}

} // namespace

void latest_after_copy::note(const QString &projectPath, std::shared_future<project_file_mark> mark,
                             std::shared_future<QByteArray> compressed)
{
    kept_copy &kept = keptCopy();
    kept.projectPath = projectPath;
    kept.mark = std::move(mark);
    kept.compressed = std::move(compressed);
}

std::shared_future<QByteArray> latest_after_copy::sameAs(const QString &projectPath)
{
    const kept_copy &kept = keptCopy();
    // The valid() tests come first, since get() needs a future that has a state. get() then waits
    // until the mark is set.
    if (!kept.compressed.valid() || !kept.mark.valid() || kept.projectPath != projectPath
        || !kept.mark.get().isValid() || project_file_mark::of(projectPath) != kept.mark.get())
        return std::shared_future<QByteArray>();
    // Compression may still be running; whoever calls get() on the result waits for it.
    return kept.compressed;
}

void latest_after_copy::forget()
{
    keptCopy() = kept_copy();
}

} // namespace undo_redo
