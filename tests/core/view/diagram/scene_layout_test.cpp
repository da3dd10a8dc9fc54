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
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/scene_layout_input.h"
#include "core/view/main_wnd/main_wnd_fixture.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>
#include <connector_router/shape_ref.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QApplication>
#include <QGraphicsView>
#include <QUndoStack>

#include <algorithm>
#include <new>

namespace {

using diagram_project_test::diagram_project;
using diagram_project_test::routeFault;

// Every box of the scene by its element's name (comments by title).
QHash<QString, view::base_item *> boxesByName(const view::scene &diagram)
{
    // The name alone is the key, and QHash::insert replaces an earlier value, so two elements with
    // the same name would leave one box, even if they lie in different namespaces or are of
    // different kinds. Projects compared through this map need names that are unique across
    // entities, enumerations and comment titles.
    QHash<QString, view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes.insert(each.second->getEntity()->getName(), each.second);
    for (const auto &each : diagram.getListOfEnumerationItems())
        boxes.insert(each.second->getEnumeration()->getName(), each.second);
    for (const auto &each : diagram.getListOfCommentItems())
        boxes.insert(each.second->getComment()->getTitle(), each.second);
    return boxes;
}

// Both sides of the place comparisons pass through this text form. Twelve significant digits drop
// the rounding noise that adding 40 to a rectangle edge or reading a stored number back can leave,
// so equal places give equal text: 250.0 and 300.0 become "250,300".
QString placeText(double x, double y)
{
    return QString::number(x, 'g', 12) + QLatin1Char(',') + QString::number(y, 'g', 12);
}

// "name x,y" of every box, sorted.
QStringList boxPlaces(const view::scene &diagram)
{
    // QHash gives its entries in no fixed order, so the list is sorted before it is returned;
    // otherwise two lists of the same places could differ.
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
        // The probe returns one value per query, so the table is read row by row: the count first,
        // then key, pos_x and pos_y of the row at offset i. ORDER BY key is what makes the three
        // queries for one i speak of the same row.
        const int count = probe.value(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
        for (int i = 0; i < count; ++i) {
            const QString row = QStringLiteral(" FROM %1 ORDER BY key LIMIT 1 OFFSET %2").arg(table).arg(i);
            rows << probe.value(QStringLiteral("SELECT key") + row).toString() + QLatin1Char(' ')
                        + placeText(probe.value(QStringLiteral("SELECT pos_x") + row).toDouble(),
                                    probe.value(QStringLiteral("SELECT pos_y") + row).toDouble());
        }
    }
    // Each table came out in key order on its own; this sort makes one order across the three.
    rows.sort();
    return rows;
}

// Twelve entities in three namespaces with a few relationships, two
// enumerations and a comment; namespaces a and b have a background.
void fillLayoutProject(diagram_project &fixture)
{
    // Entity i goes to namespace i % 3 and to column i % 4, row i / 4 of a grid with steps of 250
    // and 300. E5, for example, belongs to c and lies at 250,300. Neighbours on the grid are thus
    // in different namespaces, and the layout has to regroup them.
    QList<model::entity_ptr> entities;
    const QStringList spaces{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    for (int i = 0; i < 12; ++i) {
        entities << fixture.saveEntity(spaces.at(i % 3), QStringLiteral("E%1").arg(i));
        fixture.placeBox(entities.last(), 250 * (i % 4), 300 * (i / 4));
    }
    // Six relationships, E0 to E1 up to E10 to E11. Numbers that follow each other differ in i %
    // 3, so each of these connects two namespaces. The one from E0 to E5 below gives E0 a second
    // connector.
    for (int i = 0; i + 1 < 12; i += 2)
        fixture.saveRelation(entities.at(i), QStringLiteral("to%1").arg(i + 1), entities.at(i + 1), false);
    fixture.saveRelation(entities.at(0), QStringLiteral("toE5"), entities.at(5), false);
    // The last entity column starts at 750, so x = 1000 puts the enumerations and the comment in a
    // column of their own to the right.
    fixture.placeEnumeration(fixture.saveEnumeration(QStringLiteral("a"), QStringLiteral("N1")), 1000, 0);
    fixture.placeEnumeration(fixture.saveEnumeration(QStringLiteral("c"), QStringLiteral("N2")), 1000, 300);
    fixture.placeComment(fixture.saveComment(QStringLiteral("Note")), 1000, 600);
    // Namespace c stays without a background. Tests that look at namespace frames therefore have
    // to check visibility before they expect a frame to enclose its members.
    fixture.setNamespaceBackground(QStringLiteral("a"), QColor(200, 255, 200));
    fixture.setNamespaceBackground(QStringLiteral("b"), QColor(200, 200, 255));
    fixture.load();
}

// The places the library gives the scene's own layout input, plus 40.
QStringList libraryPlaces(view::scene &diagram)
{
    // prepareLayout is not a mere query: it sets the boxes out on its starting grid. A caller that
    // still needs the loaded places has to load the project again afterwards.
    view::scene_layout_input input = diagram.prepareLayout();
    QList<view::base_item *> boxes = input.boxes;
    // The copied vector holds the same rectangle pointers that the layout works on, so the results
    // can be read through it after the run. The list of boxes is copied too, because index i links
    // a box to its rectangle.
    const vpsc::Rectangles rectangles = input.rectangles;
    cola::ConstrainedFDLayout layout(input.rectangles, input.edges, 10.0, true);
    // The bare pointer to the root cluster is taken before handOver is called on the input. The
    // objects are released at the end by freeAssociatedObjects, not here.
    layout.setClusterHierarchy(input.rootCluster.get());
    input.handOver();
    topology::ColaTopologyAddon addon;
    layout.setTopology(&addon);
    // makeFeasible first moves the rectangles to places that meet the constraints; run then
    // improves the layout from there, along both x and y.
    layout.makeFeasible();
    layout.run(true, true);
    const QHash<QString, view::base_item *> names = boxesByName(diagram);
    QStringList places;
    // Each rectangle is 40 larger than its box on every side, so the box corner is the rectangle's
    // minimum plus 40: a minimum of 60,110 means a box at 100,150.
    for (int i = 0; i < boxes.count(); ++i)
        places << names.key(boxes.at(i)) + QLatin1Char(' ')
                      + placeText(rectangles.at(std::size_t(i))->getMinX() + 40,
                                  rectangles.at(std::size_t(i))->getMinY() + 40);
    // This frees the rectangles, so the places have to be read before it.
    layout.freeAssociatedObjects();
    places.sort();
    return places;
}

Avoid::ConnRef *routeOf(const view::relationship_item *connector)
{
    // The router's connector is kept as a pointer in the item's data. QVariant::value gives null
    // when no such pointer is stored, and the callers here dereference the result at once, so the
    // connector item must already be known to the router.
    return connector->data(view::item_data::router_connector).value<Avoid::ConnRef *>();
}

// "from-to: x,y x,y ..." of every connector's route, sorted.
QStringList routes(const view::scene &diagram)
{
    // The text starts with the two parts of the map key, not with a pointer, so that routes taken
    // before and after a reload of the project can be compared.
    QStringList all;
    for (const auto &each : diagram.getListOfRelationshipItems()) {
        QString text = each.first.first + QLatin1Char('-') + each.first.second + QLatin1Char(':');
        for (const Avoid::Point &point : routeOf(each.second)->displayRoute().ps)
            text += QLatin1Char(' ') + placeText(point.x, point.y);
        all << text;
    }
    all.sort();
    return all;
}

// The layout project loaded and taken to just before `step`: the layout
// ("organize"), its undo ("undo") or its redo ("redo"); the places the step
// gives the boxes.
QStringList prepareStep(diagram_project &fixture, const QString &step)
{
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    // The layout must leave an undo step for the "undo" and "redo" cases, which is why undo is
    // switched on before the project is filled. The setting is global and may hold another value
    // from an earlier test.
    fillLayoutProject(fixture);
    const QStringList loaded = boxPlaces(*fixture.scene());
    if (step == QLatin1String("organize")) {
        // The expected places are computed on the real scene, which disturbs it; the reload that
        // follows restores the starting state before the step under test runs.
        const QStringList expected = libraryPlaces(*fixture.scene());
        // The library's run moved the boxes: the load puts them back.
        fixture.load();
        return expected;
    }
    // For "undo" the state is ready once the layout has run, and the loaded places are the result
    // to expect. For "redo" the layout's places are noted and the layout is undone, so that
    // exactly this step waits on the stack.
    fixture.window->doOrganizeLayout();
    if (step == QLatin1String("undo"))
        return loaded;
    const QStringList laidOut = boxPlaces(*fixture.scene());
    fixture.window->getUndoStack()->undo();
    return laidOut;
}

// Runs only the step that prepareStep made ready, so a test can install its watchers between the
// two calls. Each text other than "organize" and "undo" counts as a redo.
void runStep(diagram_project &fixture, const QString &step)
{
    if (step == QLatin1String("organize"))
        fixture.window->doOrganizeLayout();
    else if (step == QLatin1String("undo"))
        fixture.window->getUndoStack()->undo();
    else
        fixture.window->getUndoStack()->redo();
}

// The rows are shared by the tests that must hold for the layout in each direction. The column is
// a QString although the values are plain literals; QTest converts them.
void addStepRows()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("the layout") << "organize";
    QTest::newRow("its undo") << "undo";
    QTest::newRow("its redo") << "redo";
}

// Whether the scene gives `box` for `point` (its rows and headers count).
bool foundAt(const view::scene &diagram, const QPointF &point, const view::base_item *box)
{
    // The scene reports the innermost items at a point as well, so a hit on a child of the box is
    // accepted through its topLevelItem.
    for (const QGraphicsItem *item : diagram.items(point))
        if (item == box || item->topLevelItem() == box)
            return true;
    return false;
}

// A connector callback that fails as an out-of-memory would.
void failingCallback(void *)
{
    // The type matters: the tests that install this callback check that precisely std::bad_alloc
    // comes out, not just some exception.
    throw std::bad_alloc();
}

} // namespace

