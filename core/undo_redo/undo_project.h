#pragma once

// A change of the project as one undo step: a compressed copy of the whole
// project file taken just before the change and one just after; undo and
// redo write the matching copy back over the file and reload the project.
// The copies live in a private temporary directory of the step and go with it.
// A project file that another program changed since the step was taken is
// never overwritten by it: the window says so and reads the file again.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"
#include "core/undo_redo/undo_base.h"

#include <QByteArray>
#include <QString>

#include <future>
#include <memory>

class QTemporaryDir;
class QUndoStack;

namespace undo_redo {

class undo_project : public undo_base
{
public:
    undo_project();
    ~undo_project() override;

    // Write the before-copy back, respectively the after-copy (the first
    // redo, the one of the push, does nothing); then reload the project.
    // A copy that cannot be restored is reported to the user, and the step
    // leaves the stack instead of counting as undone or redone.
    void undo() override;
    void redo() override;
    // Both copies taken and readable, no undo or redo running, undo enabled.
    bool canBePushedToUndoStack() const override;

    // Take the before-copy, respectively the after-copy; once each. Taking
    // the before-copy of a file that another program changed since the
    // latest step drops every step of the stack (each would overwrite that
    // change) and offers to read the project again.
    kz_bool backupUndoProject(model::project_ptr project);
    kz_bool backupRedoProject(model::project_ptr project);
    // Takes one copy; `path` is emptied, then receives the copy's path.
    kz_bool backupProject(model::project_ptr project, QString &path);
    // Writes the copy at `path` back over the project file; on failure the
    // project file stays as it was.
    kz_bool restoreProject(model::project_ptr project, const QString &path);

    // Empty until the matching copy was taken.
    QString getUndoFilePath() const;
    QString getRedoFilePath() const;

private:
    // The copies of the two backups are compressed and written in the
    // background, into files made at once; whatever reads or removes a copy
    // waits for its write first.
    // A step's before-copy of a file unchanged since the latest after-copy
    // takes that copy's bytes; an after-copy leaves its bytes for the next.
    enum class copy_side { before, after, alone };
    kz_bool backupOnce(const model::project_ptr &project, QString &path, std::future<QString> &writing,
                       copy_side side, const QString &caller);
    kz_bool takeCopy(const model::project_ptr &project, QString &path, std::future<QString> *writing,
                     copy_side side);
    kz_bool startCopyWrite(const std::shared_future<QByteArray> &compressing, const QString &baseName,
                           const QString &projectPath, QString &path, std::future<QString> &writing);
    // Waits for the copies being written; one that could not be written is
    // removed and its path emptied.
    void settleCopies() const;
    // Refusals of a copy by the state of the window and the settings.
    kz_bool checkCopyAllowed(QUndoStack *&stack) const;
    // Makes the step's private directory on first use; false when it cannot.
    bool hasCopyDirectory();
    // The first free name for a copy in the step's directory.
    QString newCopyPath(const QString &baseName) const;
    void replay(const QString &path, bool undoing);
    // Whether the project file is as the replay expects it; otherwise the
    // user is told that it is not replayed.
    bool isUnchangedOutside(const model::project_ptr &project, bool undoing) const;
    mutable QString m_sUndoFilePath;
    mutable QString m_sRedoFilePath;
    mutable std::future<QString> m_undoWriting;
    mutable std::future<QString> m_redoWriting;
    std::unique_ptr<QTemporaryDir> m_pCopyDir;
};

} // namespace undo_redo
