// The automatic layout: the input the scene makes from its boxes (grid,
// rectangles, clusters, edges) and the window's command that lays the
// diagram out as one undo step, with the rows, frames and routes following.
#include "diagram_project_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/settings/global_params.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/scene_layout_input.h"
#include "core/view/main_wnd/main_wnd_fixture.h"
#include "support/test_registry.h"

#include <connector_router/shape_ref.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace {

using diagram_project_test::diagram_project;

// Every box of the scene by its element's name (comments by title).
QHash<QString, view::base_item *> boxesByName(const view::scene &diagram)
{
    QHash<QString, view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes.insert(each.second->getEntity()->getName(), each.second);
    for (const auto &each : diagram.getListOfEnumerationItems())
        boxes.insert(each.second->getEnumeration()->getName(), each.second);
    for (const auto &each : diagram.getListOfCommentItems())
        boxes.insert(each.second->getComment()->getTitle(), each.second);
    return boxes;
}

QString placeText(double x, double y)
{
    return QString::number(x, 'g', 12) + QLatin1Char(',') + QString::number(y, 'g', 12);
}

// "name x,y" of every box, sorted.
QStringList boxPlaces(const view::scene &diagram)
{
    QStringList places;
    const QHash<QString, view::base_item *> boxes = boxesByName(diagram);
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        places << it.key() + QLatin1Char(' ') + placeText(it.value()->pos().x(), it.value()->pos().y());
    places.sort();
    return places;
}

// "key x,y" of every stored entity, enumeration and comment row, sorted.
QStringList storedPlaces(const QString &path)
{
    const context_test::file_probe probe(path);
    QStringList rows;
    for (const QString &table : {QStringLiteral("t_view_entity_item"), QStringLiteral("t_view_enumeration_item"),
                                 QStringLiteral("t_view_comment_item")}) {
        const int count = probe.value(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
        for (int i = 0; i < count; ++i) {
            const QString row = QStringLiteral(" FROM %1 ORDER BY key LIMIT 1 OFFSET %2").arg(table).arg(i);
            rows << probe.value(QStringLiteral("SELECT key") + row).toString() + QLatin1Char(' ')
                        + placeText(probe.value(QStringLiteral("SELECT pos_x") + row).toDouble(),
                                    probe.value(QStringLiteral("SELECT pos_y") + row).toDouble());
        }
    }
    rows.sort();
    return rows;
}

// Twelve entities in three namespaces with a few relationships, two
// enumerations and a comment; namespaces a and b have a background.
void fillLayoutProject(diagram_project &fixture)
{
    QList<model::entity_ptr> entities;
    const QStringList spaces{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (int i = 0; i < 12; ++i) {
        entities << fixture.saveEntity(spaces.at(i % 3), QStringLiteral("E%1").arg(i));
        fixture.placeBox(entities.last(), 250 * (i % 4), 300 * (i / 4));
    }
    for (int i = 0; i + 1 < 12; i += 2)
        fixture.saveRelation(entities.at(i), QStringLiteral("to%1").arg(i + 1), entities.at(i + 1), false);
    fixture.saveRelation(entities.at(0), QStringLiteral("toE5"), entities.at(5), false);
    fixture.placeEnumeration(fixture.saveEnumeration(QStringLiteral("a"), QStringLiteral("N1")), 1000, 0);
    fixture.placeEnumeration(fixture.saveEnumeration(QStringLiteral("c"), QStringLiteral("N2")), 1000, 300);
    fixture.placeComment(fixture.saveComment(QStringLiteral("Note")), 1000, 600);
    fixture.setNamespaceBackground(QStringLiteral("a"), QColor(200, 255, 200));
    fixture.setNamespaceBackground(QStringLiteral("b"), QColor(200, 200, 255));
    fixture.load();
}

// The places the library gives the scene's own layout input, plus 40.
QStringList libraryPlaces(view::scene &diagram)
{
    view::scene_layout_input input = diagram.prepareLayout();
    QList<view::base_item *> boxes = input.boxes;
    const vpsc::Rectangles rectangles = input.rectangles;
    cola::ConstrainedFDLayout layout(input.rectangles, input.edges, 10.0, true);
    layout.setClusterHierarchy(input.rootCluster);
    input.handOver();
    topology::ColaTopologyAddon addon;
    layout.setTopology(&addon);
    layout.makeFeasible();
    layout.run(true, true);
    const QHash<QString, view::base_item *> names = boxesByName(diagram);
    QStringList places;
    for (int i = 0; i < boxes.count(); ++i)
        places << names.key(boxes.at(i)) + QLatin1Char(' ')
                      + placeText(rectangles.at(std::size_t(i))->getMinX() + 40,
                                  rectangles.at(std::size_t(i))->getMinY() + 40);
    layout.freeAssociatedObjects();
    places.sort();
    return places;
}

} // namespace

class SceneLayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void columns_data();
    void columns();
    void gridRows();
    void rectanglesAndClusters();
    void edges();
    void command();
    void undoDisabled();
    void nothingToDo_data();
    void nothingToDo();
    void refusedRows();
};

