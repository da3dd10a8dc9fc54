#pragma once

// The views of the diagram held for a long step that processes events
// meanwhile (a layout, its routing, its undo or redo): one scope takes their
// mouse and key input, the other their repaints. Each gives every view back
// what it had when the scope began, also when the step ends by an exception.

#include <QGraphicsView>
#include <QList>
#include <QPointer>

#include <utility>

namespace view {

// The views take no mouse or key input for the scope; their look stays.
class views_without_input
{
public:
    explicit views_without_input(const QList<QGraphicsView *> &views);
    ~views_without_input();
    views_without_input(const views_without_input &) = delete;
    views_without_input &operator=(const views_without_input &) = delete;

private:
    QList<QPointer<QGraphicsView>> m_views;
};

// The views repaint nothing for the scope. What changed meanwhile is not
// remembered: the step repaints the scene once it ended.
class views_update_held
{
public:
    explicit views_update_held(const QList<QGraphicsView *> &views);
    ~views_update_held();
    views_update_held(const views_update_held &) = delete;
    views_update_held &operator=(const views_update_held &) = delete;

private:
    QList<std::pair<QPointer<QGraphicsView>, QGraphicsView::ViewportUpdateMode>> m_views;
};

} // namespace view
