#pragma once

// The box tests' diagram shown in an offscreen view, for the scene and drag
// tests: boxes filed into their namespace frames at a position, and mouse
// gestures sent to the view as a user makes them.

#include "box_fixture.h"
#include "context_fixtures.h"

#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <memory>

namespace view {
class base_item;
}

namespace diagram_test {

class diagram_session
{
public:
    diagram_session();
    ~diagram_session();

    diagram_session(const diagram_session &) = delete;
    diagram_session &operator=(const diagram_session &) = delete;

    // An element of the open project and its box at `position`.
    view::entity_item *addEntity(long id, const QString &nameSpace, const QString &name,
                                 const QPointF &position = QPointF());
    view::enumeration_item *addEnumeration(long id, const QString &nameSpace, const QString &name,
                                           const QPointF &position = QPointF());
    view::comment_item *addComment(long id, const QString &title,
                                   const QPointF &position = QPointF());

    // The view point over the middle of the box's title.
    QPoint titlePoint(const view::base_item *box) const;
    // A left-button drag of the box by `offset` in the view.
    void drag(const view::base_item *box, const QPoint &offset);

    // A connection of its own to the project file.
    context_test::file_probe probe() const;

    box_test::diagram diagram;
    view::main_wnd *window = nullptr;
    view::scene *scene = nullptr;
    tvltest::recording_prompter &prompter;
    std::unique_ptr<QGraphicsView> graphicsView;
};

} // namespace diagram_test