TVL_TEST_CLASS(SceneLayoutTest);

void SceneLayoutTest::columns_data()
{
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("columns");

    QTest::newRow("no box: 2") << 0 << 2;
    QTest::newRow("3 boxes: 2") << 3 << 2;
    QTest::newRow("4 boxes: 3") << 4 << 3;
    QTest::newRow("8 boxes: 3") << 8 << 3;
    QTest::newRow("9 boxes: 4") << 9 << 4;
    QTest::newRow("15 boxes: 4") << 15 << 4;
    QTest::newRow("16 boxes: 5") << 16 << 5;
    QTest::newRow("24 boxes: 5") << 24 << 5;
}

void SceneLayoutTest::columns()
{
    QFETCH(int, boxes);
    QFETCH(int, columns);

    diagram_project fixture;
    for (int i = 0; i < boxes; ++i)
        fixture.saveComment(QStringLiteral("C%1").arg(i));
    fixture.load();
    const view::scene_layout_input input = fixture.scene()->prepareLayout();
    QCOMPARE(input.columns, columns);
    QCOMPARE(int(input.rectangles.size()), boxes);
    // Rows of columns + 1 boxes.
    for (int i = 0; i < boxes; ++i)
        QCOMPARE(input.boxes.at(i)->pos().y() == 0.0, i <= columns);
}

void SceneLayoutTest::gridRows()
{
    diagram_project fixture;
    QList<model::entity_ptr> entities;
    for (int i = 0; i < 10; ++i)
        entities << fixture.saveEntity(QString(), QStringLiteral("E%1").arg(i));
    // The fifth box, last of the first row, is the tallest: it does not
    // count toward its row's height.
    for (int i = 0; i < 4; ++i)
        fixture.saveRelation(entities.at(4), QStringLiteral("r%1").arg(i), entities.at(9), false);
    fixture.saveRelation(entities.at(1), QStringLiteral("r"), entities.at(9), false);
    fixture.load();

    const view::scene_layout_input input = fixture.scene()->prepareLayout();
    QCOMPARE(input.columns, 4);
    const QList<view::base_item *> &boxes = input.boxes;
    QVERIFY(boxes.at(4)->rect().height() > boxes.at(1)->rect().height());
    QVERIFY(boxes.at(1)->rect().height() > boxes.at(0)->rect().height());
    int x = 0;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(boxes.at(i)->pos(), QPointF(x, 0));
        x = int(x + boxes.at(i)->rect().width() + 5);
    }
    const int secondRow = int(boxes.at(1)->rect().height()) + 5;
    x = 0;
    for (int i = 5; i < 10; ++i) {
        QCOMPARE(boxes.at(i)->pos(), QPointF(x, secondRow));
        x = int(x + boxes.at(i)->rect().width() + 5);
    }
}

