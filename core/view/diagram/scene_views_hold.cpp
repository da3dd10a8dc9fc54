/*
 * Constructors note each view's state and then change it; destructors put it back, skipping views
 * deleted meanwhile.
 */
#include "core/view/diagram/scene_views_hold.h"

namespace view {

views_without_input::views_without_input(const QList<QGraphicsView *> &views)
{
    // Views already without input are not noted, so an inner scope's end does not give them input
    // while an outer one still holds them.
    for (QGraphicsView *view : views)
        if (view->isInteractive()) {
            m_views.append(view);
            view->setInteractive(false);
        }
}

views_without_input::~views_without_input()
{
    for (const QPointer<QGraphicsView> &view : std::as_const(m_views))
        if (view)
            view->setInteractive(true);
}

views_update_held::views_update_held(const QList<QGraphicsView *> &views)
{
    for (QGraphicsView *view : views) {
        m_views.append({view, view->viewportUpdateMode()});
        view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    }
}

views_update_held::~views_update_held()
{
    for (const auto &[view, mode] : std::as_const(m_views))
        if (view)
            view->setViewportUpdateMode(mode);
}

} // namespace view
