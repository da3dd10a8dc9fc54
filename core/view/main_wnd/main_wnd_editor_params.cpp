// The property, relationship and enumeration editor pages, the re-fit of the
// editor grids when a page is shown, and the editors' layout states.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/wait_cursor.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QTabWidget>

namespace view {

namespace {

const QString editorContextKey = QStringLiteral("main_window");

// Connects to a slot of the window only when the window has it.
void connectToWindowSlot(QObject *sender, const char *signal, main_wnd *window, const char *slot)
{
    // SLOT() puts a one-character code in front of the signature; slot + 1 skips it, since
    // indexOfSlot expects the bare normalized form. A missing slot gives -1 and no connection is
    // made, which avoids Qt's run-time warning.
    if (window->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1)) >= 0)
        QObject::connect(sender, signal, window, slot);
}

// The signals that the property and relationship editors share.
void connectPropertyEditor(QWidget *pEditor, main_wnd *window)
{
    // The signals are looked up by their text at run time, so one function serves both editor
    // classes through a QWidget pointer. A misspelt signature still compiles. The two property
    // slots are optional in the window; doUpdateEntity and doGoToMainView must exist.
    connectToWindowSlot(pEditor, SIGNAL(onInsertProperty(model::property_ptr)), window,
                        SLOT(doInsertProperty(model::property_ptr)));
    connectToWindowSlot(pEditor, SIGNAL(onUpdateProperty(model::property_ptr)), window,
                        SLOT(doUpdateProperty(model::property_ptr)));
    QObject::connect(pEditor, SIGNAL(onUpdateEntity(model::entity_ptr)), window,
                     SLOT(doUpdateEntity(model::entity_ptr)));
    QObject::connect(pEditor, SIGNAL(onTerminate()), window, SLOT(doGoToMainView()));
}

} // namespace

QWidget *main_wnd::initPropertyParams()
{
    auto *pParams = new property_params(d->m_pCentralTabWidget, editorContextKey);
    // The stored pointer is what doTabChanged, saveEditorStates and restoreEditorStates work on;
    // they skip an editor whose pointer is null.
    d->m_pPropertyParams = pParams;
    connectPropertyEditor(pParams, this);
    return pParams;
}

QWidget *main_wnd::initRelationshipParams()
{
    auto *pParams = new relationship_params(d->m_pCentralTabWidget, editorContextKey);
    d->m_pRelationshipParams = pParams;
    connectPropertyEditor(pParams, this);
    return pParams;
}

QWidget *main_wnd::initEnumerationParams()
{
    auto *pParams = new enumeration_params(d->m_pCentralTabWidget, editorContextKey);
    d->m_pEnumerationParams = pParams;
    // Only this slot is optional; the connections below expect the window to have theirs.
    connectToWindowSlot(pParams, SIGNAL(onNewEnumeration()), this, SLOT(doNewEnumeration()));
    connect(pParams, SIGNAL(onInsertEnumeration(model::enumeration_ptr)), this,
            SLOT(doInsertEnumeration(model::enumeration_ptr)));
    connect(pParams, SIGNAL(onUpdateEnumeration(model::enumeration_ptr)), this,
            SLOT(doUpdateEnumeration(model::enumeration_ptr)));
    connect(pParams, SIGNAL(onSelectEnumeration(model::enumeration_ptr)), this,
            SLOT(doSelectEnumeration(model::enumeration_ptr)));
    connect(pParams, SIGNAL(onTerminate()), this, SLOT(doGoToMainView()));
    return pParams;
}