void SceneLayoutTest::rectanglesAndClusters()
{
    diagram_project fixture;
    fixture.saveEntity(QStringLiteral("a"), QStringLiteral("Entity"));
    fixture.saveEntity(QString(), QStringLiteral("Loose"));
    fixture.saveEnumeration(QStringLiteral("a"), QStringLiteral("Kind"));
    fixture.saveComment(QStringLiteral("Note"));
    fixture.load();

    const view::scene_layout_input input = fixture.scene()->prepareLayout();
    const QHash<QString, view::base_item *> names = boxesByName(*fixture.scene());
    const auto indexOf = [&](const QString &name) { return unsigned(input.boxes.indexOf(names.value(name))); };
    // Comments, then enumerations, then entities.
    QCOMPARE(indexOf(QStringLiteral("Note")), 0u);
    QCOMPARE(indexOf(QStringLiteral("Kind")), 1u);
    QCOMPARE(int(input.rectangles.size()), 4);
    for (int i = 0; i < 4; ++i) {
        const view::base_item *box = input.boxes.at(i);
        const vpsc::Rectangle *rect = input.rectangles.at(std::size_t(i));
        QCOMPARE(rect->getMinX(), box->pos().x() - 40);
        QCOMPARE(rect->getMaxX(), box->pos().x() + box->rect().width() + 40);
        QCOMPARE(rect->getMinY(), box->pos().y() - 40);
        QCOMPARE(rect->getMaxY(), box->pos().y() + box->rect().height() + 40);
        QVERIFY(!rect->allowOverlap());
    }
    QCOMPARE(input.rootCluster->nodes(), std::vector<unsigned>{indexOf(QStringLiteral("Note"))});
    QCOMPARE(int(input.rootCluster->clusters().size()), 2);
    QCOMPARE(input.namespaceClusters.size(), 2);
    std::vector<unsigned> inA = input.namespaceClusters.value(QStringLiteral("a"))->nodes();
    std::sort(inA.begin(), inA.end());
    QCOMPARE(inA, (std::vector<unsigned>{indexOf(QStringLiteral("Kind")), indexOf(QStringLiteral("Entity"))}));
    QCOMPARE(input.namespaceClusters.value(QString())->nodes(),
             std::vector<unsigned>{indexOf(QStringLiteral("Loose"))});
}

void SceneLayoutTest::edges()
{
    diagram_project fixture;
    const model::entity_ptr a = fixture.saveEntity(QString(), QStringLiteral("A"));
    const model::entity_ptr b = fixture.saveEntity(QString(), QStringLiteral("B"));
    fixture.saveRelation(a, QStringLiteral("self"), a, false);
    fixture.saveRelation(a, QStringLiteral("first"), b, false);
    fixture.saveRelation(a, QStringLiteral("second"), b, false);
    fixture.load();

    const view::scene_layout_input input = fixture.scene()->prepareLayout();
    const unsigned ia = unsigned(input.boxes.indexOf(fixture.entityBox(QStringLiteral("A"))));
    const unsigned ib = unsigned(input.boxes.indexOf(fixture.entityBox(QStringLiteral("B"))));
    std::vector<cola::Edge> found = input.edges;
    std::sort(found.begin(), found.end());
    std::vector<cola::Edge> expected{{ia, ia}, {ia, ib}, {ia, ib}};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);
}

