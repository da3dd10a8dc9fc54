// The modify slots that bring an editor to the front, the context menus of
// the views, and the property relays of the signal hub.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/plugin/base_interface.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/main_wnd/main_wnd_dialogs.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QMenu>
#include <QTabWidget>

namespace view {

// Brings a page to the front in the tab widget of the current mode. The index must belong to that
// same mode, which is why callers choose it by m_bModeSplitter too. An index outside the range,
// such as -1, is ignored.
void main_wnd::showEditorPage(int index)
{
    QTabWidget *tabs = d->m_bModeSplitter ? d->m_pParametersTabWidget : d->m_pCentralTabWidget;
    if (tabs && index >= 0 && index < tabs->count())
        tabs->setCurrentIndex(index);
}

// Shows the entity page as it is, without touching the selection.
void main_wnd::doModifyEntity()
{
    if (!d->m_bLoadingProject)
        showEditorPage(d->m_bModeSplitter ? d->m_iParamsEntityIndex : d->m_iTabEntityIndex);
}

// Makes p the current entity if it is not so already, then shows the page.
void main_wnd::doModifyEntity(model::entity_ptr p)
{
    if (d->m_bLoadingProject || !p || p->getId() == 0)
        return;
    // Compared by id, so another instance of the current entity does not cause a new selection.
    if (!d->m_pSelectedEntity || d->m_pSelectedEntity->getId() != p->getId())
        doSelectEntity(p);
    doModifyEntity();
}

// Enumeration counterpart of doModifyEntity, with the same choice of index by mode.
void main_wnd::doModifyEnumeration()
{
    if (!d->m_bLoadingProject)
        showEditorPage(d->m_bModeSplitter ? d->m_iParamsEnumerationIndex : d->m_iTabEnumerationIndex);
}

// Selects p only when its id differs from the current one, then shows the page.
void main_wnd::doModifyEnumeration(model::enumeration_ptr p)
{
    if (d->m_bLoadingProject || !p || p->getId() == 0)
        return;
    if (!d->m_pSelectedEnumeration || d->m_pSelectedEnumeration->getId() != p->getId())
        doSelectEnumeration(p);
    doModifyEnumeration();
}

// A property with a relationship is edited on the relationship page, any other on the property
// page. With no property selected, the property page is shown.
void main_wnd::doModifyProperty()
{
    if (d->m_bLoadingProject)
        return;
    if (d->m_pSelectedProperty && d->m_pSelectedProperty->hasRelationship())
        showEditorPage(d->m_bModeSplitter ? d->m_iParamsRelationshipIndex : d->m_iTabRelationshipIndex);
    else
        showEditorPage(d->m_bModeSplitter ? d->m_iParamsPropertyIndex : d->m_iTabPropertyIndex);
}

// Selects the owning entity, then the property, then shows the page. The order matters:
// doModifyProperty picks the page from the selected property, so it has to come after the
// selection.
void main_wnd::doModifyProperty(model::property_ptr p)
{
    if (d->m_bLoadingProject || !d->m_pProject || !p || p->getId() == 0)
        return;
    // The owner is selected when no entity is current or when its id differs from the current one.
    // An owner with id 0 never displaces a current entity. If the project does not know the owner,
    // only the property is selected.
    if (const model::entity_ptr owner = d->m_pProject->getEntityById(p->getEntityId())) {
        if (!d->m_pSelectedEntity
            || (owner->getId() != 0 && owner->getId() != d->m_pSelectedEntity->getId()))
            doSelectEntity(owner);
    }
    doSelectProperty(p);
    doModifyProperty();
}

// Passes the current comment on, even when it is null.
void main_wnd::doModifyComment()
{
    if (!d->m_bLoadingProject && d->m_pProject)
        doModifyComment(d->m_pSelectedComment);
}

// The one gate for all context menus: none opens in viewer mode, while loading, during a plug-in
// run or while another is being shown.
void main_wnd::showContextMenu(QMenu *menu)
{
    if (!menu || isViewerMode() || d->m_bLoadingProject || d->m_bShowingCtxMnu || d->m_bExecutingPlugin)
        return;
    // Raised for the length of the call, so a request that arrives meanwhile is dropped at the
    // test above.
    const tools::scoped_in_event showing(d->m_bShowingCtxMnu, true, -1);
    // Done before the menu appears, so its entries are enabled for the present selection.
    updateAction(false);
    const main_wnd_dialogs &dialogs = main_wnd_dialogs::current();
    // The menu is shown through a replaceable function; when none is set, nothing opens and the
    // flag simply falls back.
    if (dialogs.contextMenu)
        dialogs.contextMenu(this, menu);
}

// Needs a saved project: with id 0 the menu stays closed. p only has to be non-null; the tests
// look at the window's own project.
void main_wnd::doShowCtxMnuProject(model::project_ptr p)
{
    if (p && d->m_pProject && d->m_pProject->getId() != 0)
        showContextMenu(d->m_pCtxMnuProject);
}

void main_wnd::doShowCtxMnuEntity(model::entity_ptr p)
{
    if (p)
        showContextMenu(d->m_pCtxMnuEntity);
}

// Properties share the entity's menu.
void main_wnd::doShowCtxMnuProperty(model::property_ptr p)
{
    if (p)
        showContextMenu(d->m_pCtxMnuEntity);
}

void main_wnd::doShowCtxMnuEnumeration(model::enumeration_ptr p)
{
    if (p)
        showContextMenu(d->m_pCtxMnuEnumeration);
}

void main_wnd::doShowCtxMnuComment(model::comment_ptr p)
{
    if (p)
        showContextMenu(d->m_pCtxMnuComment);
}

// Repeats the tests of showContextMenu on purpose, so that they hold before the name is stored.
// Otherwise a refused request, say one arriving while a menu is open, would overwrite the name
// that the open menu's delete commands go by.
void main_wnd::doShowCtxMnuNamespace(const QString &sNamespace)
{
    if (!d->m_pCtxMnuNamespace || isViewerMode() || d->m_bLoadingProject || d->m_bShowingCtxMnu
        || d->m_bExecutingPlugin)
        return;
    // Stored before the menu opens, because doDeleteNamespace and doDeleteNamespaceRecursive read
    // it from here.
    d->m_sNamespaceCtxMnu = sNamespace;
    showContextMenu(d->m_pCtxMnuNamespace);
}

// onInsertProperty goes out only for a non-null result, and doInsertProperty_Impl returns null
// each time, so a plug-in's new property is swallowed here.
void main_wnd::doInsertProperty(model::property_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    if (const model::property_ptr inserted = doInsertProperty_Impl(p))
        emit onInsertProperty(inserted);
}

model::property_ptr main_wnd::doInsertProperty_Impl(model::property_ptr p)
{
    // The views learn of a new property through its entity's update.
    Q_UNUSED(p);
    return nullptr;
}

// Passes p on as it came: nothing is read anew and the project is not consulted. A null p is
// relayed too.
void main_wnd::doUpdateProperty(model::property_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || (p && d->m_bLoadingProject))
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    if (doUpdateProperty_Impl(p))
        emit onUpdateProperty(p);
}

