#pragma once

#include "core/model/model_fwd.h"

#include <QList>

#include <functional>

class QGraphicsScene;

namespace view {

class project_tree;
class main_view;
class main_view_navigator;
class scene;
class entity_params;
class property_params;
class enumeration_params;
class relationship_params;
class project_welcome;
class zoom_in_out;

// The views that other parts of the program reach through the main window.
// Set while the window is built; each stays null until its view exists, and
// every call on a null one is skipped. Owns none of them.
class main_wnd_private
{
public:
    project_tree *m_pProjectTree = nullptr;
    main_view *m_pMainView = nullptr;
    main_view_navigator *m_pNavigator = nullptr;
    scene *m_pScene = nullptr;
    entity_params *m_pEntityParams = nullptr;
    property_params *m_pPropertyParams = nullptr;
    enumeration_params *m_pEnumerationParams = nullptr;
    relationship_params *m_pRelationshipParams = nullptr;
    project_welcome *m_pProjectWelcome = nullptr;
    zoom_in_out *m_pZoomInOut = nullptr;
    // The diagram scene as the picture writers draw it: m_pScene, set with
    // it; tests give a plain scene.
    QGraphicsScene *m_pGraphicsScene = nullptr;
    // The tab shown last in the central and in the parameters tab widget:
    // the page that a tab change leaves.
    int m_iShownCentralTab = -1;
    int m_iShownParametersTab = -1;
    // Set while a reload follows a change of the file under the editors (an
    // undo or redo, a plug-in): their pages are not asked about.
    bool m_bReloadAfterFileChange = false;

    // Empties the tables that depend on entities once the project file holds
    // no entity any more (a plug-in deleted the last one).
    static void checkEntityCountToResetProject();

    // A plug-in run holds the diagram's and the explorer's model batch: the
    // boxes and nodes of what it inserts are built once, at the end or
    // before a reload it asks for (which saves the views' state). The
    // window's entity updates wait too, one per entity. End first relays
    // them in the order of their last signals, unless `relay` is empty (a
    // reload reads every entity again). Begin does nothing while the batch
    // is held, end nothing while it is not.
    void beginPluginViewBatch();
    void endPluginViewBatch(const std::function<void(const model::entity_ptr &)> &relay);
    bool isPluginViewBatchHeld() const { return m_bPluginViewBatch; }
    // Keeps the entity's update for the batch's end; false when no batch
    // is held or its updates are being relayed.
    bool holdEntityUpdate(const model::entity_ptr &entity);

private:
    bool m_bPluginViewBatch = false;
    bool m_bRelayingEntityUpdates = false;
    QList<model::entity_ptr> m_lstHeldEntityUpdates;
};

} // namespace view