// Each test builds its own project and window through diagram_project, but the undo setting lives
// in the global parameters and outlasts a test. Tests that depend on undo steps therefore switch
// it on themselves, and undoDisabled switches it back on at its end. A _data method supplies the
// rows for the test of the same name.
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
    void routedAsAtOnce();
    void undoRestoresRoutes();
    void inputHeldWhileRouting();
    void viewsHeldWhileOrganizing_data();
    void viewsHeldWhileOrganizing();
    void boxesFoundWhereTheyLie_data();
    void boxesFoundWhereTheyLie();
    void failedRoutingLeavesViewsUsable();
    void otherRouterFaultsPassThrough();
    void organizeEndsWithTheDiagramInView();
};

TVL_TEST_CLASS(SceneLayoutTest);

void SceneLayoutTest::columns_data()
{
    QTest::addColumn<int>("boxes");
    QTest::addColumn<int>("columns");

    // The rows fit the whole part of the square root of the number of boxes, plus one, and never
    // less than 2. The value changes at the squares: 8 boxes give 2 + 1 = 3 and 9 give 3 + 1 = 4.
    // With no box the formula alone would give 1, so the minimum applies.
    QTest::newRow("no box: 2") << 0 << 2;
    QTest::newRow("3 boxes: 2") << 3 << 2;
    QTest::newRow("4 boxes: 3") << 4 << 3;
    QTest::newRow("8 boxes: 3") << 8 << 3;
    QTest::newRow("9 boxes: 4") << 9 << 4;
    QTest::newRow("15 boxes: 4") << 15 << 4;
    QTest::newRow("16 boxes: 5") << 16 << 5;
    QTest::newRow("24 boxes: 5") << 24 << 5;
}

