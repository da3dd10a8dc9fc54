// The diagram's commands of the window: the layout asked by a plug-in
// during its run, and the zoom actions' guards.
#include "main_wnd_fixture.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/settings/global_params.h"
#include "core/model/project/entity.h"
#include "core/model/entity_fixtures.h"
#include "core/model/support/persistable.h"
#include "core/model/project/project.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/base_interface.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <connector_router/conn_ref.h>
#include <connector_router/shape_ref.h>

#include <QAction>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using view::main_wnd_test_access;

namespace {

// The same guid finds the plug-in object and its run action, so a property set on the object is
// seen by the run that the action starts.
const QString diagramTestExportGuid = QString::fromLatin1(plugin::guid::spare_1);

// Needs a project in the context, so a window must have loaded one first. The entity is written to
// the file only; a window shows it after the next load. A null target gives an entity without a
// relationship.
model::entity_ptr saveDiagramEntity(const QString &name, const model::entity_ptr &target)
{
    const model::entity_ptr made = entity_test::makeEntity(0, QString(), name);
    made->setProject(context::ctx_project::getProject());
    entity_test::addProperty(made, entity_test::keyProperty(QStringLiteral("id")));
    entity_test::addProperty(made, entity_test::plainProperty(QStringLiteral("label"), 0, 1));
    if (target)
        entity_test::addProperty(made, entity_test::relationProperty(QStringLiteral("link"), target, 0, 2));
    // The switch is static and would affect every later save, so it is on for this one save and
    // set back at once, before the error is looked at.
    model::persistable::setDisableCreateInverseRelation(true);
    const QSqlError error = made->kzSave(model::list_of_property_ptr(), nullptr);
    model::persistable::setDisableCreateInverseRelation(false);
    if (error.isValid())
        qWarning("saving %s: %s", qPrintable(name), qPrintable(error.text()));
    return made;
}

// Tells whether the router's obstacle for a box lies where the box is now, with a margin of 20
// around its position: a box at (100, 50) needs a polygon whose upper left corner is (80, 30), as
// 80 - 100 + 20 is 0.
bool obstacleOnItsBox(const QGraphicsItem *box)
{
    // A box without such data yields a null pointer, which counts as a failure below.
    const auto *shape = box->data(view::item_data::router_obstacle).value<Avoid::ShapeRef *>();
    if (!shape || shape->polygon().size() != 4)
        return false;
    double left = shape->polygon().at(0).x;
    double top = shape->polygon().at(0).y;
    // The smallest x and y are searched for, so the order of the four corners does not matter.
    for (const Avoid::Point &point : shape->polygon().ps) {
        left = qMin(left, point.x);
        top = qMin(top, point.y);
    }
    // The coordinates are floating point, so a tiny difference is allowed.
    return qAbs(left - box->pos().x() + 20) < 1e-6 && qAbs(top - box->pos().y() + 20) < 1e-6;
}

} // namespace

class MainWndDiagramTest : public QObject
{
    Q_OBJECT

private slots:
    void layoutAction();
    void layoutAskedByAPlugin();
    void zoomActionGuards_data();
    void zoomActionGuards();
};

TVL_TEST_CLASS(MainWndDiagramTest);

void MainWndDiagramTest::layoutAction()
{
    main_wnd_test::installation installation;
    const QTemporaryDir dir;
    const QString file = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    // The first load puts the project into the context, which the save of the entity needs; the
    // second load draws that entity.
    window->doLoadProject(file);
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    saveDiagramEntity(QStringLiteral("Alone"), nullptr);
    window->doLoadProject(file);
    QUndoStack *stack = window->getUndoStack();
    // Counted after the last load, so that just the step of the action makes the difference.
    const int steps = stack->count();

    main_wnd_test::findAction(*window, QStringLiteral("&Organize diagram layout"))->trigger();

    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->text(stack->count() - 1), QStringLiteral("organize diagram layout"));
}

