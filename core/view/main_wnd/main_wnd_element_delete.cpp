// Deleting entities and enumerations: one element, or the whole list of
// selected ones, each run one undo step; the views are told of every element
// that went and of every entity that referred to a deleted one.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/project/comment.h"
#include "core/tools/common_model.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/main_wnd_undo_step.h"

#include <QSqlError>

namespace view {

namespace {

// Whether the list holds an element with p's id.
template <typename T>
bool selectionHoldsId(const QList<std::shared_ptr<T>> &list, const std::shared_ptr<T> &p)
{
    // Null matches nothing, so a request without an element cannot pull in the whole selection
    // through this test.
    if (!p)
        return false;
    // Ids are compared, not pointers, because the sender's object may be another instance of the
    // same row. Null entries are passed over.
    for (const std::shared_ptr<T> &each : list)
        if (each && each->getId() == p->getId())
            return true;
    return false;
}

// The project's own instance of a selected element, else the element.
template <typename T, typename Lookup>
std::shared_ptr<T> ownInstance(const model::project_ptr &project, const std::shared_ptr<T> &p,
                               Lookup lookup)
{
    // `lookup` is a pointer to a member of project, such as getEntityById. p must not be null; the
    // callers skip null entries first. When there is no project, or it no longer lists the id, the
    // selected object itself is used.
    const std::shared_ptr<T> own = project ? ((*project).*lookup)(p->getId()) : nullptr;
    return own ? own : p;
}


} // namespace

// The menu command. Passing true makes a selection of several entities count as the target,
// whichever single entity is current.
void main_wnd::doDeleteEntity()
{
    if (!d->m_bLoadingProject)
        deleteEntityRequest(d->m_pSelectedEntity, true);
}

// The form for signals and for the namespace deletion. Passing false means that several selected
// entities are deleted only if p is one of them; otherwise p alone goes.
void main_wnd::doDeleteEntity(model::entity_ptr p)
{
    deleteEntityRequest(p, false);
}

// Common entry of both forms: guards against re-entry, finds the project's instance, lets the user
// leave the editor, deletes, and then tells the views. A null p is let through, since a command
// may rest on the selected list alone.
void main_wnd::deleteEntityRequest(model::entity_ptr p, bool fromCommand)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::entity_ptr entity =
        (p && d->m_pProject) ? d->m_pProject->getEntityById(p->getId()) : nullptr;
    // The page of the entity to delete is left too.
    if (entity && !d->m_bExecutingPlugin && !confirmLeavingEntityEditor(nullptr))
        return;
    // Filled with the ids that really went, because a true result can also mean that there was
    // nothing to delete.
    QList<long> deleted;
    // The requested entity need not be among those deleted. Example: 5 and 6 are selected and the
    // command carries 9. The list run fills `deleted` with 5 and 6 and returns true, but 9 is not
    // in it, so no deletion of 9 is announced.
    if (doDeleteEntity_Impl(entity, fromCommand, deleted)
        && (!entity || deleted.contains(entity->getId())))
        emit onDeleteEntity(entity);
}

// Deletes p, or hands over to the list form when more than one entity is selected and the request
// covers them. Exactly one selected entity takes the single path. False means that the user
// refused or the database failed; true with `deleted` empty means there was nothing to do.
bool main_wnd::doDeleteEntity_Impl(model::entity_ptr p, bool fromCommand, QList<long> &deleted)
{
    // A plug-in's request for another entity leaves the user's selection alone.
    if (d->m_lstSelectedEntities.count() > 1
        && (fromCommand || selectionHoldsId(d->m_lstSelectedEntities, p)))
        return doDeleteListOfSelectedEntities_Impl(deleted);
    if (!p || p->getId() == 0)
        return true;
    // Asked neither in a plug-in run nor during a namespace deletion, whose menu commands have
    // already put their own question.
    if (!d->m_bExecutingPlugin && !d->m_bDeletingListOfEntities
        && !confirmMainWndDeletion(this, tr("Do you want to delete the selected entity ?")))
        return false;
    // Opened after the question, so a refusal starts no undo step.
    main_wnd_undo_step step(this, d->m_pProject, "doDeleteEntity_Impl",
                            QStringLiteral("delete entity ") + p->getKey());
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        // kzDeleteById fills this with the entities that the deletion altered, which the loop
        // below reads again.
        model::list_of_entity changed;
        const QSqlError error = p->kzDeleteById(nullptr, changed);
        if (error.isValid()) {
            showMainWndError(this, tr("An error occurred deleting the entity :"), error);
            return false;
        }
        // Recorded only once the database has deleted the row; deleteEntityRequest decides by this
        // whether to signal.
        deleted << p->getId();
        if (const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities())
            entities->removeByKey(p->getId());
        // Rebuilt before the altered entities are announced, so a slot that refills itself from
        // the list no longer finds the deleted one.
        tools::common_model::getModelAllEntities(true);
        // Each altered entity is read anew before its signal, so the views do not redraw it with
        // its old state.
        for (long i = 0; i < changed.count(); ++i) {
            const model::entity_ptr other = changed.getByPosition(i);
            doUpdateEntity_Impl(other);
            emit onUpdateEntity(other);
        }
    }
    step.finish();
    // Runs last, when the deletion stands: on a refusal or an error the selection is kept.
    clearSelection(false);
    return true;
}

