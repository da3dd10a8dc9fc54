// The question before the user leaves an editor page whose values are not
// stored: another selection, another tab, the delete of the edited element,
// another project, a reload, the window's close.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/entity.h"
#include "core/model/project.h"
#include "core/tools/prompter.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QMessageBox>

namespace view {

bool main_wnd::confirmLeavingEditor(editor_changes *editor, bool showStored)
{
    if (!editor || m_bNoGui || m_bLoadingProject || !editor->hasUnsavedChanges())
        return true;
    const QMessageBox::StandardButton answer = tools::prompter::current().question(
        this, QStringLiteral("Tavrelo"),
        tr("Save the changes to %1 '%2'?").arg(editor->changesKind(), editor->changesName()),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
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
    return confirmLeavingEditor(m_pPrivate->m_pEntityParams, false);
}

bool main_wnd::confirmLeavingEntityEditor(const model::entity_ptr &p)
{
    entity_params *editor = m_pPrivate->m_pEntityParams;
    if (!editor || editor->changesElementId() < 0)
        return true;
    // The same stored entity stays on the page; a deleted one has nothing
    // left to save.
    const long shown = editor->changesElementId();
    if ((p && p->getId() != 0 && p->getId() == shown) || (shown > 0 && m_pProject && !m_pProject->getEntityById(shown)))
        return true;
    return confirmLeavingEditor(editor, false);
}

} // namespace view
