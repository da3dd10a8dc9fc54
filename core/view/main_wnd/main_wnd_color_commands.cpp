// The colour commands: the item colour dialog for the selected entity,
// enumeration or comment (the element is then announced as updated, so that
// its box is redrawn, and the selection is cleared), and the namespace
// colour dialog, after which a saved change reloads the project.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/prompter.h"
#include "core/view/diagram/color_settings_by_item.h"
#include "core/view/diagram/color_settings_by_namespace.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <functional>

namespace view {

namespace {

void runItemColorDialog(QWidget *parent, const std::function<void(color_settings_by_item &)> &giveElement)
{
    color_settings_by_item dialog(parent);
    giveElement(dialog);
    tools::prompter::current().execDialog(&dialog);
}

} // namespace

void main_wnd::doColorByEntity()
{
    if (d->m_bLoadingProject || !d->m_pSelectedEntity)
        return;
    const model::entity_ptr entity = d->m_pSelectedEntity;
    runItemColorDialog(this, [&entity](color_settings_by_item &dialog) { dialog.setEntity(entity); });
    emit onUpdateEntity(entity);
    d->m_pSelectedEntity.reset();
    emit onSelectEntity(model::entity_ptr());
}

void main_wnd::doColorByEnumeration()
{
    if (d->m_bLoadingProject || !d->m_pSelectedEnumeration)
        return;
    const model::enumeration_ptr enumeration = d->m_pSelectedEnumeration;
    runItemColorDialog(this, [&enumeration](color_settings_by_item &dialog) { dialog.setEnumeration(enumeration); });
    emit onUpdateEnumeration(enumeration);
    d->m_pSelectedEnumeration.reset();
    emit onSelectEnumeration(model::enumeration_ptr());
}

void main_wnd::doColorByComment()
{
    if (d->m_bLoadingProject || !d->m_pSelectedComment)
        return;
    const model::comment_ptr comment = d->m_pSelectedComment;
    runItemColorDialog(this, [&comment](color_settings_by_item &dialog) { dialog.setComment(comment); });
    emit onUpdateComment(comment);
    d->m_pSelectedComment.reset();
    emit onSelectComment(model::comment_ptr());
}

void main_wnd::doColorByNamespace()
{
    if (d->m_bLoadingProject)
        return;
    bool reload = false;
    {
        color_settings_by_namespace dialog(this);
        dialog.selectNamespace(d->m_sNamespaceCtxMnu);
        tools::prompter::current().execDialog(&dialog);
        reload = dialog.getNeedToReloadProject();
    }
    if (reload)
        doReloadProject();
}

} // namespace view
