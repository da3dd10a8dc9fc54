#pragma once

#include "core/model/support/model_fwd.h"

#include <QList>
#include <QSet>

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

    // What the window does with the entities a held batch kept, at its end:
    // the inserted ones first, inside the views' batch (their boxes are built
    // once), then the updated ones in the order of their last signals (none
    // without `update`).
    struct held_entity_relay
    {
        std::function<void(const model::entity_ptr &)> insert;
        std::function<void(const model::entity_ptr &)> update;
    };

    // A plug-in run holds the diagram's and the explorer's model batch, and
    // the window's entity inserts and updates, one per entity. End relays
    // them as held_entity_relay says, unless `relay` is null: a reload
    // reads every entity again, so a run that asks for one costs one load.
    // Begin does nothing while the batch is held, end nothing while it is
    // not.
    void beginPluginViewBatch();
    void endPluginViewBatch(const held_entity_relay *relay);
    bool isPluginViewBatchHeld() const { return m_bPluginViewBatch; }
    // Keep the entity's insert or update for the batch's end; false when no
    // batch is held or its entities are being relayed.
    bool holdEntityInsert(const model::entity_ptr &entity);
    bool holdEntityUpdate(const model::entity_ptr &entity);

private:
    bool m_bPluginViewBatch = false;
    bool m_bRelayingEntityUpdates = false;
    QList<model::entity_ptr> m_lstHeldEntityInserts;
    QList<model::entity_ptr> m_lstHeldEntityUpdates;
    // The ids of the held updates: a run's first update of an entity is
    // appended without a search of the list.
    QSet<long> m_setHeldEntityUpdateIds;
};

} // namespace view
