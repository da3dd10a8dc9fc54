// Deleting comments and the entities of a namespace, and relaying a deleted
// property to the views.
#include "core/view/main_wnd/main_wnd.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/main_wnd_undo_step.h"
#include "kzeron/dao/kz_dao_call_query.h"

#include <QSqlError>

namespace view {

// Deletes the current comment and all selected ones in one undo step, after a single question.
// Either of the two is enough to start.
void main_wnd::doDeleteComment()
{
    if (d->m_bLoadingProject || !d->m_pProject || (!d->m_pSelectedComment && d->m_lstSelectedComments.isEmpty()))
        return;
    if (!confirmMainWndDeletion(this, tr("Do you want to delete the selected comment(s) ?")))
        return;
    const tools::wait_cursor waitCursor;
    main_wnd_undo_step step(this, d->m_pProject, "doDeleteComment", QStringLiteral("delete comment"));
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        // The scene reports its shrinking selection while boxes go.
        const QList<model::comment_ptr> selection = d->m_lstSelectedComments;
        // The current comment is usually in the list as well, which does no harm. With 7 current
        // and 7 and 8 selected, 7 is deleted here; the loop meets 7 again, finds it gone from the
        // project's list and returns, then deletes 8.
        if (d->m_pSelectedComment && d->m_pSelectedComment->getId() != 0)
            doDeleteComment(d->m_pSelectedComment);
        for (const model::comment_ptr &each : selection)
            doDeleteComment(each);
        // Reset after the loop, which still needs the current comment, and before the step is
        // finished.
        d->m_pSelectedComment.reset();
        emit onSelectComment(model::comment_ptr());
        d->m_lstSelectedComments.clear();
    }
    step.finish();
}

// Deletes one comment without asking and without an undo step of its own; the command above
// supplies both.
void main_wnd::doDeleteComment(model::comment_ptr p)
{
    if (!p || p->getId() == 0 || d->m_bLoadingProject || !d->m_pProject)
        return;
    const model::list_of_comment_ptr comments = d->m_pProject->getListOfAllComments();
    // This test makes a repeated request for the same comment harmless, as its id leaves the list
    // below.
    if (!comments || !comments->contains(p->getId()))
        return;
    // The row goes first. If that fails, the list and the views keep the comment, and a caller's
    // loop goes on with the next one.
    const QSqlError error = kz::dao::delete_by_id(*p);
    if (error.isValid()) {
        tools::prompter::current().warning(
            this, QStringLiteral("Tavrelo"),
            tr("An error occurred deleting the comment :") + QStringLiteral("\n") + error.text());
        return;
    }
    comments->removeByKey(p->getId());
    emit onDeleteComment(p);
}

// Only relays: p is passed on as it came, not looked up in the project. The static flag stops a
// slot that calls back from inside the signal.
void main_wnd::doDeleteProperty(model::property_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    doDeleteProperty_Impl(p);
    emit onDeleteProperty(p);
}

bool main_wnd::doDeleteProperty_Impl(model::property_ptr p)
{
    // The editor or plug-in has deleted the property already.
    Q_UNUSED(p);
    return true;
}

// The name was stored by doShowCtxMnuNamespace when the menu opened. Only entities directly in
// that namespace go.
void main_wnd::doDeleteNamespace()
{
    if (confirmMainWndDeletion(this, tr("Do you want to delete all entities in namespace '")
                                           + d->m_sNamespaceCtxMnu + QStringLiteral("' ?")))
        doDeleteListOfEntitiesByNamespace(d->m_sNamespaceCtxMnu, false);
}

// As above, but sub-namespaces are included.
void main_wnd::doDeleteNamespaceRecursive()
{
    if (confirmMainWndDeletion(this, tr("Do you want to delete all entities in namespace '")
                                           + d->m_sNamespaceCtxMnu
                                           + QStringLiteral("' and all sub-namespaces ?")))
        doDeleteListOfEntitiesByNamespace(d->m_sNamespaceCtxMnu, true);
}

// Collects the matching entities into the selected list and lets the normal deletion work through
// it. It asks no question itself: the menu slots have done so, and a plug-in's signal comes
// straight here.
void main_wnd::doDeleteListOfEntitiesByNamespace(const QString &sNamespace, bool bRecursive)
{
    if (d->m_bDeletingListOfEntities || d->m_bLoadingProject || !d->m_pProject)
        return;
    const tools::wait_cursor waitCursor;
    // While raised, this keeps doDeleteEntity_Impl and its list form from asking again, and
    // refuses a nested call. It falls back on every way out, including the error return.
    const tools::scoped_in_event deleting(d->m_bDeletingListOfEntities, true, -1);
    // The user's own selection is given up here, so that only matching entities are deleted.
    d->m_lstSelectedEntities.clear();
    // An empty name with recursion means the whole project. The query could not express it: its
    // prefix would be `::` alone, and an entity in `shop` would not match.
    if (bRecursive && sNamespace.isEmpty()) {
        const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
        for (long i = 0; entities && i < entities->count(); ++i)
            d->m_lstSelectedEntities << entities->getByPosition(i);
    } else {
        // Exact comparisons: letter case counts, no character of the name is
        // a pattern.
        kz::KzSqlQuery query(
            bRecursive ? QStringLiteral("SELECT t_entity.id AS entity_id FROM t_entity WHERE "
                                        "t_entity.namespace = :namespace OR "
                                        "instr(t_entity.namespace, :prefix) = 1")
                       : QStringLiteral("SELECT t_entity.id AS entity_id FROM t_entity WHERE "
                                        "t_entity.namespace = :namespace"));
        // Bound as values, so quotes or percent signs in a name have no effect on the statement.
        query.bind(QStringLiteral(":namespace"), sNamespace);
        // The separator keeps similar names apart. For `shop` the prefix is `shop::`, which instr
        // finds at 1 in `shop::cart`, not at all in `shopping`, and at 5 in `my::shop::cart`. Only
        // the first matches.
        if (bRecursive)
            query.bind(QStringLiteral(":prefix"), sNamespace + QStringLiteral("::"));
        const QSqlError error = kz::dao::call_query(query);
        if (error.isValid()) {
            tools::prompter::current().critical(
                this, QStringLiteral("Tavrelo"),
                tr("An error occurred deleting all entities in namespace") + QStringLiteral(" '")
                    + sNamespace + QStringLiteral("' :\n") + error.text());
            return;
        }
        doStatusBarMessage(QStringLiteral("Deleting all entities in namespace '") + sNamespace
                               + QStringLiteral("'"),
                           1, 10000);
        // The rows give ids only; each is turned into the project's instance, and ids that the
        // project does not hold are left out.
        for (long row = 0; row < query.getSqlResultRowCount(); ++row) {
            const long id = query.getSqlResultAt(row, QStringLiteral("entity_id")).toLongLong();
            if (const model::entity_ptr entity = d->m_pProject->getEntityById(id))
                d->m_lstSelectedEntities << entity;
        }
    }
    // One call is enough. With several entities collected, the first is in the list, so the list
    // form deletes them all; with just one, the single path is taken.
    if (!d->m_lstSelectedEntities.isEmpty())
        doDeleteEntity(d->m_lstSelectedEntities.first());
    if (d->m_bExecutingPlugin)
        main_wnd_private::checkEntityCountToResetProject();
}

} // namespace view