// The input's column number is the index of the last box in a row, so a row holds one box more.
// With 9 boxes and 4 columns, boxes 0 to 4 must have y = 0 and boxes 5 to 8 must not; with 4 boxes
// and 3 columns all four share the first row.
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
    // Ten boxes give 4 columns and so two full rows of five, indexes 0 to 4 and 5 to 9.
    QList<model::entity_ptr> entities;
    for (int i = 0; i < 10; ++i)
        entities << fixture.saveEntity(QString(), QStringLiteral("E%1").arg(i));
    // The fifth box, last of the first row, is the tallest: it does not
    // count toward its row's height.
    for (int i = 0; i < 4; ++i)
        fixture.saveRelation(entities.at(4), QStringLiteral("r%1").arg(i), entities.at(9), false);
    // One relationship makes E1 taller than E0 but lower than E4, so the first row has three
    // different heights and the expected start of the second row can come from only one of them.
    fixture.saveRelation(entities.at(1), QStringLiteral("r"), entities.at(9), false);
    fixture.load();

    const view::scene_layout_input input = fixture.scene()->prepareLayout();
    QCOMPARE(input.columns, 4);
    const QList<view::base_item *> &boxes = input.boxes;
    // These two checks secure the premise of the test. If the boxes had equal heights, the second
    // row would start at the same y whichever box set it.
    QVERIFY(boxes.at(4)->rect().height() > boxes.at(1)->rect().height());
    QVERIFY(boxes.at(1)->rect().height() > boxes.at(0)->rect().height());
    int x = 0;
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(boxes.at(i)->pos(), QPointF(x, 0));
        // The running x is cut to a whole number after each box, not once at the end of the row.
        // Widths of 100.5 would give 0, 105 and 210, not 0, 105.5 and 211. The same arithmetic is
        // needed here for the exact comparison to hold.
        x = int(x + boxes.at(i)->rect().width() + 5);
    }
    // Box 1 is the tallest of the first four and sets the row's height; its height is cut to a
    // whole number before the gap of 5 is added. Box 4 is taller and may reach below this line.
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
    // The clusters name their members by index into boxes, as unsigned numbers, hence the cast. A
    // name that is not found would turn -1 into a huge index and fail the comparisons below.
    const auto indexOf = [&](const QString &name) { return unsigned(input.boxes.indexOf(names.value(name))); };
    // Comments, then enumerations, then entities.
    QCOMPARE(indexOf(QStringLiteral("Note")), 0u);
    QCOMPARE(indexOf(QStringLiteral("Kind")), 1u);
    QCOMPARE(int(input.rectangles.size()), 4);
    for (int i = 0; i < 4; ++i) {
        const view::base_item *box = input.boxes.at(i);
        const vpsc::Rectangle *rect = input.rectangles.at(std::size_t(i));
        // The margin of 40 lies on all four sides, so a rectangle is 80 wider and 80 higher than
        // its box. Two rectangles that just touch leave 80 between their boxes.
        QCOMPARE(rect->getMinX(), box->pos().x() - 40);
        QCOMPARE(rect->getMaxX(), box->pos().x() + box->rect().width() + 40);
        QCOMPARE(rect->getMinY(), box->pos().y() - 40);
        QCOMPARE(rect->getMaxY(), box->pos().y() + box->rect().height() + 40);
        QVERIFY(!rect->allowOverlap());
    }
    // A comment has no namespace and is a direct member of the root. The two child clusters belong
    // to the two namespace names used above, and the map gives access to them by name.
    QCOMPARE(input.rootCluster->nodes(), std::vector<unsigned>{indexOf(QStringLiteral("Note"))});
    QCOMPARE(int(input.rootCluster->clusters().size()), 2);
    QCOMPARE(input.namespaceClusters.size(), 2);
    // The order of the members within a cluster is not part of what is checked, so a copy is
    // sorted. The expected list is already ascending, because enumerations come before entities in
    // the input.
    std::vector<unsigned> inA = input.namespaceClusters.value(QStringLiteral("a"))->nodes();
    std::sort(inA.begin(), inA.end());
    QCOMPARE(inA, (std::vector<unsigned>{indexOf(QStringLiteral("Kind")), indexOf(QStringLiteral("Entity"))}));
    // The entity saved with QString() as its namespace is not put straight into the root: it has a
    // cluster of its own under that key.
    QCOMPARE(input.namespaceClusters.value(QString())->nodes(),
             std::vector<unsigned>{indexOf(QStringLiteral("Loose"))});
}

