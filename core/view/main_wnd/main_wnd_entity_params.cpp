// The entity editor page and the window's answers to its signals.
#include "core/view/main_wnd/main_wnd.h"

#include "core/model/entity.h"
#include "core/model/project.h"
#include "core/tools/common_model.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/view/editors/entity_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QTabWidget>

namespace view {

namespace {

// Reads the entity again from the project file; a failure is shown.
bool readEntityFromFile(QWidget *parent, model::entity &entity)
{
    const QSqlError error = entity.kzFetchById(false, nullptr);
    if (!error.isValid())
        return true;
    tools::prompter::current().critical(parent, QStringLiteral("Tavrelo"),
                                        main_wnd::tr("An error occurred loading the entity :")
                                            + QStringLiteral("\n") + error.text());
    return false;
}

} // namespace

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

void main_wnd::doInsertEntity(model::entity_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || !p || p->getId() == 0 || !m_pProject)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    auto pEntity = std::make_shared<model::entity>(p->getId());
    if (!readEntityFromFile(this, *pEntity))
        return;
    pEntity->setProject(m_pProject);
    if (model::list_of_entity_ptr entities = m_pProject->getListOfAllEntities()) {
        entities->removeByKey(pEntity->getId());
        entities->insert(pEntity->getId(), pEntity);
    }
    tools::common_model::getModelAllEntities(true);
    emit onInsertEntity(pEntity);
}

void main_wnd::doUpdateEntity(model::entity_ptr p)
{
    static bool bInEvent = false;
    if (bInEvent || !p || p->getId() == 0 || !m_pProject)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    model::entity_ptr pEntity = m_pProject->getEntityById(p->getId());
    if (!pEntity)
        return;
    if (!readEntityFromFile(this, *pEntity))
        return;
    pEntity->setProject(m_pProject);
    tools::common_model::getModelAllEntities(true);
    emit onUpdateEntity(pEntity);
}

void main_wnd::doGoToMainView()
{
    if (m_pCentralTabWidget && m_iTabViewerIndex >= 0)
        m_pCentralTabWidget->setCurrentIndex(m_iTabViewerIndex);
}

} // namespace view
