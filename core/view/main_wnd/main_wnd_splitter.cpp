// Single-pane and split layout: the editor pages live in the central tab
// widget, or in the parameters dock beside the diagram.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"

#include <QDockWidget>
#include <QIcon>
#include <QTabWidget>

#include <algorithm>
#include <functional>

namespace view {

namespace {

// Removes every tab behind `last`, then the tabs at the given indexes, the
// highest first so that the others keep their places.
void removeEditorTabs(QTabWidget *tabs, int last, QList<int> indexes)
{
    while (last >= 0 && tabs->count() > last + 1)
        tabs->removeTab(last + 1);
    std::sort(indexes.begin(), indexes.end(), std::greater<int>());
    for (int index : indexes)
        if (index >= 0 && index < tabs->count())
            tabs->removeTab(index);
}

} // namespace

void main_wnd::switchModeSplitter(bool splitter)
{
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const tools::wait_cursor waitCursor;
    if (splitter == m_bModeSplitter || !m_pCentralTabWidget || !m_pParametersTabWidget)
        return;

    QTabWidget *target = splitter ? m_pParametersTabWidget : m_pCentralTabWidget;
    QTabWidget *source = splitter ? m_pCentralTabWidget : m_pParametersTabWidget;
    int &entityIndex = splitter ? m_iParamsEntityIndex : m_iTabEntityIndex;
    int &propertyIndex = splitter ? m_iParamsPropertyIndex : m_iTabPropertyIndex;
    int &relationshipIndex = splitter ? m_iParamsRelationshipIndex : m_iTabRelationshipIndex;
    int &enumerationIndex = splitter ? m_iParamsEnumerationIndex : m_iTabEnumerationIndex;
    const int sourceEntity = splitter ? m_iTabEntityIndex : m_iParamsEntityIndex;
    const int sourceProperty = splitter ? m_iTabPropertyIndex : m_iParamsPropertyIndex;
    const int sourceRelationship = splitter ? m_iTabRelationshipIndex : m_iParamsRelationshipIndex;
    const int sourceEnumeration = splitter ? m_iTabEnumerationIndex : m_iParamsEnumerationIndex;

    // Adding a page to the other tab widget takes it out of this one.
    entityIndex = target->addTab(m_pEntityPage, QIcon(QStringLiteral(":/images/entity.png")),
                                 tr("Entity"));
    propertyIndex = target->addTab(m_pPropertyPage, QIcon(QStringLiteral(":/images/property.png")),
                                   tr("Property"));
    relationshipIndex = target->addTab(
        m_pRelationshipPage, QIcon(QStringLiteral(":/images/relationship.png")), tr("Relationship"));
    enumerationIndex = target->addTab(
        m_pEnumerationPage, QIcon(QStringLiteral(":/images/enum.png")), tr("Enumeration"));
    addPluginPreviewTabs(target);
    removeEditorTabs(source, sourceEnumeration,
                     {sourceEntity, sourceProperty, sourceRelationship, sourceEnumeration});

    m_bModeSplitter = splitter;
    if (m_pParametersDock)
        m_pParametersDock->setVisible(m_bModeSplitter && m_pProject);
    doTabChanged(0);
}

void main_wnd::doSwitchModeSplitter()
{
    switchModeSplitter(!m_bModeSplitter);
}

void main_wnd::doParametersDockVisibilityChanged(bool bVisible)
{
    if (m_pParametersDock && m_pParametersDock->isHidden() && !bVisible && !m_bClosing)
        switchModeSplitter(false);
}

} // namespace view
