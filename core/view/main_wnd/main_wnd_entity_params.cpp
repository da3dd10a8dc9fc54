// The entity editor page and the window's answers to its signals.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/entity.h"
#include "core/model/project.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QTabWidget>

namespace view {

QWidget *main_wnd::initEntityParams()
{
    auto *pEntityParams = new entity_params(m_pCentralTabWidget, QStringLiteral("main_window"));
    m_pPrivate->m_pEntityParams = pEntityParams;
    connect(pEntityParams, SIGNAL(onNewEntity()), this, SLOT(doNewEntity()));
    connect(pEntityParams, SIGNAL(onInsertEntity(model::entity_ptr)), this, SLOT(doInsertEntity(model::entity_ptr)));
    connect(pEntityParams, SIGNAL(onUpdateEntity(model::entity_ptr)), this, SLOT(doUpdateEntity(model::entity_ptr)));
    connect(pEntityParams, SIGNAL(onSelectEntity(model::entity_ptr)), this, SLOT(doSelectEntity(model::entity_ptr)));
    connect(pEntityParams, SIGNAL(onTerminate()), this, SLOT(doGoToMainView()));
    return pEntityParams;
}

void main_wnd::doNewEntity()
{
    if (m_bLoadingProject)
        return;
    auto pEntity = std::make_shared<model::entity>();
    m_pSelectedEnumeration.reset();
    m_pSelectedProperty.reset();
    m_pSelectedComment.reset();
    m_pSelectedEntity = pEntity;
    emit onSelectEntity(pEntity);
    QTabWidget *tabs = m_bModeSplitter ? m_pParametersTabWidget : m_pCentralTabWidget;
    if (tabs && m_pEntityPage)
        tabs->setCurrentWidget(m_pEntityPage);
}

void main_wnd::doGoToMainView()
{
    if (m_pCentralTabWidget && m_iTabViewerIndex >= 0)
        m_pCentralTabWidget->setCurrentIndex(m_iTabViewerIndex);
}

} // namespace view