// Relationships become edges one to one. A relationship of an entity with itself is kept as an
// edge with equal ends, and two relationships between the same pair stay two edges.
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
    // Both lists are sorted because neither the order of the edges nor which of the two indexes is
    // smaller is fixed. The direction within an edge still counts: it runs from the owner of the
    // relationship to its target.
    std::vector<cola::Edge> found = input.edges;
    std::sort(found.begin(), found.end());
    std::vector<cola::Edge> expected{{ia, ia}, {ia, ib}, {ia, ib}};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(found, expected);
}

void SceneLayoutTest::command()
{
    diagram_project fixture;
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    fillLayoutProject(fixture);
    const QStringList expected = libraryPlaces(*fixture.scene());
    // The library's run moved the boxes: the load puts them back.
    fixture.load();
    // Taken after the reload, since the places seen just after libraryPlaces would be those of the
    // starting grid and not the ones undo has to bring back.
    const QStringList placesBefore = boxPlaces(*fixture.scene());
    const QStringList rowsBefore = storedPlaces(fixture.path());
    QUndoStack *stack = fixture.window->getUndoStack();
    // Filling the project may have left steps on the stack, so later checks count from this number
    // and not from zero.
    const int steps = stack->count();
    // QPointer turns null when its object is deleted. Together with the reload spy it shows at the
    // end that undo and redo moved the existing boxes and did not replace them.
    const QPointer<view::base_item> box = fixture.entityBox(QStringLiteral("E0"));
    QSignalSpy reloads(fixture.window.get(), &view::main_wnd::onLoadProject);

    fixture.window->doOrganizeLayout();

    QCOMPARE(boxPlaces(*fixture.scene()), expected);
    const QList<view::base_item *> boxes = boxesByName(*fixture.scene()).values();
    for (int i = 0; i < boxes.count(); ++i) {
        QVERIFY(diagram_project_test::obstacleOnBox(boxes.at(i)));
        // Starting at i + 1 compares each pair of boxes once and never a box with itself.
        for (int j = i + 1; j < boxes.count(); ++j)
            QVERIFY(!boxes.at(i)->sceneBoundingRect().intersects(boxes.at(j)->sceneBoundingRect()));
    }
    for (const auto &frame : fixture.scene()->getListOfNamespaceItems()) {
        // The frame of a namespace without a background stays hidden and need not enclose its
        // members. The check on namespace a after the loop makes sure that at least one frame was
        // really examined.
        if (!frame.second->isVisible())
            continue;
        for (const auto &member : frame.second->getListOfItems())
            QVERIFY(frame.second->sceneBoundingRect().contains(member.second->sceneBoundingRect()));
    }
    QVERIFY(fixture.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("a"))->isVisible());
    const QStringList rowsAfter = storedPlaces(fixture.path());
    // Twelve entities, two enumerations and one comment make 15 rows.
    QCOMPARE(rowsAfter.count(), 15);
    QVERIFY(rowsAfter != rowsBefore);
    for (const QString &place : boxPlaces(*fixture.scene())) {
        // The scene is listed by name and the rows by key, so the name is swapped for the key
        // before the lookup: "E5 250,300" is split at its first space into "E5" and "250,300".
        // This works because the names used here contain no space.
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
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(true);
    // No reload follows this call. The test counts on the layout giving the same result wherever
    // the boxes lie when it starts, as the grid is built anew each time.
    const QStringList expected = libraryPlaces(*fixture.scene());
    QUndoStack *stack = fixture.window->getUndoStack();
    const int steps = stack->count();

    fixture.window->doOrganizeLayout();

    // Without undo the stack stays as it was, but the layout itself must still take effect, both
    // in the scene and in the stored rows. The row of E0 stands for the others here.
    QCOMPARE(stack->count(), steps);
    QCOMPARE(boxPlaces(*fixture.scene()), expected);
    const QString key = fixture.entityBox(QStringLiteral("E0"))->getKey();
    const QPointF place = fixture.entityBox(QStringLiteral("E0"))->pos();
    QVERIFY(storedPlaces(fixture.path()).contains(key + QLatin1Char(' ') + placeText(place.x(), place.y())));
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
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
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    // The place 300,300 is deliberately not where a single box would land on the starting grid,
    // which is 0,0. Even a layout that got no further than preparing its input would be noticed.
    fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("A")), 300, 300);
    fixture.load();
    const int steps = fixture.window->getUndoStack()->count();
    if (state == QLatin1String("loading"))
        view::main_wnd_test_access::setLoadingProject(*fixture.window, true);
    else
        view::main_wnd_test_access::setProject(*fixture.window, nullptr);

    fixture.window->doOrganizeLayout();

    // The loading flag is cleared before the comparisons, because a failing QCOMPARE returns from
    // the test at once and would leave the window marked as loading.
    view::main_wnd_test_access::setLoadingProject(*fixture.window, false);
    QCOMPARE(fixture.entityBox(QStringLiteral("A"))->pos(), QPointF(300, 300));
    QCOMPARE(fixture.window->getUndoStack()->count(), steps);
}

