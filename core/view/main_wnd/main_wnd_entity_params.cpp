// The entity editor page and the window's answers to its signals.
#include "core/view/main_wnd/main_wnd.h"

#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QTabWidget>

namespace view {

QWidget *main_wnd::initEntityParams()
{
    auto *pEntityParams = new entity_params(d->m_pCentralTabWidget, QStringLiteral("main_window"));
    d->m_pEntityParams = pEntityParams;
    // SIGNAL and SLOT connections are matched as text at run time. Renaming a slot or changing a
    // parameter type still compiles, but the connection then fails with no more than a warning on
    // the console.
    connect(pEntityParams, SIGNAL(onNewEntity()), this, SLOT(doNewEntity()));
    connect(pEntityParams, SIGNAL(onInsertEntity(model::entity_ptr)), this, SLOT(doInsertEntity(model::entity_ptr)));
    connect(pEntityParams, SIGNAL(onUpdateEntity(model::entity_ptr)), this, SLOT(doUpdateEntity(model::entity_ptr)));
    connect(pEntityParams, SIGNAL(onSelectEntity(model::entity_ptr)), this, SLOT(doSelectEntity(model::entity_ptr)));
    connect(pEntityParams, SIGNAL(onTerminate()), this, SLOT(doGoToMainView()));
    return pEntityParams;
}

void main_wnd::doGoToMainView()
{
    // A negative index means there is no viewer tab to go to; the call then does nothing.
    if (d->m_pCentralTabWidget && d->m_iTabViewerIndex >= 0)
        d->m_pCentralTabWidget->setCurrentIndex(d->m_iTabViewerIndex);
}

} // namespace view
