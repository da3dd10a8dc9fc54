#pragma once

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

    // Empties the tables that depend on entities once the project file holds
    // no entity any more (a plug-in deleted the last one).
    static void checkEntityCountToResetProject();
};

} // namespace view