// Serves both the central and the parameters tab widget and tells them apart by sender(). If the
// sender is not a tab widget, nothing is asked or remembered, but the grids are still re-fitted.
void main_wnd::doTabChanged(int index)
{
    auto *tabs = qobject_cast<QTabWidget *>(sender());
    // A reference, so that the assignment further down updates the last page of the tab widget
    // that changed and leaves the other one alone.
    int &lastShown = tabs == d->m_pParametersTabWidget ? d->m_iShownParametersTab
                                                    : d->m_iShownCentralTab;
    const bool parameters = tabs == d->m_pParametersTabWidget;
    // Pairs each editor with its page index in the tab widget that changed. A negative index means
    // that the page is not there, and it is skipped. While m_bMovingEditorPages is set, index
    // changes come from moving pages and ask nothing.
    const std::pair<int, editor_changes *> pages[] = {
        {parameters ? d->m_iParamsEntityIndex : d->m_iTabEntityIndex, d->m_pEntityParams},
        {parameters ? d->m_iParamsEnumerationIndex : d->m_iTabEnumerationIndex, d->m_pEnumerationParams},
        {parameters ? d->m_iParamsPropertyIndex : d->m_iTabPropertyIndex, d->m_pPropertyParams},
        {parameters ? d->m_iParamsRelationshipIndex : d->m_iTabRelationshipIndex, d->m_pRelationshipParams}};
    // Leaving an editor page with changes asks; Cancel shows it again.
    for (const auto &[page, editor] : pages)
        if (tabs && !d->m_bMovingEditorPages && page >= 0 && lastShown == page && index != page
            && !confirmLeavingEditor(editor, true)) {
            // Going from page 1 to page 2 with Cancel calls this slot again with index 1.
            // lastShown is still 1, so index equals page and nothing is asked twice. The return
            // keeps the outer call from storing 2.
            tabs->setCurrentIndex(page);
            return;
        }
    // Stored only after no editor objected; the check above needs the old value.
    if (tabs)
        lastShown = index;
    // Created after the question, so that the user answers it with the normal cursor.
    const tools::wait_cursor waitCursor;
    updateZoomToolState();
    // True when the page is current in either tab widget. The tests for >= 0 are needed because
    // currentIndex() is -1 in an empty tab widget and would match a page that is not there.
    const auto shown = [this](int centralIndex, int paramsIndex) {
        return (d->m_pCentralTabWidget && centralIndex >= 0 && d->m_pCentralTabWidget->currentIndex() == centralIndex)
               || (d->m_pParametersTabWidget && paramsIndex >= 0
                   && d->m_pParametersTabWidget->currentIndex() == paramsIndex);
    };
    // Both tab widgets are examined whichever one changed, so an editor showing in the other one
    // is re-fitted as well.
    if (d->m_pEntityParams && shown(d->m_iTabEntityIndex, d->m_iParamsEntityIndex))
        d->m_pEntityParams->resizeAllTableWidget();
    if (d->m_pPropertyParams && shown(d->m_iTabPropertyIndex, d->m_iParamsPropertyIndex))
        d->m_pPropertyParams->resizeAllTableWidget();
    if (d->m_pRelationshipParams && shown(d->m_iTabRelationshipIndex, d->m_iParamsRelationshipIndex))
        d->m_pRelationshipParams->resizeAllTableWidget();
    if (d->m_pEnumerationParams && shown(d->m_iTabEnumerationIndex, d->m_iParamsEnumerationIndex))
        d->m_pEnumerationParams->resizeAllTableWidget();
}

// Each editor is restored on its own: the result is dropped, so an error in one does not keep the
// next from being restored.
void main_wnd::restoreEditorStates()
{
    if (d->m_pEntityParams)
        (void)d->m_pEntityParams->restoreState(); // shows its own error
    if (d->m_pPropertyParams)
        (void)d->m_pPropertyParams->restoreState(); // shows its own error
    if (d->m_pRelationshipParams)
        (void)d->m_pRelationshipParams->restoreState(); // shows its own error
    if (d->m_pEnumerationParams)
        (void)d->m_pEnumerationParams->restoreState(); // shows its own error
}

// Counterpart of restoreEditorStates over the same four editors; an editor added to one belongs in
// the other too.
void main_wnd::saveEditorStates()
{
    if (d->m_pEntityParams)
        (void)d->m_pEntityParams->saveState(); // shows its own error
    if (d->m_pPropertyParams)
        (void)d->m_pPropertyParams->saveState(); // shows its own error
    if (d->m_pRelationshipParams)
        (void)d->m_pRelationshipParams->saveState(); // shows its own error
    if (d->m_pEnumerationParams)
        (void)d->m_pEnumerationParams->saveState(); // shows its own error
}

} // namespace view
