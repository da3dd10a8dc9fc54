/*
 * Builds a box diagram inside a shown 1200 x 900 view and drives it with synthetic mouse events.
 * The constructor takes the window, scene and prompter out of the diagram member, clears the scene
 * and attaches the view. The add methods make a model object, have the diagram turn it into a box,
 * file entity and enumeration boxes in their namespace frame, and place the box last. Gestures go
 * through the view's viewport, so drag depends on the view being exposed and on titlePoint mapping
 * scene to view coordinates.
 */
#include "diagram_fixture.h"

#include "core/model/project/enumeration.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/scene.h"

#include <QTest>

namespace diagram_test {

// The class declares diagram ahead of window, scene and prompter, so it is already built when they
// are read from it; declaring it after them would break this list.
diagram_session::diagram_session()
    : window(diagram.window.get()), scene(diagram.scene()), prompter(diagram.installation.prompter)
{
    // As a project load does: boxes are filed from z 1000000 on.
    scene->clearCurrentScene();
    graphicsView = std::make_unique<QGraphicsView>(scene);
    graphicsView->resize(1200, 900);
    // A fixed scene rectangle stops the view from following the scene as boxes are added or
    // dragged, so mapped points stay comparable.
    graphicsView->setSceneRect(-100, -100, 1200, 900);
    graphicsView->show();
    QVERIFY(QTest::qWaitForWindowExposed(graphicsView.get()));
}

diagram_session::~diagram_session() = default;

namespace {

template <class Box>
Box *placeDiagramBox(Box *box, const QPointF &position)
{
    box->setPos(position);
    box->updateOldPosition();
    return box;
}

} // namespace

view::entity_item *diagram_session::addEntity(long id, const QString &nameSpace,
                                              const QString &name, const QPointF &position)
{
    view::entity_item *box = diagram.addBox(box_test::makeEntity(id, nameSpace, name));
    scene->associateToNamespaceItem(box, nameSpace, QStringLiteral("ENTITY"));
    return placeDiagramBox(box, position);
}

view::enumeration_item *diagram_session::addEnumeration(long id, const QString &nameSpace,
                                                        const QString &name,
                                                        const QPointF &position)
{
    const model::enumeration_ptr enumeration = box_test::makeEnumeration(id, name, {});
    enumeration->setNamespace(nameSpace);
    view::enumeration_item *box = diagram.addBox(enumeration);
    scene->associateToNamespaceItem(box, nameSpace, QStringLiteral("ENUM"));
    return placeDiagramBox(box, position);
}

view::comment_item *diagram_session::addComment(long id, const QString &title,
                                                const QPointF &position)
{
    // Comments are placed without being filed in a namespace frame.
    return placeDiagramBox(diagram.addBox(box_test::makeComment(id, title, QString(), false)),
                           position);
}

QPoint diagram_session::titlePoint(const view::base_item *box) const
{
    // A box 200 wide gives the item point (100, 8), which is mapped to the scene and then to the
    // view.
    return graphicsView->mapFromScene(box->mapToScene(QPointF(box->rect().width() / 2.0, 8.0)));
}

void diagram_session::drag(const view::base_item *box, const QPoint &offset)
{
    QWidget *viewport = graphicsView->viewport();
    // Taken once before the press, because the box moves during the gesture and its title point
    // with it.
    const QPoint start = titlePoint(box);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport, start + offset / 2);
    QTest::mouseMove(viewport, start + offset);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + offset);
}

context_test::file_probe diagram_session::probe() const
{
    return context_test::file_probe(diagram.projectFile());
}

} // namespace diagram_test
