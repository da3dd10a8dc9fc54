// What the window shows of the boxes after a project load: each box on
// screen looks as the same box drawn alone, wherever its stored place is and
// however the view scrolled to it, and the window's print equals the print
// of a window that never drew.
#include "box_image.h"
#include "diagram_project_fixture.h"

#include "core/model/comment.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/project.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "support/test_registry.h"

#include <QImage>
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

} // namespace

class BoxDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesLookDrawnAlone_data();
    void boxesLookDrawnAlone();
    void windowPrintEqualsBatchPrint();
};

TVL_TEST_CLASS(BoxDrawingTest);

void BoxDrawingTest::boxesLookDrawnAlone_data()
{
    QTest::addColumn<int>("loads");
    QTest::newRow("first load after the window is shown") << 1;
    QTest::newRow("a reload of the same project") << 2;
}

void BoxDrawingTest::boxesLookDrawnAlone()
{
    QFETCH(int, loads);
    diagram_project project(QStringLiteral("drawing"));
    fillProject(project);
    project.graphicsView.reset();
    view::main_wnd &window = *project.window;
    window.resize(1100, 760);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = 0; i < loads; ++i) {
        project.load();
        settle();
    }
    QGraphicsView &view = *window.getPrivate()->m_pMainView;

    QList<view::base_item *> boxes;
    for (const auto &each : project.scene()->getListOfEntityItems())
        boxes.append(each.second);
    for (const auto &each : project.scene()->getListOfCommentItems())
        boxes.append(each.second);
    for (const auto &each : project.scene()->getListOfEnumerationItems())
        boxes.append(each.second);
    QCOMPARE(boxes.size(), 6);

    for (view::base_item *box : std::as_const(boxes)) {
        // As a user scrolls to a box: the view moves, the box is drawn again.
        view.ensureVisible(box, 60, 60);
        settle();
        const QRectF inside = box_image_test::insideOf(box);
        const QImage shown = shownPart(window.grab().toImage(), window, view, inside, 1);
        const QImage alone = box_image_test::drawnAlone(box);
        const double share = box_image_test::leastDifferingShare(alone, shown);
        QVERIFY2(share < 0.02, qPrintable(QStringLiteral("box '%1' at (%2, %3): %4% of its pixels differ")
                                              .arg(box->getItemName())
                                              .arg(box->pos().x())
                                              .arg(box->pos().y())
                                              .arg(share * 100.0, 0, 'f', 1)));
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
    QGraphicsView &view = *project.window->getPrivate()->m_pMainView;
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
