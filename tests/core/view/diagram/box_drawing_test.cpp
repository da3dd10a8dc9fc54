// What the window shows of the boxes after a project load: each box on
// screen looks as the same box drawn alone, wherever its stored place is and
// however the view scrolled to it, and the window's print equals the print
// of a window that never drew.
#include "diagram_project_fixture.h"

#include "core/model/comment.h"
#include "core/model/entity.h"
#include "core/model/enumeration.h"
#include "core/model/project.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_private.h"
#include "support/test_registry.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QtMath>

#include <functional>

namespace {

using diagram_project_test::diagram_project;

// The inside of a box (its pen left out), in scene coordinates, whole
// pixels wide and high.
QRectF insideOf(const view::base_item *box)
{
    const QRectF inside = box->mapRectToScene(box->rect().adjusted(3.0, 3.0, -3.0, -3.0));
    return QRectF(inside.topLeft(), QSizeF(qFloor(inside.width()), qFloor(inside.height())));
}

// The part of the image that shows `area` of the scene in the window, with
// a margin of `margin` pixels on every side.
QImage shownPart(const QImage &window, const view::main_wnd &owner, const QGraphicsView &view,
                 const QRectF &area, int margin)
{
    const QPoint topLeft = view.viewport()->mapTo(&owner, view.mapFromScene(area.topLeft()));
    return window.copy(QRect(topLeft, area.size().toSize()).adjusted(-margin, -margin, margin, margin))
        .convertToFormat(QImage::Format_RGB32);
}

// A new box of the same element, alone in a scene of its own at the same
// place, drawn as the window's view draws.
QImage drawnAlone(const std::function<view::base_item *()> &makeBox, const QPointF &place)
{
    QGraphicsScene alone;
    view::base_item *box = makeBox();
    alone.addItem(box);
    box->setPos(place);
    const QRectF area = insideOf(box);
    const QSize size = area.size().toSize();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
    alone.render(&painter, QRectF(QPointF(), size), area);
    return image;
}

// The share of pixels whose colours differ by more than a text edge's
// anti-aliasing does, `b` read from (dx, dy) on.
double differingShare(const QImage &a, const QImage &b, int dx = 0, int dy = 0)
{
    if (a.isNull() || b.width() < a.width() + dx || b.height() < a.height() + dy)
        return 1.0;
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x + dx, y + dy);
            if (qAbs(p.red() - q.red()) > 48 || qAbs(p.green() - q.green()) > 48
                || qAbs(p.blue() - q.blue()) > 48)
                ++differing;
        }
    }
    return double(differing) / double(a.width() * a.height());
}

// The least share over the places of `alone` inside `shown`, whose margin
// takes the view's rounding of box edges to whole pixels.
double leastDifferingShare(const QImage &alone, const QImage &shown)
{
    double least = 1.0;
    for (int dy = 0; dy + alone.height() <= shown.height(); ++dy)
        for (int dx = 0; dx + alone.width() <= shown.width(); ++dx)
            least = qMin(least, differingShare(alone, shown, dx, dy));
    return least;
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
        const QRectF inside = insideOf(box);
        const QImage shown = shownPart(window.grab().toImage(), window, view, inside, 1);
        std::function<view::base_item *()> makeBox;
        if (auto *entityBox = dynamic_cast<view::entity_item *>(box))
            makeBox = [entityBox] { return new view::entity_item(entityBox->getEntity(), nullptr); };
        else if (auto *commentBox = dynamic_cast<view::comment_item *>(box))
            makeBox = [commentBox] { return new view::comment_item(commentBox->getComment(), nullptr); };
        else if (auto *enumerationBox = dynamic_cast<view::enumeration_item *>(box))
            makeBox = [enumerationBox] {
                return new view::enumeration_item(enumerationBox->getEnumeration(), nullptr);
            };
        const QImage alone = drawnAlone(makeBox, box->pos());
        const double share = leastDifferingShare(alone, shown);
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
    QCOMPARE(differingShare(windowPrint, batchPrint), 0.0);
}

#include "box_drawing_test.moc"
