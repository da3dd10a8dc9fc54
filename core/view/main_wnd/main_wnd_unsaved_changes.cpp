// The question before the user leaves an entity, enumeration, property or
// relationship page whose values are not stored: another selection, a new
// element, another tab, the delete of the edited element, another project, a
// reload, the window's close.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/tools/prompter.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/property.h"
#include "core/view/editors/editor_save_cycle.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QMessageBox>

namespace view {

bool main_wnd::confirmLeavingEditor(editor_changes *editor, bool showStored)
{
    if (!editor || d->m_bNoGui || d->m_bLoadingProject || !editor->hasUnsavedChanges())
        return true;
    const QMessageBox::StandardButton answer = tools::prompter::current().question(
        this, QStringLiteral("Tavrelo"),
        tr("Save the changes to %1 '%2'?").arg(editor->changesKind(), editor->changesName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    // The question may have come in the middle of a view's own selection,
    // which then ignored the window's: the views follow the outcome after.
    showSelectionAgainLater(editor == d->m_pEnumerationParams);
    if (answer == QMessageBox::Save)
        return editor->saveChanges();
    if (answer != QMessageBox::Discard)
        return false;
    if (showStored)
        editor->discardChanges();
    else
        editor->takeStoredPicture();
    return true;
}

bool main_wnd::confirmLeavingEditors()
{
    return confirmLeavingEditor(d->m_pEntityParams, false)
           && confirmLeavingEditor(d->m_pEnumerationParams, false)
           && confirmLeavingEditor(d->m_pPropertyParams, false)
           && confirmLeavingEditor(d->m_pRelationshipParams, false);
}

namespace {

// Whether a page is left when it is to show the element `next` (its id, -1
// for none): not for the same stored element, nor when the element that the
// page shows is no longer in the project (deleted: nothing left to save).
bool leavesPage(const editor_changes &editor, long next, bool shownInProject)
{
    const long shown = editor.changesElementId();
    return shown >= 0 && !(next > 0 && next == shown) && (shown == 0 || shownInProject);
}

} // namespace

bool main_wnd::confirmLeavingEntityEditor(const model::entity_ptr &p)
{
    entity_params *editor = d->m_pEntityParams;
    return !editor
           || !leavesPage(*editor, p ? p->getId() : -1,
                          d->m_pProject && d->m_pProject->getEntityById(editor->changesElementId()))
           || confirmLeavingEditor(editor, false);
}

bool main_wnd::confirmLeavingEnumerationEditor(const model::enumeration_ptr &p)
{
    enumeration_params *editor = d->m_pEnumerationParams;
    return !editor
           || !leavesPage(*editor, p ? p->getId() : -1,
                          d->m_pProject && d->m_pProject->getEnumerationById(editor->changesElementId()))
           || confirmLeavingEditor(editor, false);
}

bool main_wnd::confirmLeavingPropertyEditors(const model::property_ptr &p)
{
    // A property whose entity left the project has nothing left to save.
    const model::property_ptr shown = d->m_pSelectedProperty;
    const bool shownInProject = shown && detail::entityInProject(shown) != nullptr;
    const long next = p ? p->getId() : -1;
    for (editor_changes *editor :
         {static_cast<editor_changes *>(d->m_pPropertyParams),
          static_cast<editor_changes *>(d->m_pRelationshipParams)})
        if (editor && leavesPage(*editor, next, shownInProject) && !confirmLeavingEditor(editor, false))
            return false;
    return true;
}

} // namespace view