// When the database refuses the rows, the user gets one message for the whole layout, the file
// keeps the old places for each kind of box, and the scene still shows the new ones.
void SceneLayoutTest::refusedRows()
{
    diagram_project fixture;
    fillLayoutProject(fixture);
    const QStringList rowsBefore = storedPlaces(fixture.path());
    const QStringList expected = libraryPlaces(*fixture.scene());
    {
        // The triggers, refuse_INSERT and refuse_UPDATE, cover both ways a place can be written.
        // They stand on the entity table only, so unchanged enumeration and comment rows below
        // show that the save is all or nothing. The braces end the probe's life before the layout
        // writes to the file.
        const context_test::file_probe probe(fixture.path());
        for (const QString &write : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")})
            QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON t_view_entity_item "
                                              "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                                   .arg(write)));
    }

    fixture.window->doOrganizeLayout();

    const QStringList errors = fixture.installation.prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    // Only the beginning is compared, as the rest of the message is the database's own text.
    QVERIFY2(errors.first().startsWith(QStringLiteral("An error occurred saving the item state :\n")),
             qPrintable(errors.first()));
    QCOMPARE(storedPlaces(fixture.path()), rowsBefore);
    QCOMPARE(boxPlaces(*fixture.scene()), expected);
}

// The layout's routing runs on a worker thread: the routes are those the
// same moves give when routed at once.
void SceneLayoutTest::routedAsAtOnce()
{
    diagram_project fixture;
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    fillLayoutProject(fixture);
    const QStringList expected = libraryPlaces(*fixture.scene());
    fixture.load();
    QSignalSpy progress(fixture.scene(), &view::scene::onOrganizing);

    fixture.window->doOrganizeLayout();

    QCOMPARE(boxPlaces(*fixture.scene()), expected);
    QCOMPARE(routeFault(*fixture.scene()), QString());
    const QStringList background = routes(*fixture.scene());
    // The last progress report has its current value equal to its total, so a progress display
    // ends as complete.
    QCOMPARE(progress.last(), (QList<QVariant>{1, 1}));

    // The rows as they were, a new load, the same places routed at once.
    QList<std::pair<QString, QPointF>> places;
    // The places are carried over by name, since box pointers taken here should not be relied on
    // after the reload. The map of boxes is built again below for the same reason.
    for (const auto &[box, place] : fixture.scene()->boxPlaces())
        places.append({boxesByName(*fixture.scene()).key(box), place});
    // Undo also puts the stored rows back, so the load after it starts the direct routing from the
    // same diagram the layout started from.
    fixture.window->getUndoStack()->undo();
    fixture.load();
    QList<QGraphicsItem *> moved;
    const QHash<QString, view::base_item *> boxes = boxesByName(*fixture.scene());
    for (const auto &[name, place] : places) {
        boxes.value(name)->setPos(place);
        moved.append(boxes.value(name));
    }
    // The moved boxes go to the router in one call after the last of them has its place. Handing
    // them over one by one would route against diagrams that are only half moved.
    fixture.scene()->updateObstacleToRouter(moved);
    QCOMPARE(routes(*fixture.scene()), background);
}

// Undo and redo of a layout give back the routes of before and after it,
// and later moves route from there.
void SceneLayoutTest::undoRestoresRoutes()
{
    diagram_project fixture;
    (void)context::ctx_global::getGlobalParams()->setDisableUndoRedo(false);
    fillLayoutProject(fixture);
    const QStringList placesBefore = boxPlaces(*fixture.scene());
    const QStringList routesBefore = routes(*fixture.scene());
    QSignalSpy reloads(fixture.window.get(), &view::main_wnd::onLoadProject);

    fixture.window->doOrganizeLayout();
    const QStringList placesAfter = boxPlaces(*fixture.scene());
    const QStringList routesAfter = routes(*fixture.scene());
    // Without a difference here, the later comparisons after undo and redo would prove nothing.
    QVERIFY(routesAfter != routesBefore);

    QUndoStack *stack = fixture.window->getUndoStack();
    // Given back, not routed again: the router builds no obstacle index.
    const std::size_t builds = fixture.scene()->getRouter()->obstacleIndexBuilds();
    stack->undo();
    QCOMPARE(boxPlaces(*fixture.scene()), placesBefore);
    QCOMPARE(routes(*fixture.scene()), routesBefore);
    stack->redo();
    QCOMPARE(boxPlaces(*fixture.scene()), placesAfter);
    QCOMPARE(routes(*fixture.scene()), routesAfter);
    QCOMPARE(fixture.scene()->getRouter()->obstacleIndexBuilds(), builds);
    QCOMPARE(reloads.count(), 0);

    view::entity_item *box = fixture.entityBox(QStringLiteral("E3"));
    // This move is made after the redo and changes the diagram that the layout's kept routes
    // belong to. It shows that the router still follows moves once routes have been given back to
    // it.
    fixture.moveBox(box, box->pos().x() + 35, box->pos().y() + 120);
    QVERIFY(diagram_project_test::obstacleOnBox(box));
    QCOMPARE(routeFault(*fixture.scene()), QString());
    // Undone back to before the layout from another diagram: routed again.
    stack->undo();
    // One undo brings back the places of before the layout, E3 included, so the move left no step
    // of its own on the stack. Only the soundness of the routes is checked here, not their
    // equality with routesBefore.
    QCOMPARE(boxPlaces(*fixture.scene()), placesBefore);
    QCOMPARE(routeFault(*fixture.scene()), QString());
}

// While the router works in the background the view takes no drag, and a
// box moved meanwhile has its obstacle moved once the router is done.
void SceneLayoutTest::inputHeldWhileRouting()
{
    diagram_project fixture;
    fillLayoutProject(fixture);
    const QStringList expected = libraryPlaces(*fixture.scene());
    fixture.load();
    fixture.graphicsView->show();
    // The simulated mouse events need a window that is really on screen; without it, the failed
    // drag would say nothing about the view being held.
    QVERIFY(QTest::qWaitForWindowExposed(fixture.graphicsView.get()));
    view::scene *diagram = fixture.scene();
    QWidget *viewport = fixture.graphicsView->viewport();
    view::base_item *note = boxesByName(*diagram).value(QStringLiteral("Note"));
    int passes = 0;
    bool interactiveMeanwhile = false;
    const QMetaObject::Connection watch = connect(diagram, &view::scene::onOrganizing, this, [&] {
        // The counter rises only for reports that come while the router works in the background,
        // because the first condition returns before it is reached. The drag and the move run on
        // the first such report alone, and passes > 0 later proves that they ran.
        if (!diagram->isRoutingInBackground() || passes++ > 0)
            return;
        interactiveMeanwhile = fixture.graphicsView->isInteractive();
        view::entity_item *box = fixture.entityBox(QStringLiteral("E0"));
        const QPoint grab = fixture.graphicsView->mapFromScene(box->mapToScene(QPointF(20.0, 8.0)));
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, grab);
        QTest::mouseMove(viewport, grab + QPoint(150, 90));
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, grab + QPoint(150, 90));
        // Unlike the drag, this move is made by code and does take effect. The router is busy at
        // this moment, so the update has to wait and be made up for later; obstacleOnBox checks
        // that at the end.
        note->setPos(note->pos() + QPointF(3000, 0));
        diagram->updateObstacleToRouter({note});
    });

    fixture.window->doOrganizeLayout();
    // The lambda refers to local variables of this test, so it must not be called after they are
    // gone.
    disconnect(watch);

    QVERIFY(passes > 0);
    QVERIFY(!interactiveMeanwhile);
    QVERIFY(fixture.graphicsView->isInteractive());
    QVERIFY(!diagram->isRoutingInBackground());
    QStringList placed = boxPlaces(*diagram);
    QStringList expectedPlaced = expected;
    // The note was moved on purpose and is left out of both lists. The space after the name keeps
    // the filter to exactly this box. E0 remains in the lists, so a drag that got through would
    // show up here.
    placed.removeIf([](const QString &place) { return place.startsWith(QLatin1String("Note ")); });
    expectedPlaced.removeIf([](const QString &place) { return place.startsWith(QLatin1String("Note ")); });
    QCOMPARE(placed, expectedPlaced);
    QVERIFY(diagram_project_test::obstacleOnBox(note));
    QCOMPARE(routeFault(*diagram), QString());
}

