// What the window shows of the boxes after a project load: each box on
// screen looks as the same box drawn alone, wherever its stored place is and
// however the view scrolled to it, and the window's print equals the print
// of a window that never drew.
#include "box_image.h"
#include "diagram_project_fixture.h"

#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/project.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QImage>
#include <QLineF>
#include <QGraphicsView>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// The part of the image that shows `area` of the scene in the window, with
// a margin of `margin` pixels on every side.
QImage shownPart(const QImage &window, const view::main_wnd &owner, const QGraphicsView &view,
                 const QRectF &area, int margin)
{
    const QPoint topLeft = view.viewport()->mapTo(&owner, view.mapFromScene(area.topLeft()));
    return window.copy(QRect(topLeft, area.size().toSize()).adjusted(-margin, -margin, margin, margin))
        .convertToFormat(QImage::Format_RGB32);
}

void settle()
{
    QTest::qWait(120);
    QCoreApplication::processEvents();
}

struct drawn_project
{
    model::entity_ptr west, origin, east, order;
    model::comment_ptr note;
    model::enumeration_ptr colour;
};

// Boxes at negative, zero and large stored places, the first linked to
// the second.
drawn_project fillProject(diagram_project &project)
{
    drawn_project made;
    made.west = project.saveEntity(QStringLiteral("shop"), QStringLiteral("West"));
    made.origin = project.saveEntity(QStringLiteral("shop"), QStringLiteral("Origin"));
    made.east = project.saveEntity(QStringLiteral("stock"), QStringLiteral("East"));
    made.order = project.saveEntity(QStringLiteral("shop"), QStringLiteral("Order"));
    project.saveRelation(made.west, QStringLiteral("origins"), made.origin, true);
    made.note = project.saveComment(QStringLiteral("Note"));
    made.colour = project.saveEnumeration(QStringLiteral("stock"), QStringLiteral("Colour"));
    project.placeBox(made.west, -420.0, -260.0);
    project.placeBox(made.origin, 0.0, 0.0);
    project.placeBox(made.east, 2400.0, 1700.0);
    project.placeBox(made.order, 557.0, -46.0);
    project.placeComment(made.note, -180.0, 420.0);
    project.placeEnumeration(made.colour, 1300.0, -700.0);
    return made;
}

QList<view::base_item *> boxesOf(const view::scene &diagram)
{
    QList<view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes.append(each.second);
    for (const auto &each : diagram.getListOfCommentItems())
        boxes.append(each.second);
    for (const auto &each : diagram.getListOfEnumerationItems())
        boxes.append(each.second);
    return boxes;
}

// Empty when the box's title and rows are drawn where the box is and the
// window shows the box as it looks drawn alone; else what is wrong.
QString faultOfShownBox(view::main_wnd &window, const QGraphicsView &view, const view::base_item &box)
{
    const QString where = QStringLiteral("box '%1' at (%2, %3)")
                              .arg(box.getItemName())
                              .arg(box.pos().x())
                              .arg(box.pos().y());
    for (const QGraphicsItem *part : box.childItems()) {
        const QPointF drawnAt = part->sceneTransform().map(QPointF());
        const QPointF belongs = box.mapToScene(part->pos());
        if (QLineF(drawnAt, belongs).length() > 0.01)
            return where + QStringLiteral(" draws a part at (%1, %2), not at (%3, %4)")
                               .arg(drawnAt.x())
                               .arg(drawnAt.y())
                               .arg(belongs.x())
                               .arg(belongs.y());
    }
    const QRectF inside = box_image_test::insideOf(&box);
    const QImage shown = shownPart(window.grab().toImage(), window, view, inside, 1);
    const double share = box_image_test::leastDifferingShare(box_image_test::drawnAlone(&box), shown);
    if (share >= 0.02)
        return where + QStringLiteral(": %1% of its pixels differ").arg(share * 100.0, 0, 'f', 1);
    return QString();
}

// The same after the box is drawn again, as the pointer passing over it
// makes it.
QString faultOfBoxDrawnAgain(view::main_wnd &window, const QGraphicsView &view, view::base_item &box)
{
    box.update();
    settle();
    return faultOfShownBox(window, view, box);
}

// Shows the window of the project, then loads the project `loads` times.
bool showThenLoad(diagram_project &project, int loads)
{
    project.window->resize(1100, 760);
    project.window->show();
    if (!QTest::qWaitForWindowExposed(project.window.get()))
        return false;
    for (int i = 0; i < loads; ++i) {
        project.load();
        settle();
    }
    return true;
}

} // namespace

class BoxDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesLookDrawnAlone_data();
    void boxesLookDrawnAlone();
    void movedBoxLooksDrawnAloneWhenDrawnAgain();
    void windowPrintEqualsBatchPrint();
};

TVL_TEST_CLASS(BoxDrawingTest);

void BoxDrawingTest::boxesLookDrawnAlone_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::addColumn<int>("loads");
    QTest::newRow("first load after the window is shown") << false << 1;
    QTest::newRow("a reload of the same project") << false << 2;
    // As the program starts with a project: the command line asks for the
    // load, the window is shown on its welcome page, then the file is loaded.
    QTest::newRow("the load the command line asks for at start-up") << true << 1;
}

void BoxDrawingTest::boxesLookDrawnAlone()
{
    QFETCH(bool, atStartUp);
    QFETCH(int, loads);
    diagram_project project(QStringLiteral("drawing"));
    fillProject(project);
    project.graphicsView.reset();
    if (atStartUp) {
        project.window.reset();
        project.window = main_wnd_test::newWindow();
    }
    view::main_wnd &window = *project.window;
    window.resize(1100, 760);
    if (atStartUp) {
        view::main_wnd_test_access::checkAppArguments(
            window, {QStringLiteral("Tavrelo"), QStringLiteral("--project=") + project.path()});
        window.show();
        QTRY_COMPARE_WITH_TIMEOUT(project.scene()->getListOfEntityItems().count(), 4L, 120000);
        settle();
    } else {
        QVERIFY(showThenLoad(project, loads));
    }
    QGraphicsView &view = *view::main_wnd_internals::of(window)->m_pMainView;

    const QList<view::base_item *> boxes = boxesOf(*project.scene());
    QCOMPARE(boxes.size(), 6);
    for (view::base_item *box : boxes) {
        // As a user scrolls to a box: the view moves, the box is drawn again.
        view.ensureVisible(box, 60, 60);
        settle();
        QString fault = faultOfShownBox(window, view, *box);
        if (fault.isEmpty())
            fault = faultOfBoxDrawnAgain(window, view, *box);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

// A box that the view drew, moved by the program (a load placing it, a
// layout, an undo) while the whole scene waits to be drawn again, as after a
// load: the view shows the picture its shadow kept at the new place, and the
// box drawn again, as the pointer passing over it makes it, shows its title
// and rows where they belong.
void BoxDrawingTest::movedBoxLooksDrawnAloneWhenDrawnAgain()
{
    diagram_project project(QStringLiteral("moved"));
    fillProject(project);
    project.graphicsView.reset();
    QVERIFY(showThenLoad(project, 1));
    view::main_wnd &window = *project.window;
    QGraphicsView &view = *view::main_wnd_internals::of(window)->m_pMainView;

    const QList<view::base_item *> boxes = boxesOf(*project.scene());
    QCOMPARE(boxes.size(), 6);
    for (view::base_item *box : boxes) {
        view.ensureVisible(box, 120, 120);
        settle();
        project.scene()->update();
        box->setPos(box->pos() + QPointF(40.0, 30.0));
        settle();
        const QString fault = faultOfBoxDrawnAgain(window, view, *box);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void BoxDrawingTest::windowPrintEqualsBatchPrint()
{
    diagram_project project(QStringLiteral("printing"));
    fillProject(project);
    project.graphicsView.reset();
    project.window->resize(1100, 760);
    project.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(project.window.get()));
    project.load();
    settle();
    QGraphicsView &view = *view::main_wnd_internals::of(*project.window)->m_pMainView;
    for (const auto &each : project.scene()->getListOfEntityItems()) {
        view.ensureVisible(each.second, 60, 60);
        settle();
    }
    model::project shown;
    const QString fromWindow = project.path() + QStringLiteral(".window.png");
    QVERIFY(project.window->printAsPng(shown, fromWindow));

    // A window that is never shown draws the diagram for the first time in
    // its print, as a batch run does.
    project.window.reset();
    project.window = main_wnd_test::newWindow();
    project.load();
    const QString fromBatch = project.path() + QStringLiteral(".batch.png");
    QVERIFY(project.window->printAsPng(shown, fromBatch));

    const QImage windowPrint(fromWindow);
    const QImage batchPrint(fromBatch);
    QVERIFY(!batchPrint.isNull());
    QCOMPARE(windowPrint.size(), batchPrint.size());
    QCOMPARE(windowPrint, batchPrint);
}

#include "box_drawing_test.moc"