// Deletes the selected entities in one undo step and stops at the first failure. It works on a
// copy of the list and emits onDeleteEntity for each entity itself, so the views follow along
// during the run.
bool main_wnd::doDeleteListOfSelectedEntities_Impl(QList<long> &deleted)
{
    if (!d->m_bExecutingPlugin && !d->m_bDeletingListOfEntities
        && !confirmMainWndDeletion(this, tr("Do you want to delete all selected entities ?")))
        return false;
    // The scene reports its shrinking selection while boxes go.
    const QList<model::entity_ptr> selection = d->m_lstSelectedEntities;
    main_wnd_undo_step step(this, d->m_pProject, "doDeleteListOfSelectedEntities_Impl",
                            QStringLiteral("delete list of entities"));
    // The matching End signal must always follow. That is why the loop leaves by `break` and keeps
    // a `failed` flag instead of returning.
    emit onDeleteListOfEntitiesBegin();
    // Holds all selected ids, including those not reached yet. Example: 5 and 6 are selected and 6
    // refers to 5. Deleting 5 reports 6 as changed, but 6 is about to go too, so it is neither
    // read nor announced as updated.
    QList<long> ids;
    for (const model::entity_ptr &each : selection)
        if (each)
            ids << each->getId();
    bool failed = false;
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        for (const model::entity_ptr &each : selection) {
            if (!each)
                continue;
            // The project's instance is deleted and announced, since that is the object the views
            // know.
            const model::entity_ptr entity =
                ownInstance(d->m_pProject, each, &model::project::getEntityById);
            model::list_of_entity changed;
            const QSqlError error = entity->kzDeleteById(nullptr, changed);
            if (error.isValid()) {
                showMainWndError(this, tr("An error occurred deleting all selected entities :"),
                                 error);
                failed = true;
                break;
            }
            deleted << entity->getId();
            if (const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities())
                entities->removeByKey(entity->getId());
            // Sent before the changed entities are updated, so the views drop the deleted one
            // first.
            emit onDeleteEntity(entity);
            for (long i = 0; i < changed.count(); ++i) {
                const model::entity_ptr other = changed.getByPosition(i);
                if (!other || ids.contains(other->getId()))
                    continue;
                doUpdateEntity_Impl(other);
                emit onUpdateEntity(other);
            }
        }
    }
    emit onDeleteListOfEntitiesEnd();
    // Deletions made before a failure stay: they are undoable, and the
    // combo boxes no longer offer them.
    if (!deleted.isEmpty())
        step.finish();
    // Once for the whole run, after a failure too, where the single deletion does it per entity.
    tools::common_model::getModelAllEntities(true);
    // After a failure the selected entity and list are not reset here, and the false result keeps
    // deleteEntityRequest from sending a signal of its own.
    if (failed)
        return false;
    // Each field is emptied before its signal goes out, so a slot that asks for the current
    // selection already finds none.
    d->m_pSelectedProperty.reset();
    emit onSelectProperty(model::property_ptr());
    d->m_pSelectedEntity.reset();
    emit onSelectEntity(model::entity_ptr());
    d->m_lstSelectedEntities.clear();
    return true;
}

// As for entities: the command covers every selected enumeration.
void main_wnd::doDeleteEnumeration()
{
    if (!d->m_bLoadingProject)
        deleteEnumerationRequest(d->m_pSelectedEnumeration, true);
}

// Deletes several only when p is one of the selected enumerations.
void main_wnd::doDeleteEnumeration(model::enumeration_ptr p)
{
    deleteEnumerationRequest(p, false);
}

// Same course as deleteEntityRequest, with its own guard flag, so an entity deletion in progress
// does not block it.
void main_wnd::deleteEnumerationRequest(model::enumeration_ptr p, bool fromCommand)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::enumeration_ptr enumeration =
        (p && d->m_pProject) ? d->m_pProject->getEnumerationById(p->getId()) : nullptr;
    if (enumeration && !d->m_bExecutingPlugin && !confirmLeavingEnumerationEditor(nullptr))
        return;
    QList<long> deleted;
    // Signals only for an enumeration whose id was recorded as deleted; a null one passes as well,
    // so slots must accept null.
    if (doDeleteEnumeration_Impl(enumeration, fromCommand, deleted)
        && (!enumeration || deleted.contains(enumeration->getId())))
        emit onDeleteEnumeration(enumeration);
}