void SceneLayoutTest::viewsHeldWhileOrganizing_data()
{
    addStepRows();
}

// The layout, its undo and its redo report from each of their steps; every
// report finds the views taking no input and repainting nothing, a drag
// tried meanwhile moves no box, and the views are given back at the end.
void SceneLayoutTest::viewsHeldWhileOrganizing()
{
    QFETCH(QString, step);
    diagram_project fixture;
    const QStringList expected = prepareStep(fixture, step);
    fixture.graphicsView->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.graphicsView.get()));
    view::scene *diagram = fixture.scene();
    QWidget *viewport = fixture.graphicsView->viewport();
    int reports = 0;
    QStringList released;
    const QMetaObject::Connection watch =
        connect(diagram, &view::scene::onOrganizing, this, [&](int current, int total) {
            // Only reports with both numbers zero are examined; those that carry a count of
            // progress are passed over.
            if (current != 0 || total != 0)
                return;
            // Findings are collected and compared after the step, since a QVERIFY inside the
            // lambda would only leave the lambda. The text names the report and the class of the
            // view that was not held.
            for (QGraphicsView *each : diagram->views())
                if (each->isInteractive() || each->viewportUpdateMode() != QGraphicsView::NoViewportUpdate)
                    released << QStringLiteral("report %1: %2").arg(reports).arg(each->metaObject()->className());
            // One attempted drag is enough; the state of the views is still checked on each later
            // report.
            if (reports++ > 0)
                return;
            view::entity_item *box = fixture.entityBox(QStringLiteral("E0"));
            const QPoint grab = fixture.graphicsView->mapFromScene(box->mapToScene(QPointF(20.0, 8.0)));
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, grab);
            QTest::mouseMove(viewport, grab + QPoint(150, 90));
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, grab + QPoint(150, 90));
        });

    runStep(fixture, step);
    disconnect(watch);

    QVERIFY(reports > 0);
    QCOMPARE(released, QStringList());
    QCOMPARE(boxPlaces(*diagram), expected);
    for (QGraphicsView *each : diagram->views()) {
        QVERIFY(each->isInteractive());
        // MinimalViewportUpdate is the mode the views had before the step, so it has to be
        // restored and not merely replaced by some mode that repaints.
        QCOMPARE(each->viewportUpdateMode(), QGraphicsView::MinimalViewportUpdate);
    }
    QCOMPARE(routeFault(*diagram), QString());
}

