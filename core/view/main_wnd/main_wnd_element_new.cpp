// The new-element commands of the main window and the comment commands,
// whose dialog saves the comment and records its own undo step.
#include "core/view/main_wnd/main_wnd.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/prompter.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/main_wnd_undo_step.h"

#include <QDialog>
#include <QSqlError>

namespace view {

namespace {

// The comment dialog on `comment`: true when accepted with a saved comment,
// `comment` then being the dialog's.
bool runCommentDialog(main_wnd *window, model::comment_ptr &comment)
{
    // The reference works both ways: it hands the dialog its starting comment and brings back the
    // one the dialog ends with. A missing dialog counts as a cancel. Id 0 stands for a comment not
    // yet saved, so an accepted dialog that leaves it at 0 is refused as well.
    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    if (!dialogs.comment || dialogs.comment(window, comment) != QDialog::Accepted)
        return false;
    return comment && comment->getId() != 0;
}

// The comment with that id read again from the project file, all columns.
[[nodiscard]] QSqlError fetchCommentAfresh(long id, model::comment_ptr &fresh)
{
    // The pointer is replaced before the read, so after an error it is not null but holds little
    // more than its id. Callers test the error before using it.
    fresh = std::make_shared<model::comment>(id);
    return kz::dao::fetch_by_id(*fresh);
}

} // namespace

void main_wnd::doNewEntity()
{
    // The new element's page clears the property pages: they are left too.
    if (d->m_bLoadingProject || !confirmLeavingEntityEditor(nullptr) || !confirmLeavingPropertyEditors(nullptr))
        return;
    auto created = std::make_shared<model::entity>();
    // The selection is cleared first; done after the assignment below, it could drop the new
    // entity. The entity is not written to the project here, it is just shown in the editor page.
    clearSelection(false, true);
    d->m_pSelectedEntity = created;
    emit onSelectEntity(created);
    // The editor page has one index for splitter mode and another for tab mode.
    showEditorPage(d->m_bModeSplitter ? d->m_iParamsEntityIndex : d->m_iTabEntityIndex);
}

void main_wnd::doNewEnumeration()
{
    // The checks run from left to right and stop at the first refusal, before the selection has
    // been touched.
    if (d->m_bLoadingProject || !confirmLeavingEnumerationEditor(nullptr) || !confirmLeavingPropertyEditors(nullptr))
        return;
    auto created = std::make_shared<model::enumeration>();
    clearSelection(true);
    d->m_pSelectedEnumeration = created;
    emit onSelectEnumeration(created);
    showEditorPage(d->m_bModeSplitter ? d->m_iParamsEnumerationIndex : d->m_iTabEnumerationIndex);
}

void main_wnd::doNewComment()
{
    if (d->m_bLoadingProject || !d->m_pProject)
        return;
    const auto created = std::make_shared<model::comment>();
    // A second pointer to the same object, because runCommentDialog may make it point to another
    // one.
    model::comment_ptr saved = created;
    if (!runCommentDialog(this, saved))
        return;
    emit onInsertComment(saved);
    emit onSelectComment(created);
}

void main_wnd::doModifyComment(model::comment_ptr p)
{
    if (!p || p->getId() == 0 || d->m_bLoadingProject || !d->m_pProject)
        return;
    model::comment_ptr fresh;
    // The dialog works on a copy read from the project, not on p, so a cancelled edit leaves p as
    // it was.
    const QSqlError error = fetchCommentAfresh(p->getId(), fresh);
    if (error.isValid()) {
        tools::prompter::current().warning(
            this, QStringLiteral("Tavrelo"),
            tr("An error occurred loading the comment :") + QStringLiteral("\n") + error.text());
        return;
    }
    model::comment_ptr saved = fresh;
    if (!runCommentDialog(this, saved))
        return;
    emit onUpdateComment(saved);
    emit onSelectComment(fresh);
}

void main_wnd::doCloneComment()
{
    if (d->m_bLoadingProject || !d->m_pProject || !d->m_pSelectedComment
        || d->m_pSelectedComment->getId() == 0)
        return;
    model::comment_ptr copy;
    const QSqlError error = fetchCommentAfresh(d->m_pSelectedComment->getId(), copy);
    if (error.isValid()) {
        tools::prompter::current().warning(
            this, QStringLiteral("Tavrelo"),
            tr("An error occurred cloning the comment :") + QStringLiteral("\n") + error.text());
        return;
    }
    main_wnd_undo_step step(this, d->m_pProject, "doCloneComment",
                            QStringLiteral("clone comment ") + copy->getTitle());
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        // The id was needed for the read above and is dropped now, so the copy counts as unsaved.
        // If it kept the id, say 12, runCommentDialog could not tell a saved clone from an unsaved
        // one.
        copy->setId(0);
        model::comment_ptr saved = copy;
        // A cancel leaves the method here, with the step never finished.
        if (!runCommentDialog(this, saved))
            return;
        emit onInsertComment(saved);
        emit onSelectComment(copy);
    }
    step.finish();
}

} // namespace view
