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
    if (window->metaObject()->indexOfSlot(QMetaObject::normalizedSignature(slot + 1)) >= 0)
        QObject::connect(sender, signal, window, slot);
}

// The signals that the property and relationship editors share.
void connectPropertyEditor(QWidget *pEditor, main_wnd *window)
{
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
    auto *pParams = new property_params(m_pCentralTabWidget, editorContextKey);
    m_pPrivate->m_pPropertyParams = pParams;
    connectPropertyEditor(pParams, this);
    return pParams;
}

QWidget *main_wnd::initRelationshipParams()
{
    auto *pParams = new relationship_params(m_pCentralTabWidget, editorContextKey);
    m_pPrivate->m_pRelationshipParams = pParams;
    connectPropertyEditor(pParams, this);
    return pParams;
}

QWidget *main_wnd::initEnumerationParams()
{
    auto *pParams = new enumeration_params(m_pCentralTabWidget, editorContextKey);
    m_pPrivate->m_pEnumerationParams = pParams;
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

void main_wnd::doTabChanged(int index)
{
    auto *tabs = qobject_cast<QTabWidget *>(sender());
    int &lastShown = tabs == m_pParametersTabWidget ? m_pPrivate->m_iShownParametersTab
                                                    : m_pPrivate->m_iShownCentralTab;
    const bool parameters = tabs == m_pParametersTabWidget;
    const std::pair<int, editor_changes *> pages[] = {
        {parameters ? m_iParamsEntityIndex : m_iTabEntityIndex, m_pPrivate->m_pEntityParams},
        {parameters ? m_iParamsEnumerationIndex : m_iTabEnumerationIndex, m_pPrivate->m_pEnumerationParams},
        {parameters ? m_iParamsPropertyIndex : m_iTabPropertyIndex, m_pPrivate->m_pPropertyParams},
        {parameters ? m_iParamsRelationshipIndex : m_iTabRelationshipIndex, m_pPrivate->m_pRelationshipParams}};
    // Leaving an editor page with changes asks; Cancel shows it again.
    for (const auto &[page, editor] : pages)
        if (tabs && page >= 0 && lastShown == page && index != page && !confirmLeavingEditor(editor, true)) {
            tabs->setCurrentIndex(page);
            return;
        }
    if (tabs)
        lastShown = index;
    const tools::wait_cursor waitCursor;
    updateZoomToolState();
    const auto shown = [this](int centralIndex, int paramsIndex) {
        return (m_pCentralTabWidget && centralIndex >= 0 && m_pCentralTabWidget->currentIndex() == centralIndex)
               || (m_pParametersTabWidget && paramsIndex >= 0
                   && m_pParametersTabWidget->currentIndex() == paramsIndex);
    };
    if (m_pPrivate->m_pEntityParams && shown(m_iTabEntityIndex, m_iParamsEntityIndex))
        m_pPrivate->m_pEntityParams->resizeAllTableWidget();
    if (m_pPrivate->m_pPropertyParams && shown(m_iTabPropertyIndex, m_iParamsPropertyIndex))
        m_pPrivate->m_pPropertyParams->resizeAllTableWidget();
    if (m_pPrivate->m_pRelationshipParams && shown(m_iTabRelationshipIndex, m_iParamsRelationshipIndex))
        m_pPrivate->m_pRelationshipParams->resizeAllTableWidget();
    if (m_pPrivate->m_pEnumerationParams && shown(m_iTabEnumerationIndex, m_iParamsEnumerationIndex))
        m_pPrivate->m_pEnumerationParams->resizeAllTableWidget();
}

void main_wnd::restoreEditorStates()
{
    if (m_pPrivate->m_pEntityParams)
        (void)m_pPrivate->m_pEntityParams->restoreState(); // shows its own error
    if (m_pPrivate->m_pPropertyParams)
        (void)m_pPrivate->m_pPropertyParams->restoreState(); // shows its own error
    if (m_pPrivate->m_pRelationshipParams)
        (void)m_pPrivate->m_pRelationshipParams->restoreState(); // shows its own error
    if (m_pPrivate->m_pEnumerationParams)
        (void)m_pPrivate->m_pEnumerationParams->restoreState(); // shows its own error
}

void main_wnd::saveEditorStates()
{
    if (m_pPrivate->m_pEntityParams)
        (void)m_pPrivate->m_pEntityParams->saveState(); // shows its own error
    if (m_pPrivate->m_pPropertyParams)
        (void)m_pPrivate->m_pPropertyParams->saveState(); // shows its own error
    if (m_pPrivate->m_pRelationshipParams)
        (void)m_pPrivate->m_pRelationshipParams->saveState(); // shows its own error
    if (m_pPrivate->m_pEnumerationParams)
        (void)m_pPrivate->m_pEnumerationParams->saveState(); // shows its own error
}

} // namespace view