void SceneLayoutTest::boxesFoundWhereTheyLie_data()
{
    addStepRows();
}

// After the layout, its undo and its redo the scene gives every box for the
// points it covers now, and none for the places the boxes left.
void SceneLayoutTest::boxesFoundWhereTheyLie()
{
    QFETCH(QString, step);
    diagram_project fixture;
    prepareStep(fixture, step);
    view::scene *diagram = fixture.scene();
    // The same pointers are used before and after the step, which is valid because the layout, its
    // undo and its redo move the boxes without replacing them.
    const QList<view::base_item *> boxes = boxesByName(*diagram).values();
    QHash<view::base_item *, QRectF> left;
    for (view::base_item *box : boxes)
        left.insert(box, box->sceneBoundingRect());

    runStep(fixture, step);

    for (view::base_item *box : boxes) {
        const QRectF now = box->sceneBoundingRect();
        // The centre and two points 4 units inside opposite corners are tried, so a box known to
        // the scene only for part of its area is noticed as well.
        for (const QPointF &point : {now.center(), now.topLeft() + QPointF(4.0, 4.0),
                                     now.bottomRight() - QPointF(4.0, 4.0)})
            QVERIFY2(foundAt(*diagram, point, box), qPrintable(box->getKey()));
        const QRectF before = left.value(box);
        // A box that still overlaps its former place may rightly be found there. The negative
        // check is made only for boxes that left it completely, and only where no box covers the
        // old centre now.
        if (before.intersects(now))
            continue;
        bool covered = false;
        for (const view::base_item *other : boxes)
            covered = covered || other->sceneBoundingRect().contains(before.center());
        if (!covered)
            QVERIFY2(!foundAt(*diagram, before.center(), box), qPrintable(box->getKey()));
    }
}

