// The signal hub: meta-types, connections of the views and actions, and the
// selection slots.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QAction>
#include <QDockWidget>
#include <QTabWidget>

namespace view {

namespace {

// The project's own element with p's id; an unsaved one (id 0) as given.
template <typename T, typename Lookup>
std::shared_ptr<T> resolveSelected(const model::project_ptr &project,
                                   const std::shared_ptr<T> &p, Lookup lookup)
{
    // Null stands for "nothing selected" and is passed on as such.
    if (!p)
        return nullptr;
    // Views may report an older object for an element, for instance one from before a reload.
    // Looking it up by id replaces it with the object the current project holds. The lookup is a
    // pointer to a member function, such as getEntityById.
    if (project)
        if (std::shared_ptr<T> own = ((*project).*lookup)(p->getId()))
            return own;
    // An element with id 0 is new and cannot be found by id, so it is returned as given. One with
    // id 7 that the project no longer knows becomes null, and the selection is cleared instead of
    // pointing at something deleted.
    return p->getId() == 0 ? p : nullptr;
}

// The widest an editor tab's text is drawn, in pixels: a long element name
// would push the other tabs out of sight.
constexpr int editorTabTextWidth = 260;

// The caption, cut with "…" where it is wider than an editor tab shows, and
// whole in the tab's tool tip.
void setTabCaption(QTabWidget *tabs, int index, const QString &caption)
{
    // An index of -1, or one past the last tab, is ignored, so callers need not check that the
    // page exists.
    if (!tabs || index < 0 || index >= tabs->count())
        return;
    // The width is measured in the tab bar widget's own font, so the number of letters kept varies
    // with the font and with the letters themselves.
    tabs->setTabText(index, tabs->fontMetrics().elidedText(caption, Qt::ElideRight, editorTabTextWidth));
    tabs->setTabToolTip(index, caption);
}

} // namespace

// Makes the connections that last for the window's life. The actions, the parameters dock, the
// explorer and the scene must exist before it runs: a connection from a null action fails with
// only a runtime warning, and a missing explorer or scene is silently skipped. Calling it twice
// would run each slot twice per signal.
void main_wnd::initSignal()
{
    // Registered first, under the exact spelling used in the SIGNAL and SLOT strings below. Qt
    // looks argument types up by that name when a string-based connection is queued.
    qRegisterMetaType<model::project_ptr>("model::project_ptr");
    qRegisterMetaType<model::entity_ptr>("model::entity_ptr");
    qRegisterMetaType<model::property_ptr>("model::property_ptr");
    qRegisterMetaType<model::enumeration_ptr>("model::enumeration_ptr");
    qRegisterMetaType<model::comment_ptr>("model::comment_ptr");
    qRegisterMetaType<QList<model::entity_ptr>>("QList<model::entity_ptr>");
    qRegisterMetaType<QList<model::enumeration_ptr>>("QList<model::enumeration_ptr>");
    qRegisterMetaType<QList<model::comment_ptr>>("QList<model::comment_ptr>");

    // SIGNAL and SLOT are compared as text at run time. A misspelled or renamed slot still
    // compiles, and the menu entry then does nothing except for a warning in the log.
    connect(d->m_pActionExit, SIGNAL(triggered()), this, SLOT(close()));
    connect(d->m_pActionNewProject, SIGNAL(triggered()), this, SLOT(doNewProject()));
    connect(d->m_pActionOpenProject, SIGNAL(triggered()), this, SLOT(doOpenProject()));
    connectProjectTree();
    connectScene();
    connect(d->m_pActionNewEntity, SIGNAL(triggered()), this, SLOT(doNewEntity()));
    // The empty parentheses choose the overload that takes no element; connectScene connects the
    // one that is given an entity by the diagram.
    connect(d->m_pActionModifyEntity, SIGNAL(triggered()), this, SLOT(doModifyEntity()));
    connect(d->m_pActionCloneEntity, SIGNAL(triggered()), this, SLOT(doCloneEntity()));
    connect(d->m_pActionDeleteEntity, SIGNAL(triggered()), this, SLOT(doDeleteEntity()));
    connect(d->m_pActionNewEnumeration, SIGNAL(triggered()), this, SLOT(doNewEnumeration()));
    connect(d->m_pActionModifyEnumeration, SIGNAL(triggered()), this, SLOT(doModifyEnumeration()));
    connect(d->m_pActionCloneEnumeration, SIGNAL(triggered()), this, SLOT(doCloneEnumeration()));
    connect(d->m_pActionDeleteEnumeration, SIGNAL(triggered()), this, SLOT(doDeleteEnumeration()));
    connect(d->m_pActionColorEntity, SIGNAL(triggered()), this, SLOT(doColorByEntity()));
    connect(d->m_pActionColorEnumeration, SIGNAL(triggered()), this, SLOT(doColorByEnumeration()));
    connect(d->m_pActionColorComment, SIGNAL(triggered()), this, SLOT(doColorByComment()));
    connect(d->m_pActionColorNamespace, SIGNAL(triggered()), this, SLOT(doColorByNamespace()));
    connect(d->m_pActionSwitchModeSplitter, SIGNAL(triggered()), this, SLOT(doSwitchModeSplitter()));
    // Signal to signal: the window emits its own signal when the action is triggered, so whoever
    // carries out the command listens to the window and needs no access to the action. The expand
    // and collapse commands below work alike.
    connect(d->m_pActionExpandAll, SIGNAL(triggered()), this, SIGNAL(onExpandAll()));
    connect(d->m_pActionExpandEntity, SIGNAL(triggered()), this, SIGNAL(onExpandEntity()));
    connect(d->m_pActionExpandProperty, SIGNAL(triggered()), this, SIGNAL(onExpandProperty()));
    connect(d->m_pActionExpandRelationship, SIGNAL(triggered()), this,
            SIGNAL(onExpandRelationship()));
    connect(d->m_pActionExpandEnum, SIGNAL(triggered()), this, SIGNAL(onExpandEnum()));
    connect(d->m_pActionCollapseAll, SIGNAL(triggered()), this, SIGNAL(onCollapseAll()));
    connect(d->m_pActionCollapseEntity, SIGNAL(triggered()), this, SIGNAL(onCollapseEntity()));
    connect(d->m_pActionCollapseProperty, SIGNAL(triggered()), this, SIGNAL(onCollapseProperty()));
    connect(d->m_pActionCollapseRelationship, SIGNAL(triggered()), this,
            SIGNAL(onCollapseRelationship()));
    connect(d->m_pActionCollapseEnum, SIGNAL(triggered()), this, SIGNAL(onCollapseEnum()));
    connectDiagramCommands();
    connect(d->m_pActionReloadProject, SIGNAL(triggered()), this, SLOT(doReloadProject()));
    connect(d->m_pActionApplicationAbout, SIGNAL(triggered()), this, SLOT(doApplicationAbout()));
    connect(d->m_pActionGlobalSettings, SIGNAL(triggered()), this, SLOT(doGlobalSettings()));
    connect(d->m_pActionProjectSettings, SIGNAL(triggered()), this, SLOT(doProjectSettings()));
    connect(d->m_pParametersDock, SIGNAL(visibilityChanged(bool)), this,
            SLOT(doParametersDockVisibilityChanged(bool)));
    // The timer is a value inside the private data, hence the address; the other senders here are
    // held as pointers.
    connect(&d->m_timerStatusBarMsg, SIGNAL(timeout()), this, SLOT(doTimerResetStatusBarMsg()));
    connect(d->m_pActionTagProjectState, SIGNAL(triggered()), this, SLOT(doTagProjectState()));
    connect(d->m_pActionNewComment, SIGNAL(triggered()), this, SLOT(doNewComment()));
    connect(d->m_pActionModifyComment, SIGNAL(triggered()), this, SLOT(doModifyComment()));
    connect(d->m_pActionCloneComment, SIGNAL(triggered()), this, SLOT(doCloneComment()));
    connect(d->m_pActionDeleteComment, SIGNAL(triggered()), this, SLOT(doDeleteComment()));
    connect(d->m_pActionDeleteNamespace, SIGNAL(triggered()), this, SLOT(doDeleteNamespace()));
    connect(d->m_pActionDeleteNamespaceRecursive, SIGNAL(triggered()), this,
            SLOT(doDeleteNamespaceRecursive()));
    connect(d->m_pActionRenameNamespace, SIGNAL(triggered()), this, SLOT(doRenameNamespace()));
    connect(d->m_pActionHelpManual, SIGNAL(triggered()), this, SLOT(doHelpManual()));
    connect(d->m_pActionNamingConventionSnakeCase, SIGNAL(triggered()), this,
            SLOT(doNamingConventionSnakeCase()));
    connect(d->m_pActionNamingConventionCamelCase, SIGNAL(triggered()), this,
            SLOT(doNamingConventionCamelCase()));
    connect(d->m_pActionNamingConventionPascalCase, SIGNAL(triggered()), this,
            SLOT(doNamingConventionPascalCase()));
}

// The requests that the explorer and the diagram both make: selections,
// context menus, rubber-band selections and progress.
void main_wnd::connectViewRequests(QObject *view)
{
    // The view arrives as a plain QObject, so one list serves both the explorer and the diagram
    // without a common base class. In return the compiler checks nothing: a signal that one of the
    // two lacks shows up only as a runtime warning.
    connect(view, SIGNAL(onSelectEntity(model::entity_ptr)), this,
            SLOT(doSelectEntity(model::entity_ptr)));
    connect(view, SIGNAL(onSelectProperty(model::property_ptr)), this,
            SLOT(doSelectProperty(model::property_ptr)));
    connect(view, SIGNAL(onSelectEnumeration(model::enumeration_ptr)), this,
            SLOT(doSelectEnumeration(model::enumeration_ptr)));
    connect(view, SIGNAL(onSelectComment(model::comment_ptr)), this,
            SLOT(doSelectComment(model::comment_ptr)));
    connect(view, SIGNAL(onShowCtxMnuProject(model::project_ptr)), this,
            SLOT(doShowCtxMnuProject(model::project_ptr)));
    connect(view, SIGNAL(onShowCtxMnuEntity(model::entity_ptr)), this,
            SLOT(doShowCtxMnuEntity(model::entity_ptr)));
    connect(view, SIGNAL(onShowCtxMnuProperty(model::property_ptr)), this,
            SLOT(doShowCtxMnuProperty(model::property_ptr)));
    connect(view, SIGNAL(onShowCtxMnuEnumeration(model::enumeration_ptr)), this,
            SLOT(doShowCtxMnuEnumeration(model::enumeration_ptr)));
    connect(view, SIGNAL(onShowCtxMnuComment(model::comment_ptr)), this,
            SLOT(doShowCtxMnuComment(model::comment_ptr)));
    // The list signatures are matched as text too, so the element type has to be spelled the same
    // in the signal, the slot and the registration in initSignal.
    connect(view, SIGNAL(onSelectListOfEntities(QList<model::entity_ptr>)), this,
            SLOT(doSelectListOfEntities(QList<model::entity_ptr>)));
    connect(view, SIGNAL(onSelectListOfEnums(QList<model::enumeration_ptr>)), this,
            SLOT(doSelectListOfEnums(QList<model::enumeration_ptr>)));
    connect(view, SIGNAL(onSelectListOfComments(QList<model::comment_ptr>)), this,
            SLOT(doSelectListOfComments(QList<model::comment_ptr>)));
    connect(view, SIGNAL(onLoading(int, int)), this, SLOT(doProgressBar(int, int)));
}

// The diagram's requests, and those that bring an editor to the front.
void main_wnd::connectScene()
{
    scene *diagram = d->m_pScene;
    // Without a scene the window simply has no diagram connections; the explorer's are made
    // separately in connectProjectTree.
    if (!diagram)
        return;
    connectViewRequests(diagram);
    // The checked pointer form is possible here because the sender's type is known, unlike in
    // connectViewRequests.
    connect(diagram, &scene::onOrganizing, this, &main_wnd::doOrganizeProgress);
    connect(diagram, SIGNAL(onModifyEntity(model::entity_ptr)), this,
            SLOT(doModifyEntity(model::entity_ptr)));
    connect(diagram, SIGNAL(onModifyProperty(model::property_ptr)), this,
            SLOT(doModifyProperty(model::property_ptr)));
    connect(diagram, SIGNAL(onModifyEnumeration(model::enumeration_ptr)), this,
            SLOT(doModifyEnumeration(model::enumeration_ptr)));
    connect(diagram, SIGNAL(onModifyComment(model::comment_ptr)), this,
            SLOT(doModifyComment(model::comment_ptr)));
}

// Handles a selection from any view: the entity is resolved to the project's own object, the
// editor may veto leaving its page, and only then is the selection stored and sent back out so
// that the other views follow.
void main_wnd::doSelectEntity(model::entity_ptr p)
{
    static bool bInEvent = false;
    // Sending onSelectEntity makes views change their selection and report it here again; bInEvent
    // stops that loop. It is static and so shared by all windows. Null is let through during a
    // load, because doLoadProject clears the selection that way.
    if (bInEvent || d->m_bShowingSelectionAgain || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::entity_ptr selected =
        resolveSelected(d->m_pProject, p, &model::project::getEntityById);
    // Comparing pointers is enough once both come from the same project. Null is not cut short
    // here, so clearing the selection reaches the views even when nothing was selected.
    if (selected && selected == d->m_pSelectedEntity)
        return;
    // With several entities selected, doSelectEntity_Impl keeps the page as it is, so there is
    // nothing to confirm. With three, for example, no question is asked, nothing is sent, and only
    // the actions are updated.
    if (d->m_lstSelectedEntities.count() <= 1 && !confirmLeavingEntityEditor(selected))
        return;
    if (doSelectEntity_Impl(selected))
        emit onSelectEntity(selected);
    // Called from within a load or a plugin run, this passes true, so a selection made meanwhile
    // does not mark the window as idle again.
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

// Sends the current selection to the views once control is back in the event loop: the enumeration
// if the argument is true, otherwise the entity.
void main_wnd::showSelectionAgainLater(bool enumeration)
{
    // A view ignores the window's selections while it reports its own, so
    // the views go back to what the pages still edit once that report ended.
    QMetaObject::invokeMethod(
        this,
        [this, enumeration]() {
            // What the views report meanwhile is their way back, no request.
            const tools::scoped_in_event showing(d->m_bShowingSelectionAgain, true, -1);
            // The selection is read when the queued call runs, not when it was posted, so a later
            // change is respected. Elements with id 0 are not sent. The raised flag makes
            // doSelectEntity and doSelectEnumeration ignore what the views answer.
            if (enumeration && d->m_pSelectedEnumeration && d->m_pSelectedEnumeration->getId() != 0)
                emit onSelectEnumeration(d->m_pSelectedEnumeration);
            else if (!enumeration && d->m_pSelectedEntity && d->m_pSelectedEntity->getId() != 0)
                emit onSelectEntity(d->m_pSelectedEntity);
        },
        Qt::QueuedConnection);
}

// False means that several entities are selected and the current one was kept; the caller must
// then not announce the new one.
bool main_wnd::doSelectEntity_Impl(model::entity_ptr p)
{
    if (d->m_lstSelectedEntities.count() > 1)
        return false;
    d->m_pSelectedEntity = p;
    updateEditorCaptions();
    return true;
}

void main_wnd::updateEditorCaptions()
{
    // The editors live in one of two tab widgets, depending on the splitter mode. The widget and
    // the index must come from the same mode, or another page would get the caption.
    QTabWidget *tabs = d->m_bModeSplitter ? d->m_pParametersTabWidget : d->m_pCentralTabWidget;
    const auto caption = [](const QString &kind, const auto &element) {
        // An entity with the key "shop::order" gives "Entity - shop::order". With no element, or
        // one with id 0, the tab shows the kind alone.
        return element && element->getId() != 0 ? kind + QStringLiteral(" - ") + element->getKey() : kind;
    };
    setTabCaption(tabs, d->m_bModeSplitter ? d->m_iParamsEntityIndex : d->m_iTabEntityIndex,
                  caption(tr("Entity"), d->m_pSelectedEntity));
    setTabCaption(tabs, d->m_bModeSplitter ? d->m_iParamsEnumerationIndex : d->m_iTabEnumerationIndex,
                  caption(tr("Enumeration"), d->m_pSelectedEnumeration));
}

// Follows the same path as doSelectEntity, with one difference: selecting the current enumeration
// again is not cut short, so it goes through the editor's question and is sent to the views once
// more.
void main_wnd::doSelectEnumeration(model::enumeration_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || d->m_bShowingSelectionAgain || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::enumeration_ptr selected =
        resolveSelected(d->m_pProject, p, &model::project::getEnumerationById);
    // As for entities, the question is skipped when two or more are selected, since
    // doSelectEnumeration_Impl will then keep the current one.
    if (d->m_lstSelectedEnums.count() <= 1 && !confirmLeavingEnumerationEditor(selected))
        return;
    if (doSelectEnumeration_Impl(selected))
        emit onSelectEnumeration(selected);
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

// Returns false, changing nothing, while several enumerations are selected.
bool main_wnd::doSelectEnumeration_Impl(model::enumeration_ptr p)
{
    if (d->m_lstSelectedEnums.count() > 1)
        return false;
    d->m_pSelectedEnumeration = p;
    updateEditorCaptions();
    return true;
}

// Comments have no editor question and no test for several selected ones: the resolved comment is
// stored and sent directly. Null always goes through, which lets a load clear the selection.
void main_wnd::doSelectComment(model::comment_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::wait_cursor waitCursor;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const model::comment_ptr selected =
        resolveSelected(d->m_pProject, p, &model::project::getCommentById);
    if (selected && selected == d->m_pSelectedComment)
        return;
    d->m_pSelectedComment = selected;
    emit onSelectComment(selected);
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

// The property is used as given, without a lookup by id in the project, so the caller has to pass
// the object it wants edited. Choosing the same property again is not cut short either.
void main_wnd::doSelectProperty(model::property_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    // Cancel keeps the pages on the property they still edit.
    if (!confirmLeavingPropertyEditors(p))
        return;
    if (doSelectProperty_Impl(p))
        emit onSelectProperty(p);
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

// Stores the property and writes both captions, since a property is shown on either the property
// page or the relationship page. It returns true in every case, so the caller always announces the
// selection.
bool main_wnd::doSelectProperty_Impl(model::property_ptr p)
{
    d->m_pSelectedProperty = p;
    QTabWidget *tabs = d->m_bModeSplitter ? d->m_pParametersTabWidget : d->m_pCentralTabWidget;
    const int propertyIndex = d->m_bModeSplitter ? d->m_iParamsPropertyIndex : d->m_iTabPropertyIndex;
    const int relationshipIndex =
        d->m_bModeSplitter ? d->m_iParamsRelationshipIndex : d->m_iTabRelationshipIndex;
    QString property = tr("Property");
    QString relationship = tr("Relationship");
    // The conditional yields one of the two strings itself, and the name is appended to that one.
    // A property "author" with a relationship gives "Relationship - author" beside a plain
    // "Property"; null leaves both plain, which also removes the name shown before.
    if (p)
        (p->hasRelationship() ? relationship : property) += QStringLiteral(" - ") + p->getName();
    setTabCaption(tabs, propertyIndex, property);
    setTabCaption(tabs, relationshipIndex, relationship);
    return true;
}

// Keeps the diagram's or explorer's multiple selection. Its size steers doSelectEntity: from two
// entities on, single selections no longer change the page being edited. During a load it is
// ignored, as doLoadProject empties the list itself.
void main_wnd::doSelectListOfEntities(QList<model::entity_ptr> lst)
{
    if (d->m_bLoadingProject)
        return;
    d->m_lstSelectedEntities = lst;
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

// The counterpart for enumerations, whose count doSelectEnumeration and its helper test in the
// same way.
void main_wnd::doSelectListOfEnums(QList<model::enumeration_ptr> lst)
{
    if (d->m_bLoadingProject)
        return;
    d->m_lstSelectedEnums = lst;
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

// Unlike the two lists above, this one does not hold back single selections: doSelectComment never
// looks at it.
void main_wnd::doSelectListOfComments(QList<model::comment_ptr> lst)
{
    if (d->m_bLoadingProject)
        return;
    d->m_lstSelectedComments = lst;
    // Loading has been ruled out by the return above, so here only a running plugin makes the
    // argument true.
    updateAction(d->m_bLoadingProject || d->m_bExecutingPlugin);
}

} // namespace view