// Nothing to read for a property; true lets the signal go out.
bool main_wnd::doUpdateProperty_Impl(model::property_ptr p)
{
    Q_UNUSED(p);
    return true;
}

// Routes a plug-in's element signals to the slots that also serve the rest of the window. The text
// form is matched at run time, so each signature must keep its types spelled as declared,
// `model::` included; a mismatch still compiles and only fails with a warning when run. Call it
// once per plug-in object, because a second call would make every slot run twice per signal.
void main_wnd::connectPluginElementSignals(plugin::base_interface *plugin)
{
    // The slot holds inserts back during a run, so the views may hear of the entity only when the
    // run ends.
    connect(plugin, SIGNAL(onInsertEntity(model::entity_ptr)), this,
            SLOT(doInsertEntity(model::entity_ptr)));
    connect(plugin, SIGNAL(onUpdateEntity(model::entity_ptr)), this,
            SLOT(doUpdateEntity(model::entity_ptr)));
    // The argument list picks the overload that takes an entity, so the user's selection is
    // deleted only if this entity is in it.
    connect(plugin, SIGNAL(onDeleteEntity(model::entity_ptr)), this,
            SLOT(doDeleteEntity(model::entity_ptr)));
    connect(plugin, SIGNAL(onSelectEntity(model::entity_ptr)), this,
            SLOT(doSelectEntity(model::entity_ptr)));
    // Goes to the slot itself and not to the menu commands, so no question is asked.
    connect(plugin, SIGNAL(onDeleteListOfEntitiesByNamespace(const QString &, bool)), this,
            SLOT(doDeleteListOfEntitiesByNamespace(const QString &, bool)));
    connect(plugin, SIGNAL(onInsertProperty(model::property_ptr)), this,
            SLOT(doInsertProperty(model::property_ptr)));
    connect(plugin, SIGNAL(onUpdateProperty(model::property_ptr)), this,
            SLOT(doUpdateProperty(model::property_ptr)));
    connect(plugin, SIGNAL(onDeleteProperty(model::property_ptr)), this,
            SLOT(doDeleteProperty(model::property_ptr)));
    connect(plugin, SIGNAL(onSelectProperty(model::property_ptr)), this,
            SLOT(doSelectProperty(model::property_ptr)));
    connect(plugin, SIGNAL(onInsertEnumeration(model::enumeration_ptr)), this,
            SLOT(doInsertEnumeration(model::enumeration_ptr)));
    connect(plugin, SIGNAL(onUpdateEnumeration(model::enumeration_ptr)), this,
            SLOT(doUpdateEnumeration(model::enumeration_ptr)));
    // Unlike the entity slot, this one asks the user for confirmation even during a run.
    connect(plugin, SIGNAL(onDeleteEnumeration(model::enumeration_ptr)), this,
            SLOT(doDeleteEnumeration(model::enumeration_ptr)));
    connect(plugin, SIGNAL(onSelectEnumeration(model::enumeration_ptr)), this,
            SLOT(doSelectEnumeration(model::enumeration_ptr)));
}

} // namespace view