// Mirrors doDeleteEntity_Impl, but no list of changed entities comes back, so no entity is read
// anew or told here.
bool main_wnd::doDeleteEnumeration_Impl(model::enumeration_ptr p, bool fromCommand,
                                        QList<long> &deleted)
{
    if (d->m_lstSelectedEnums.count() > 1 && (fromCommand || selectionHoldsId(d->m_lstSelectedEnums, p)))
        return doDeleteListOfSelectedEnums_Impl(deleted);
    if (!p || p->getId() == 0)
        return true;
    // Asked during plug-in runs too, unlike the question for entities.
    if (!confirmMainWndDeletion(this, tr("Do you want to delete the selected enumeration ?")))
        return false;
    main_wnd_undo_step step(this, d->m_pProject, "doDeleteEnumeration_Impl",
                            QStringLiteral("delete enumeration ") + p->getKey());
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        const QSqlError error = p->kzDeleteById(nullptr);
        if (error.isValid()) {
            showMainWndError(this, tr("An error occurred deleting the enumeration :"), error);
            return false;
        }
        // Reached only after the row was deleted, so list, ids and database agree.
        deleted << p->getId();
        if (const model::list_of_enumeration_ptr enums = d->m_pProject->getListOfAllEnums())
            enums->removeByKey(p->getId());
    }
    step.finish();
    // Follows the removal from the project's list, so the rebuilt types can leave the enumeration
    // out.
    tools::common_model::getModelPrimitiveType(true);
    clearSelection(false);
    return true;
}

// Deletes the selected enumerations in one undo step. There are no begin and end signals as for
// entities; each deletion is announced singly.
bool main_wnd::doDeleteListOfSelectedEnums_Impl(QList<long> &deleted)
{
    if (!confirmMainWndDeletion(this, tr("Do you want to delete all selected enumerations ?")))
        return false;
    // A copy, because slots answering onDeleteEnumeration may change the selected list while the
    // loop runs.
    const QList<model::enumeration_ptr> selection = d->m_lstSelectedEnums;
    main_wnd_undo_step step(this, d->m_pProject, "doDeleteListOfSelectedEnums_Impl",
                            QStringLiteral("delete list of enumerations"));
    bool failed = false;
    {
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent,
                                              true, -1);
        for (const model::enumeration_ptr &each : selection) {
            if (!each)
                continue;
            const model::enumeration_ptr enumeration =
                ownInstance(d->m_pProject, each, &model::project::getEnumerationById);
            const QSqlError error = enumeration->kzDeleteById(nullptr);
            if (error.isValid()) {
                showMainWndError(this,
                                 tr("An error occurred deleting all selected enumerations :"),
                                 error);
                failed = true;
                // Stops at the first failure; what was deleted before it stays deleted and remains
                // in the undo step.
                break;
            }
            deleted << enumeration->getId();
            if (const model::list_of_enumeration_ptr enums = d->m_pProject->getListOfAllEnums())
                enums->removeByKey(enumeration->getId());
            emit onDeleteEnumeration(enumeration);
        }
    }
    if (!deleted.isEmpty())
        step.finish();
    tools::common_model::getModelPrimitiveType(true);
    if (failed)
        return false;
    // Only a complete run drops the selection.
    d->m_pSelectedEnumeration.reset();
    emit onSelectEnumeration(model::enumeration_ptr());
    d->m_lstSelectedEnums.clear();
    return true;
}

// Drops the selection and tells the views with null pointers. Property and comment always go; the
// current enumeration and entity can be kept by the arguments. The three lists of selected
// elements are emptied in any case and without a signal, so a kept entity remains current but no
// longer belongs to a list.
void main_wnd::clearSelection(bool keepEnumeration, bool keepEntity)
{
    if (!keepEnumeration) {
        d->m_pSelectedEnumeration.reset();
        emit onSelectEnumeration(model::enumeration_ptr());
    }
    d->m_pSelectedProperty.reset();
    emit onSelectProperty(model::property_ptr());
    d->m_pSelectedComment.reset();
    emit onSelectComment(model::comment_ptr());
    if (!keepEntity) {
        d->m_pSelectedEntity.reset();
        emit onSelectEntity(model::entity_ptr());
    }
    d->m_lstSelectedEntities.clear();
    d->m_lstSelectedEnums.clear();
    d->m_lstSelectedComments.clear();
}

} // namespace view
