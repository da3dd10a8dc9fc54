// The colour commands: the item colour dialog for the selected entity,
// enumeration or comment (the element is then announced as updated, so that
// its box is redrawn, and the selection is cleared), and the namespace
// colour dialog, after which a saved change reloads the project.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/prompter.h"
#include "core/view/diagram/color_settings_by_item.h"
#include "core/view/diagram/color_settings_by_namespace.h"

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
    if (m_bLoadingProject || !m_pSelectedEntity)
        return;
    const model::entity_ptr entity = m_pSelectedEntity;
    runItemColorDialog(this, [&entity](color_settings_by_item &dialog) { dialog.setEntity(entity); });
    emit onUpdateEntity(entity);
    m_pSelectedEntity.reset();
    emit onSelectEntity(model::entity_ptr());
}

void main_wnd::doColorByEnumeration()
{
    if (m_bLoadingProject || !m_pSelectedEnumeration)
        return;
    const model::enumeration_ptr enumeration = m_pSelectedEnumeration;
    runItemColorDialog(this, [&enumeration](color_settings_by_item &dialog) { dialog.setEnumeration(enumeration); });
    emit onUpdateEnumeration(enumeration);
    m_pSelectedEnumeration.reset();
    emit onSelectEnumeration(model::enumeration_ptr());
}

void main_wnd::doColorByComment()
{
    if (m_bLoadingProject || !m_pSelectedComment)
        return;
    const model::comment_ptr comment = m_pSelectedComment;
    runItemColorDialog(this, [&comment](color_settings_by_item &dialog) { dialog.setComment(comment); });
    emit onUpdateComment(comment);
    m_pSelectedComment.reset();
    emit onSelectComment(model::comment_ptr());
}

void main_wnd::doColorByNamespace()
{
    if (m_bLoadingProject)
        return;
    bool reload = false;
    {
        color_settings_by_namespace dialog(this);
        dialog.selectNamespace(m_sNamespaceCtxMnu);
        tools::prompter::current().execDialog(&dialog);
        reload = dialog.getNeedToReloadProject();
    }
    if (reload)
        doReloadProject();
}

} // namespace view