void MainWndDiagramTest::layoutAskedByAPlugin()
{
    main_wnd_test::installation installation;
    const QTemporaryDir dir;
    const QString file = main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop"));
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(file);
    // The target is saved first because the relationship of the second entity refers to it.
    const model::entity_ptr target = saveDiagramEntity(QStringLiteral("Target"), nullptr);
    saveDiagramEntity(QStringLiteral("Source"), target);
    window->doLoadProject(file);
    view::scene *diagram = view::main_wnd_internals::of(*window)->m_pScene;
    // With another number of boxes or links the checks below would prove nothing, so the scene is
    // counted first.
    QCOMPARE(diagram->getListOfEntityItems().count(), 2L);
    QCOMPARE(diagram->getListOfRelationshipItems().count(), 1L);
    // The load laid the boxes out already: one box away from its place shows
    // that the plug-in's layout runs.
    diagram->getListOfEntityItems().getByPosition(0)->setPos(2000.0, 2000.0);
    // Read back from the item, not assumed to be (2000, 2000), as this is the value compared after
    // the run.
    const QPointF before = diagram->getListOfEntityItems().getByPosition(0)->pos();

    plugin::base_interface *plugin = main_wnd_test_access::plugin(*window, diagramTestExportGuid);
    QVERIFY(plugin);
    // Asks the plug-in to request a layout during its run; the property is set before the action
    // is triggered.
    plugin->setProperty("tvl_test_organize", true);
    QList<bool> runningAfterLayout;
    // Qt calls slots in the order in which they were connected, so this one comes after those
    // connected when the plug-in was loaded. It notes whether the plug-in still counts as running
    // at that moment.
    const QMetaObject::Connection watch = connect(plugin, &plugin::base_interface::onOrganizeLayout, this,
                                                  [&]() { runningAfterLayout << window->isExecutingPlugin(); });

    main_wnd_test::pluginRunAction(*window, diagramTestExportGuid)->trigger();
    // The lambda refers to locals of this test, so it is cut off as soon as the run is over.
    disconnect(watch);
    // An invalid QVariant removes a dynamic property, so later runs of the plug-in do not ask for
    // a layout.
    plugin->setProperty("tvl_test_organize", QVariant());

    // One entry means that the layout was asked for once, and true that this happened within the
    // run; the flag must be down again afterwards.
    QCOMPARE(runningAfterLayout, QList<bool>{true});
    QVERIFY(!window->isExecutingPlugin());
    QVERIFY(diagram->getListOfEntityItems().getByPosition(0)->pos() != before);
    // Moving a box is not enough: its obstacle has to move with it, or links would be routed
    // around the old place.
    for (const auto &each : diagram->getListOfEntityItems())
        QVERIFY(obstacleOnItsBox(each.second));
    // The route runs between the boxes where they are now.
    const view::relationship_item *link = diagram->getListOfRelationshipItems().getByPosition(0);
    const auto *route = link->data(view::item_data::router_connector).value<Avoid::ConnRef *>();
    // A missing route is caught before it is used, and two points are the least that give it a
    // separate start and end.
    QVERIFY(route && route->displayRoute().ps.size() >= 2);
    const Avoid::Point first = route->displayRoute().ps.front();
    const Avoid::Point last = route->displayRoute().ps.back();
    const QRectF from = link->getItemFrom()->sceneBoundingRect();
    const QRectF to = link->getItemTo()->sceneBoundingRect();
    // The route may run in either direction, so its first point may lie in either box as long as
    // the last lies in the other.
    QVERIFY((from.contains(first.x, first.y) && to.contains(last.x, last.y))
            || (to.contains(first.x, first.y) && from.contains(last.x, last.y)));
}

void MainWndDiagramTest::zoomActionGuards_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("percent");

    // The number is the zoom expected at the end. The view starts at 100 percent, so 100 means
    // that nothing changed.
    QTest::newRow("the 50 % action: 50 %") << "action" << 50;
    QTest::newRow("called without a zoom action: nothing") << "direct" << 100;
    QTest::newRow("while a project loads: nothing") << "loading" << 100;
}

void MainWndDiagramTest::zoomActionGuards()
{
    QFETCH(QString, state);
    QFETCH(int, percent);

    main_wnd_test::installation installation;
    const QTemporaryDir dir;
    const auto window = main_wnd_test::newWindow();
    window->doLoadProject(main_wnd_test::makeProjectFile(dir.path(), QStringLiteral("shop")));
    view::main_view *mainView = view::main_wnd_internals::of(*window)->m_pMainView;
    QVERIFY(mainView);
    // The flag is raised after the real load is done, so the guard meets a complete project and
    // view.
    main_wnd_test_access::setLoadingProject(*window, state == QLatin1String("loading"));
    // Called by name, the slot has no sending action from which it could learn a percentage.
    if (state == QLatin1String("direct"))
        QVERIFY(QMetaObject::invokeMethod(window.get(), "doZoomInOut"));
    else
        main_wnd_test::findAction(*window, QStringLiteral("&Zoom view to 50%"))->trigger();
    // Lowered before the comparison, because a failed QCOMPARE leaves the function at once and the
    // flag would still be up while the window is destroyed.
    main_wnd_test_access::setLoadingProject(*window, false);
    QCOMPARE(mainView->getZoomPercent(), percent);
}

#include "main_wnd_diagram_test.moc"
