// The element commands of the main window: cloning with its undo step, and
// the insert and update relays that re-read an element written by an editor
// or a plug-in and tell the views with the project's own object.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/relationship.h"
#include "core/tools/common_model.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_base.h"
#include "core/view/diagram/scene.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "core/view/main_wnd/main_wnd_undo_step.h"

#include <QList>
#include <QSet>
#include <QSqlError>

#include <functional>
#include <memory>

namespace view {

namespace {

// The copy that the entity editor waits for while it tells of its save: the
// window's re-read of that entity makes it from the same rows.
model::entity_copy_request *editorCopyRequest(const main_wnd_private &window, long id)
{
    // Null when there is no entity editor; the re-read then runs without a copy to make for it.
    return window.m_pEntityParams ? window.m_pEntityParams->savedCopyRequest(id) : nullptr;
}

} // namespace

// Runs `clone` as one undo step and returns true when it reported no error. True does not promise
// that a copy was made, so both callers also test their copy for null. `command` and `text` only
// label the step, and `errorSentence` is already translated by the caller.
bool main_wnd::cloneWithUndoStep(const char *command, const QString &text,
                                 const QString &errorSentence,
                                 const std::function<QSqlError()> &clone)
{
    main_wnd_undo_step step(this, d->m_pProject, command, text);
    {
        // The flag is raised for the clone alone: the inner block ends, and the flag drops back,
        // before the step is finished below. Keep any database work that belongs to this step
        // inside the block.
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        const QSqlError error = clone();
        // Leaving here skips finish(), so a failed clone never completes its undo step.
        if (error.isValid()) {
            showMainWndError(this, errorSentence, error);
            return false;
        }
    }
    step.finish();
    return true;
}

// Clones the selected entity, then sends the copy down the same insert route as an entity
// announced by a plug-in, and selects it. An error or a null copy ends the command with the
// selection as it was.
void main_wnd::doCloneEntity()
{
    const tools::wait_cursor waitCursor;
    if (d->m_bLoadingProject || !d->m_pSelectedEntity)
        return;
    // A pointer of its own, because doSelectEntity below replaces the selection while the source
    // is still in use here.
    const model::entity_ptr source = d->m_pSelectedEntity;
    model::entity_ptr copy;
    // The order of the two tests matters: kzClone fills `copy` through the captured reference, so
    // it can be tested only after cloneWithUndoStep has run.
    if (!cloneWithUndoStep("doCloneEntity", QStringLiteral("clone entity ") + source->getKey(),
                           tr("An error occurred cloning the entity :"),
                           [&source, &copy]() { return source->kzClone(copy, nullptr); })
        || !copy)
        return;
    // Insert comes before select: the insert registers the new id in the project's list, where the
    // lookup by id below finds it.
    doInsertEntity(copy);
    doSelectEntity(copy);
    // The project holds a read of its own: the clone itself is let go.
    const model::entity_ptr held = d->m_pProject ? d->m_pProject->getEntityById(copy->getId()) : nullptr;
    // This compares instances, not ids. doInsertEntity_Impl builds another object for the same id,
    // so `held` normally differs from `copy`. If the insert failed and `held` is null, the copy is
    // left alone, since it is then the only object for that id.
    if (held && held != copy)
        copy->terminate();
}

// Works as doCloneEntity does, with the enumeration's own insert and select calls.
void main_wnd::doCloneEnumeration()
{
    const tools::wait_cursor waitCursor;
    if (d->m_bLoadingProject || !d->m_pSelectedEnumeration)
        return;
    // Held locally so that the later change of selection cannot release the source.
    const model::enumeration_ptr source = d->m_pSelectedEnumeration;
    model::enumeration_ptr copy;
    if (!cloneWithUndoStep("doCloneEnumeration",
                           QStringLiteral("clone enumeration ") + source->getKey(),
                           tr("An error occurred cloning the enumeration :"),
                           [&source, &copy]() { return source->kzClone(copy, nullptr); })
        || !copy)
        return;
    doInsertEnumeration(copy);
    doSelectEnumeration(copy);
}

// Announces a new entity. The static flag is shared by all windows and stops recursion: a slot
// that answers onInsertEntity by calling this again returns at once. A null p passes the loading
// test but ends at the null result of doInsertEntity_Impl, so nothing is emitted.
void main_wnd::doInsertEntity(model::entity_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    // A plug-in run's inserts wait for its end, which a reload makes needless.
    if (p && d->holdEntityInsert(p))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::entity_ptr fresh = doInsertEntity_Impl(p);
    if (!fresh)
        return;
    // The views hear of the entity first, so that it is known to them when updates of the entities
    // it links to arrive. Its own update comes last, after those targets were read anew.
    emit onInsertEntity(fresh);
    doUpdateEntityLinked_Impl(fresh);
    emit onUpdateEntity(fresh);
}

// Reads a new instance by id instead of adopting p, so the sender's object does not enter the
// project's list. Returns null for a null p, an unsaved one (id 0), no open project or a failed
// read; only the failed read shows a message.
model::entity_ptr main_wnd::doInsertEntity_Impl(model::entity_ptr p)
{
    if (!p || p->getId() == 0 || !d->m_pProject)
        return nullptr;
    auto fresh = std::make_shared<model::entity>(p->getId());
    const QSqlError error = fresh->kzFetchById(false, nullptr, editorCopyRequest(*d, p->getId()));
    if (error.isValid()) {
        showMainWndError(this, tr("An error occurred loading the entity :"), error);
        return nullptr;
    }
    // Set before the instance reaches the list and the views.
    fresh->setProject(d->m_pProject);
    const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
    // An id that is listed already keeps its instance, so an insert told twice does not replace an
    // object the views may hold.
    if (entities && !entities->contains(fresh->getId()))
        entities->insert(fresh->getId(), fresh);
    // A plug-in run rebuilds the list once when it ends, not per element.
    if (!d->m_bExecutingPlugin)
        tools::common_model::getModelAllEntities(true);
    return fresh;
}

// Takes only the id from p and relays the project's own instance, so the views see the new values
// in the object they already hold. Unlike the insert, a null p is not filtered before
// holdEntityUpdate; further down it gives a null `own`, for which the _Impl calls do nothing.
void main_wnd::doUpdateEntity(model::entity_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    // A plug-in run's updates are relayed once per entity at its end.
    if (d->holdEntityUpdate(p))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::entity_ptr own =
        (p && d->m_pProject) ? d->m_pProject->getEntityById(p->getId()) : nullptr;
    // The diagram redraws the entity and the entities linked to it, and
    // routes their connectors once, after the last of them.
    scene *diagram = d->m_pScene;
    // The scene pointer is read once, so begin and end reach the same scene. They must stay
    // paired: do not add a return between them.
    if (diagram)
        diagram->beginModelBatch();
    // The entity is read first, because the deriving and linked entities told next may draw on its
    // new values.
    doUpdateEntity_Impl(own);
    doUpdateEntityChild_Impl(own);
    doUpdateEntityLinked_Impl(own);
    emit onUpdateEntity(own);
    if (diagram)
        diagram->endModelBatch();
    // Runs after the re-read, so the captions can show the new names.
    updateEditorCaptions();
}

// Fetches e again in place, so every holder of that instance sees the new values. Null or id 0
// counts as success with nothing to do; no project or a failed read gives false. The delete code
// uses it too, for entities changed by a deletion.
bool main_wnd::doUpdateEntity_Impl(model::entity_ptr e)
{
    if (!e || e->getId() == 0)
        return true;
    if (!d->m_pProject)
        return false;
    const QSqlError error = e->kzFetchById(false, nullptr, editorCopyRequest(*d, e->getId()));
    if (error.isValid()) {
        showMainWndError(this, tr("An error occurred loading the entity :"), error);
        return false;
    }
    // An update refreshes one row, where an insert rebuilds the whole list.
    if (!d->m_bExecutingPlugin)
        tools::common_model::refreshEntityRow(e);
    return true;
}

// Every entity deriving from `e`, at any depth, shows e's properties as rows
// of its own: each is told once that they were read anew.
bool main_wnd::doUpdateEntityChild_Impl(model::entity_ptr e)
{
    if (d->m_bExecutingPlugin || !d->m_pProject || !e || e->getId() == 0)
        return true;
    const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
    if (!entities || entities->count() <= 0)
        return true;
    // Seeding the set with e itself makes a loop in the inheritance end. Example: 2 and 3 derive
    // from 1, and 4 from both. Taking 1 tells 2 and 3; taking 2 tells 4; taking 3 finds 4 in the
    // set and skips it. The queue then runs dry after three signals.
    QSet<long> told{e->getId()};
    QList<model::entity_ptr> parents{e};
    while (!parents.isEmpty()) {
        // A first-in, first-out queue, so nearer descendants are told before deeper ones. A null
        // child list simply ends this parent.
        const model::list_of_entity_ptr children = parents.takeFirst()->getListOfChild(true);
        for (long i = 0; children && i < children->count(); ++i) {
            const model::entity_ptr child = children->getByPosition(i);
            // The child found through the parent may be another object, so the project's instance
            // is the one sent. A child unknown to the project is skipped, and its descendants are
            // not followed from here.
            const model::entity_ptr own = child ? d->m_pProject->getEntityById(child->getId()) : nullptr;
            if (!own || told.contains(own->getId()))
                continue;
            told.insert(own->getId());
            emit onUpdateEntity(own);
            parents.append(own);
        }
    }
    return true;
}

// Reads anew the target of each of e's relations and tells the views of it and of the entities
// deriving from it. Links are followed one step only: the targets' own relations are not walked.
// The first failed read ends the run with false, and later targets are not told.
bool main_wnd::doUpdateEntityLinked_Impl(model::entity_ptr e)
{
    if (d->m_bExecutingPlugin || !d->m_pProject || !e || e->getId() == 0)
        return true;
    const model::list_of_entity_ptr entities = d->m_pProject->getListOfAllEntities();
    const model::list_of_relationship_ptr relations = e->getListOfRelation();
    if (!entities || entities->count() <= 0 || !relations)
        return true;
    for (long i = 0; i < relations->count(); ++i) {
        const model::relationship_ptr relation = relations->getByPosition(i);
        // A null relation gives id 0 instead of a null access; a target that the project does not
        // hold is skipped.
        const long targetId = relation ? relation->getEntityTargetId() : 0;
        const model::entity_ptr target = d->m_pProject->getEntityById(targetId);
        if (!target)
            continue;
        // No copy request goes along here: that one is for the entity the editor saved, not for
        // its link targets.
        const QSqlError error = target->kzFetchById(false, nullptr);
        if (error.isValid()) {
            showMainWndError(this, tr("An error occurred loading the entity :"), error);
            return false;
        }
        emit onUpdateEntity(target);
        // The target's properties were read anew: the entities deriving from
        // it show them as rows too.
        doUpdateEntityChild_Impl(target);
    }
    return true;
}

// Has the same guard as doInsertEntity, but nothing is held back: during a plug-in run each new
// enumeration is announced at once.
void main_wnd::doInsertEnumeration(model::enumeration_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    if (const model::enumeration_ptr fresh = doInsertEnumeration_Impl(p))
        emit onInsertEnumeration(fresh);
}

// Follows doInsertEntity_Impl: a new instance read by id, null for nothing to read or a failed
// read, and a listed id keeps its object.
model::enumeration_ptr main_wnd::doInsertEnumeration_Impl(model::enumeration_ptr p)
{
    if (!p || p->getId() == 0 || !d->m_pProject)
        return nullptr;
    auto fresh = std::make_shared<model::enumeration>(p->getId());
    const QSqlError error = fresh->kzFetchById(nullptr);
    if (error.isValid()) {
        showMainWndError(this, tr("An error occurred loading the enumeration :"), error);
        return nullptr;
    }
    fresh->setProject(d->m_pProject);
    const model::list_of_enumeration_ptr enums = d->m_pProject->getListOfAllEnums();
    if (enums && !enums->contains(fresh->getId()))
        enums->insert(fresh->getId(), fresh);
    // Rebuilt during plug-in runs too, unlike the entity list, since enumeration inserts have no
    // later catch-up here.
    tools::common_model::getModelPrimitiveType(true);
    return fresh;
}

// Relays the project's own instance, looked up by p's id, once it has been read anew.
void main_wnd::doUpdateEnumeration(model::enumeration_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::enumeration_ptr own =
        (p && d->m_pProject) ? d->m_pProject->getEnumerationById(p->getId()) : nullptr;
    // A failed read silences the signal. A null `own` counts as success, so it is emitted as a
    // null pointer and slots must accept that.
    if (doUpdateEnumeration_Impl(own))
        emit onUpdateEnumeration(own);
    updateEditorCaptions();
}

// Reads e in place. Null or id 0 is success without a read; no project or a failed read is false.
bool main_wnd::doUpdateEnumeration_Impl(model::enumeration_ptr e)
{
    if (!e || e->getId() == 0)
        return true;
    if (!d->m_pProject)
        return false;
    const QSqlError error = e->kzFetchById(nullptr);
    if (error.isValid()) {
        showMainWndError(this, tr("An error occurred loading the enumeration :"), error);
        return false;
    }
    tools::common_model::getModelPrimitiveType(true);
    return true;
}

} // namespace view