void SceneLayoutTest::command()
{
    diagram_project fixture;
    context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    fillLayoutProject(fixture);
    const QStringList expected = libraryPlaces(*fixture.scene());
    // The library's run moved the boxes: the load puts them back.
    fixture.load();
    const QStringList placesBefore = boxPlaces(*fixture.scene());
    const QStringList rowsBefore = storedPlaces(fixture.path());
    QUndoStack *stack = fixture.window->getUndoStack();
    const int steps = stack->count();
    const QPointer<view::base_item> box = fixture.entityBox(QStringLiteral("E0"));
    QSignalSpy reloads(fixture.window.get(), &view::main_wnd::onLoadProject);

    fixture.window->doOrganizeLayout();

    QCOMPARE(boxPlaces(*fixture.scene()), expected);
    const QList<view::base_item *> boxes = boxesByName(*fixture.scene()).values();
    for (int i = 0; i < boxes.count(); ++i) {
        QVERIFY(diagram_project_test::obstacleOnBox(boxes.at(i)));
        for (int j = i + 1; j < boxes.count(); ++j)
            QVERIFY(!boxes.at(i)->sceneBoundingRect().intersects(boxes.at(j)->sceneBoundingRect()));
    }
    for (const auto &frame : fixture.scene()->getListOfNamespaceItems()) {
        if (!frame.second->isVisible())
            continue;
        for (const auto &member : frame.second->getListOfItems())
            QVERIFY(frame.second->sceneBoundingRect().contains(member.second->sceneBoundingRect()));
    }
    QVERIFY(fixture.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("a"))->isVisible());
    const QStringList rowsAfter = storedPlaces(fixture.path());
    QCOMPARE(rowsAfter.count(), 15);
    QVERIFY(rowsAfter != rowsBefore);
    for (const QString &place : boxPlaces(*fixture.scene())) {
        const QString name = place.section(QLatin1Char(' '), 0, 0);
        const QString key = boxesByName(*fixture.scene()).value(name)->getKey();
        QVERIFY2(rowsAfter.contains(key + QLatin1Char(' ') + place.section(QLatin1Char(' '), 1)),
                 qPrintable(place));
    }
    QCOMPARE(stack->count(), steps + 1);
    QCOMPARE(stack->text(stack->count() - 1), QStringLiteral("organize diagram layout"));

    stack->undo();
    QCOMPARE(storedPlaces(fixture.path()), rowsBefore);
    QCOMPARE(boxPlaces(*fixture.scene()), placesBefore);
    stack->redo();
    QCOMPARE(storedPlaces(fixture.path()), rowsAfter);
    QCOMPARE(boxPlaces(*fixture.scene()), expected);
    // The same boxes moved back and forth: no reload of the project.
    QCOMPARE(reloads.count(), 0);
    QVERIFY(box && box->scene() == fixture.scene());
}

void SceneLayoutTest::undoDisabled()
{
    diagram_project fixture;
    fillLayoutProject(fixture);
    context::ctx_global::getGlobalParams()->setDisableUndoRedo(true);
    const QStringList expected = libraryPlaces(*fixture.scene());
    QUndoStack *stack = fixture.window->getUndoStack();
    const int steps = stack->count();

    fixture.window->doOrganizeLayout();

    QCOMPARE(stack->count(), steps);
    QCOMPARE(boxPlaces(*fixture.scene()), expected);
    const QString key = fixture.entityBox(QStringLiteral("E0"))->getKey();
    const QPointF place = fixture.entityBox(QStringLiteral("E0"))->pos();
    QVERIFY(storedPlaces(fixture.path()).contains(key + QLatin1Char(' ') + placeText(place.x(), place.y())));
    context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
}

void SceneLayoutTest::nothingToDo_data()
{
    QTest::addColumn<QString>("state");
    QTest::newRow("no project") << "no project";
    QTest::newRow("a project loading") << "loading";
}

void SceneLayoutTest::nothingToDo()
{
    QFETCH(QString, state);

    diagram_project fixture;
    context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("A")), 300, 300);
    fixture.load();
    const int steps = fixture.window->getUndoStack()->count();
    if (state == QLatin1String("loading"))
        view::main_wnd_test_access::setLoadingProject(*fixture.window, true);
    else
        view::main_wnd_test_access::setProject(*fixture.window, nullptr);

    fixture.window->doOrganizeLayout();

    view::main_wnd_test_access::setLoadingProject(*fixture.window, false);
    QCOMPARE(fixture.entityBox(QStringLiteral("A"))->pos(), QPointF(300, 300));
    QCOMPARE(fixture.window->getUndoStack()->count(), steps);
}

void SceneLayoutTest::refusedRows()
{
    diagram_project fixture;
    fillLayoutProject(fixture);
    const QStringList rowsBefore = storedPlaces(fixture.path());
    const QStringList expected = libraryPlaces(*fixture.scene());
    {
        const context_test::file_probe probe(fixture.path());
        for (const QString &write : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")})
            QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON t_view_entity_item "
                                              "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                                   .arg(write)));
    }

    fixture.window->doOrganizeLayout();

    const QStringList errors = fixture.installation.prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("An error occurred saving the item state :\n")),
             qPrintable(errors.first()));
    QCOMPARE(storedPlaces(fixture.path()), rowsBefore);
    QCOMPARE(boxPlaces(*fixture.scene()), expected);
}

#include "scene_layout_test.moc"