// A failure while the routes are applied leaves the views taking input and
// repainting, and the scene ready for the next layout.
void SceneLayoutTest::failedRoutingLeavesViewsUsable()
{
    diagram_project fixture;
    fillLayoutProject(fixture);
    Avoid::ConnRef *route = routeOf(fixture.connector(QStringLiteral("E0"), QStringLiteral("E1")));
    // The router calls this while it hands out new routes. The layout moves both ends of the
    // connector, so the failure comes in the middle of applying the result.
    route->setCallback(&failingCallback, nullptr);

    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, fixture.window->doOrganizeLayout());

    // The callback is taken off again before anything else can route, including the end of the
    // fixture.
    route->setCallback(nullptr, nullptr);
    QVERIFY(fixture.graphicsView->isInteractive());
    QCOMPARE(fixture.graphicsView->viewportUpdateMode(), QGraphicsView::MinimalViewportUpdate);
    QVERIFY(!fixture.scene()->isRoutingInBackground());
    QVERIFY(!fixture.scene()->isOrganizingLayout());
}

// Only the router's own "no clear route" is a result: other failures of a
// routing reach the caller.
void SceneLayoutTest::otherRouterFaultsPassThrough()
{
    diagram_project fixture;
    fillLayoutProject(fixture);
    Avoid::ConnRef *route = routeOf(fixture.connector(QStringLiteral("E0"), QStringLiteral("E1")));
    route->setCallback(&failingCallback, nullptr);
    view::entity_item *box = fixture.entityBox(QStringLiteral("E1"));
    // The box has to move for its connector to get a new route; otherwise the callback would not
    // run and nothing would be thrown.
    box->setPos(box->pos() + QPointF(0, 150));

    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, fixture.scene()->updateObstacleToRouter({box}));

    route->setCallback(nullptr, nullptr);
}

#include "scene_layout_test.moc"

// The laid-out diagram lies wholly in the main view when the layout ends,
// also when it is larger than the view at the zoom the user had.
void SceneLayoutTest::organizeEndsWithTheDiagramInView()
{
    diagram_project fixture;
    // All forty boxes start on top of each other at 0,0, so the area to be shown comes entirely
    // from the layout.
    for (int i = 0; i < 40; ++i)
        fixture.placeBox(fixture.saveEntity(QStringLiteral("ns%1").arg(i % 3), QStringLiteral("E%1").arg(i)),
                         0.0, 0.0);
    fixture.load();
    fixture.window->resize(1000, 800);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    QGraphicsView &view = *view::main_wnd_internals::of(*fixture.window)->m_pMainView;
    // The view is sent far away from the boxes first, so that it cannot pass by already showing
    // the right part of the scene.
    view.centerOn(-5000.0, -5000.0);

    fixture.window->doOrganizeLayout();
    // Events still waiting after the command are handled before the view is measured, so that the
    // check sees its final state.
    QApplication::processEvents();

    // An empty QRectF united with another rectangle gives the other one, so the sum begins with
    // the first box and takes in no stray point at 0,0.
    QRectF boxes;
    for (const auto &each : fixture.scene()->getListOfEntityItems())
        boxes |= each.second->sceneBoundingRect();
    // The visible part is measured in scene coordinates, the same as the boxes, so zoom and scroll
    // position are both accounted for.
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    QVERIFY2(shown.contains(boxes), qPrintable(QStringLiteral("the view shows %1,%2 %3x%4, the boxes lie in %5,%6 %7x%8")
                                                   .arg(shown.x())
                                                   .arg(shown.y())
                                                   .arg(shown.width())
                                                   .arg(shown.height())
                                                   .arg(boxes.x())
                                                   .arg(boxes.y())
                                                   .arg(boxes.width())
                                                   .arg(boxes.height())));
}
