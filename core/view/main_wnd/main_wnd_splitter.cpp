// Single-pane and split layout: the editor pages live in the central tab
// widget, or in the parameters dock beside the diagram.
#include "core/view/main_wnd/main_wnd.h"

#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/main_wnd/main_wnd_private.h"

#include <QDockWidget>
#include <QIcon>
#include <QTabBar>
#include <QTimer>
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

// The editor whose page that is; null for another page.
editor_changes *editorOfPage(const main_wnd_private &d, const QWidget *page)
{
    if (!page)
        return nullptr;
    if (page == d.m_pEntityPage)
        return d.m_pEntityParams;
    if (page == d.m_pPropertyPage)
        return d.m_pPropertyParams;
    if (page == d.m_pRelationshipPage)
        return d.m_pRelationshipParams;
    if (page == d.m_pEnumerationPage)
        return d.m_pEnumerationParams;
    return nullptr;
}

} // namespace

void main_wnd::switchModeSplitter(bool splitter)
{
    static bool bInEvent = false;
    if (bInEvent)
        return;
    const tools::scoped_in_event inEvent(bInEvent, true, -1);
    const tools::wait_cursor waitCursor;
    if (splitter == d->m_bModeSplitter || !d->m_pCentralTabWidget || !d->m_pParametersTabWidget)
        return;

    QTabWidget *target = splitter ? d->m_pParametersTabWidget : d->m_pCentralTabWidget;
    QTabWidget *source = splitter ? d->m_pCentralTabWidget : d->m_pParametersTabWidget;
    int &entityIndex = splitter ? d->m_iParamsEntityIndex : d->m_iTabEntityIndex;
    int &propertyIndex = splitter ? d->m_iParamsPropertyIndex : d->m_iTabPropertyIndex;
    int &relationshipIndex = splitter ? d->m_iParamsRelationshipIndex : d->m_iTabRelationshipIndex;
    int &enumerationIndex = splitter ? d->m_iParamsEnumerationIndex : d->m_iTabEnumerationIndex;
    const int sourceEntity = splitter ? d->m_iTabEntityIndex : d->m_iParamsEntityIndex;
    const int sourceProperty = splitter ? d->m_iTabPropertyIndex : d->m_iParamsPropertyIndex;
    const int sourceRelationship = splitter ? d->m_iTabRelationshipIndex : d->m_iParamsRelationshipIndex;
    const int sourceEnumeration = splitter ? d->m_iTabEnumerationIndex : d->m_iParamsEnumerationIndex;

    // The shown editor page is left: Cancel keeps the window as it was,
    // also the dock that its close button hid.
    if (!confirmLeavingEditor(editorOfPage(*d, source->currentWidget()), true)) {
        if (d->m_pParametersDock)
            d->m_pParametersDock->setVisible(d->m_bModeSplitter && d->m_pProject);
        return;
    }
    const tools::scoped_in_event moving(d->m_bMovingEditorPages, true, -1);

    // Adding a page to the other tab widget takes it out of this one.
    entityIndex = target->addTab(d->m_pEntityPage, QIcon(QStringLiteral(":/images/entity.png")),
                                 tr("Entity"));
    propertyIndex = target->addTab(d->m_pPropertyPage, QIcon(QStringLiteral(":/images/property.png")),
                                   tr("Property"));
    relationshipIndex = target->addTab(
        d->m_pRelationshipPage, QIcon(QStringLiteral(":/images/relationship.png")), tr("Relationship"));
    enumerationIndex = target->addTab(
        d->m_pEnumerationPage, QIcon(QStringLiteral(":/images/enum.png")), tr("Enumeration"));
    addPluginPreviewTabs(target);
    removeEditorTabs(source, sourceEnumeration,
                     {sourceEntity, sourceProperty, sourceRelationship, sourceEnumeration});

    d->m_bModeSplitter = splitter;
    if (d->m_bModeSplitter)
        showParametersDock();
    else if (d->m_pParametersDock)
        d->m_pParametersDock->hide();
    doTabChanged(0);
}

void main_wnd::showParametersDock()
{
    QDockWidget *dock = d->m_pParametersDock;
    QTabWidget *tabs = d->m_pParametersTabWidget;
    if (!dock || !tabs || !d->m_bModeSplitter || !d->m_pProject)
        return;
    dock->show();
    // Widened once the window has laid the shown dock out.
    QTimer::singleShot(0, dock, [this, dock, tabs] {
        int needed = tabs->tabBar()->sizeHint().width();
        for (int i = 0; i < tabs->count(); ++i)
            needed = std::max(needed, tabs->widget(i)->minimumSizeHint().width());
        // The dock's frame and the tab widget's own round the page.
        needed += dock->width() - tabs->contentsRect().width();
        if (dock->isVisible() && dock->width() < needed)
            resizeDocks({dock}, {std::min(needed, width() / 2)}, Qt::Horizontal);
    });
}

void main_wnd::doSwitchModeSplitter()
{
    switchModeSplitter(!d->m_bModeSplitter);
}

void main_wnd::doParametersDockVisibilityChanged(bool bVisible)
{
    if (d->m_pParametersDock && d->m_pParametersDock->isHidden() && !bVisible && !d->m_bClosing)
        switchModeSplitter(false);
}

} // namespace view
