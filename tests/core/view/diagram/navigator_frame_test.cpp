// The navigator's mini-map (fitting, the mover and its veil) and the
// namespace frames (colour, rectangle, texts, mouse), with the namespace
// colour dialog whose background shows as a frame after the reload.
#include "diagram_project_fixture.h"

#include "core/model/project/entity.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/box_shadow.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/main_view_navigator.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_fixture.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDialog>
#include <QGraphicsRectItem>
#include <QListWidget>
#include <QPainter>
#include <QPaintEngine>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

#include <cstdlib>

namespace {

using diagram_project_test::diagram_project;

// Records the texts a frame draws and where.
class frame_text_engine : public QPaintEngine
{
public:
    // With all features declared, the painter hands its drawing to this engine without emulating
    // parts of it first.
    frame_text_engine() : QPaintEngine(AllFeatures) {}
    // QPainter becomes active only if begin() returns true; with false the frame's drawing would
    // be dropped.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    // Keeps one line per text, in drawing order, such as "{ }  model at -30,-20". The position is
    // the one handed to the engine.
    void drawTextItem(const QPointF &at, const QTextItem &text) override
    {
        texts << QStringLiteral("%1 at %2,%3").arg(text.text()).arg(at.x()).arg(at.y());
    }
    Type type() const override { return User; }
    QStringList texts;
};

class frame_text_device : public QPaintDevice
{
public:
    // The function is const but has to return a pointer to a changeable engine, which is why the
    // member is mutable.
    QPaintEngine *paintEngine() const override { return &engine; }
    // Answers the painter's questions about size and resolution with fixed values, so that the
    // text's layout does not take its resolution from the screen the test runs on.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        default:
            return 0;
        }
    }
    mutable frame_text_engine engine;
};

// A member box of a frame: a plain rectangle at a place, without pen.
std::unique_ptr<view::entity_item> memberBox(const QRectF &place)
{
    // The box is in no scene and belongs to the caller; a frame that it is inserted into only
    // refers to it.
    auto box = std::make_unique<view::entity_item>();
    // A pen would widen the bounding rectangle by half its width on each side, and the exact
    // numbers in frameGeometry would no longer hold.
    box->setPen(Qt::NoPen);
    // The rectangle starts at the box's own origin and the place goes into the position, so the
    // bounding rectangle in scene coordinates equals `place`.
    box->setRect(0, 0, place.width(), place.height());
    box->setPos(place.topLeft());
    return box;
}

// Stores a fill under a key made of a fixed part and the namespace, such as
// "NAMESPACE_BACKGROUND|model". The record goes into lists shared by the whole process, so a test
// that uses it has to clear them.
void setBackground(const QString &nameSpace, const QColor &fill)
{
    auto record = std::make_shared<view::color_settings>();
    record->setColorLevel(QStringLiteral("NAMESPACE"));
    record->setColorKey(QStringLiteral("NAMESPACE_BACKGROUND|") + nameSpace);
    record->setColor1(fill);
    view::color_settings::insertOrUpdateColor(record);
}

// A rectangle with the boxes' shadow that counts its paints.
class counted_box : public QGraphicsRectItem
{
public:
    // Copies colour, blur and offset from the shadow of a real box, so that the area to be redrawn
    // around this rectangle is like that of a real one.
    counted_box(const QRectF &place, const QGraphicsDropShadowEffect &like) : QGraphicsRectItem(place)
    {
        auto *shadow = new view::box_shadow(this, 4.0);
        shadow->setColor(like.color());
        shadow->setBlurRadius(like.blurRadius());
        shadow->setOffset(like.offset());
        // The item takes ownership of the effect.
        setGraphicsEffect(shadow);
    }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        ++paints;
        QGraphicsRectItem::paint(painter, option, widget);
    }
    int paints = 0;
};

// A shown window at scale 1 whose main view looks at the empty middle between two distant boxes.
// The scene is much larger than the view, so the mover is smaller than the mini-map and has room
// to move both ways.
struct shown_navigator
{
    shown_navigator()
    {
        fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("Near")), 0, 0);
        fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("Far")), 3000, 2000);
        fixture.load();
        fixture.window->resize(1000, 800);
        fixture.window->show();
        if (!QTest::qWaitForWindowExposed(fixture.window.get()))
            qWarning("the window is not shown");
        navigator = view::main_wnd_internals::of(*fixture.window)->m_pNavigator;
        view = view::main_wnd_internals::of(*fixture.window)->m_pMainView;
        // At scale 1 a scroll bar step is one scene unit, which the tests that count pixels rely
        // on.
        view->resetTransform();
        // On empty space, away from the scene's edges.
        view->centerOn(1500, 1000);
        // Brings the mover up to date with the centring just done, so that a test can read its
        // geometry at once.
        navigator->doMainViewMoved();
    }

    // Owns the window that the two pointers below lead into.
    diagram_project fixture;
    view::main_view_navigator *navigator = nullptr;
    view::main_view *view = nullptr;
};

// What is wrong with the navigator's frame, or an empty text: the whole scene
// fitted in the navigator (centred, not cut), and the mover over the part the
// main view shows.
QString navigatorFault(const shown_navigator &shown)
{
    // Pending resizes and layout work have to be done before measuring, or the sizes read below
    // could be old ones.
    QApplication::processEvents();
    const QRectF scene = shown.fixture.scene()->sceneRect();
    // The scene's rectangle in the navigator's pixels. It has to lie in the viewport, with one
    // pixel of slack on each side for rounding.
    const QRect fitted = shown.navigator->mapFromScene(scene).boundingRect();
    const QRect area = shown.navigator->viewport()->rect();
    if (!area.adjusted(-1, -1, 1, 1).contains(fitted))
        return QStringLiteral("the scene %1,%2 %3x%4 is cut: it shows at %5,%6 %7x%8 in %9x%10")
            .arg(scene.x())
            .arg(scene.y())
            .arg(scene.width())
            .arg(scene.height())
            .arg(fitted.x())
            .arg(fitted.y())
            .arg(fitted.width())
            .arg(fitted.height())
            .arg(area.width())
            .arg(area.height());
    // A scene fitted into a corner would pass the check above, so the middles are compared too,
    // with two pixels of slack.
    if (std::abs(fitted.center().x() - area.center().x()) > 2 || std::abs(fitted.center().y() - area.center().y()) > 2)
        return QStringLiteral("the scene is not centred: its middle at %1,%2, the navigator's at %3,%4")
            .arg(fitted.center().x())
            .arg(fitted.center().y())
            .arg(area.center().x())
            .arg(area.center().y());
    // The part of the scene seen in the main view, first in scene units and then in the
    // navigator's pixels. This is where the mover should be.
    const QRectF visible = shown.view->mapToScene(shown.view->viewport()->rect()).boundingRect();
    const QRect expected = shown.navigator->mapFromScene(visible).boundingRect();
    const QRect mover = shown.navigator->getMover()->geometry();
    // Each edge and size may be one pixel off. The mover's geometry is relative to the overlay, so
    // the comparison also needs the overlay to start at the viewport's origin.
    if (shown.navigator->getMover()->isHidden() || std::abs(mover.left() - expected.left()) > 1
        || std::abs(mover.top() - expected.top()) > 1 || std::abs(mover.width() - expected.width()) > 1
        || std::abs(mover.height() - expected.height()) > 1)
        return QStringLiteral("the mover is at %1,%2 %3x%4, the main view shows %5,%6 %7x%8")
            .arg(mover.x())
            .arg(mover.y())
            .arg(mover.width())
            .arg(mover.height())
            .arg(expected.x())
            .arg(expected.y())
            .arg(expected.width())
            .arg(expected.height());
    // The empty text lets callers compare with QString(), and a failure then prints the sentence
    // that says what is wrong.
    return {};
}

} // namespace

// Most of these tests drive a real window. frameGeometry and frameTexts instead build a
// namespace_item on its own, without a scene, which lets them check exact numbers.
class NavigatorFrameTest : public QObject
{
    Q_OBJECT

private slots:
    void noFrameWithoutProject();
    void navigatorResize();
    void moverDrag_data();
    void moverDrag();
    void moverFollowsTheSelection();
    void veil();
    void scrollDrawsOnlyTheUncoveredStrip();
    void moverFollowsTheWheel();
    void pictureAsTheSceneDraws_data();
    void pictureAsTheSceneDraws();
    void frameGeometry_data();
    void frameGeometry();
    void frameTexts();
    void frameMouse();
    void backgroundFromTheNamespaceDialog_data();
    void backgroundFromTheNamespaceDialog();
    void frameAfterLayoutAndItsUndo();
    void frameAfterProjectSwitch();
};

TVL_TEST_CLASS(NavigatorFrameTest);

void NavigatorFrameTest::noFrameWithoutProject()
{
    // Declared before the window, so that it is destroyed after it.
    main_wnd_test::installation installation;
    const std::unique_ptr<view::main_wnd> window = main_wnd_test::newWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const view::main_view_navigator *navigator = view::main_wnd_internals::of(*window)->m_pNavigator;
    QVERIFY(navigator->getMover()->isHidden());

    shown_navigator shown;
    QVERIFY(!shown.navigator->getMover()->isHidden());
    // A load of no project (the project closed) leaves the navigator empty.
    emit shown.fixture.window->onLoadProject(model::project_ptr());
    QVERIFY(shown.navigator->getMover()->isHidden());
}

void NavigatorFrameTest::navigatorResize()
{
    shown_navigator shown;
    // Taken before the resize; an empty size here would make the comparison below meaningless.
    const QSize before = shown.navigator->getMover()->size();
    QVERIFY(!before.isEmpty());
    const QRectF scene = shown.fixture.scene()->sceneRect();

    // Half the width forces a smaller fit. The mover stands for the same part of the scene, so it
    // has to shrink along with it.
    shown.navigator->resize(shown.navigator->width() / 2, shown.navigator->height());
    QVERIFY(shown.navigator->getMover()->width() < before.width());
    // The whole scene fits in the navigator.
    const QRect shownScene = shown.navigator->mapFromScene(scene).boundingRect();
    // Two pixels of slack on each side allow for rounding in the mapping.
    QVERIFY(shown.navigator->viewport()->rect().adjusted(-2, -2, 2, 2).contains(shownScene));
}

void NavigatorFrameTest::moverDrag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");

    QTest::newRow("left drag: the main view centres on the mover's centre") << Qt::LeftButton << true;
    QTest::newRow("right press: no drag") << Qt::RightButton << false;
}

void NavigatorFrameTest::moverDrag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);

    shown_navigator shown;
    view::main_view_navigator_mover *mover = shown.navigator->getMover();
    const QPoint start = mover->pos();
    const QPointF centreBefore = shown.view->mapToScene(shown.view->viewport()->rect().center());

    // The positions are relative to the mover. From (2, 2) to (12, 7) is a drag of 10 to the right
    // and 5 down.
    QTest::mousePress(mover, button, Qt::NoModifier, QPoint(2, 2));
    QTest::mouseMove(mover, QPoint(12, 7));
    // By now the mover itself has moved, so (12, 7) is a point further on in the navigator. The
    // expected position is still start plus (10, 5), so the release must not move the mover again.
    QTest::mouseRelease(mover, button, Qt::NoModifier, QPoint(12, 7));

    QCOMPARE(mover->pos(), moves ? start + QPoint(10, 5) : start);
    // Holds for both buttons: after a release no drag may be left over.
    QVERIFY(!shown.navigator->isMoving());
    const QPointF centreAfter = shown.view->mapToScene(shown.view->viewport()->rect().center());
    if (!moves) {
        // A press with the right button leaves the main view exactly where it was, so no tolerance
        // is given.
        QCOMPARE(centreAfter, centreBefore);
        return;
    }
    // The middle pixel counted from 0, which is why 1 is taken off first: a width of 101 gives 50.
    const QPoint moverCentre = mover->mapToParent(QPoint((mover->width() - 1) / 2, (mover->height() - 1) / 2));
    const QPointF target = shown.navigator->mapToScene(moverCentre);
    // The mini-map is coarse: one of its pixels covers many scene units. The slack is two of its
    // pixels and two units more, so at a scale of 0.1 it is 2 / 0.1 + 2 = 22 units.
    QVERIFY2(QLineF(centreAfter, target).length() < 2.0 / shown.navigator->transform().m11() + 2,
             qPrintable(QStringLiteral("%1,%2 vs %3,%4").arg(centreAfter.x()).arg(centreAfter.y()).arg(target.x()).arg(target.y())));

    // Dragged past the overlay's edge, the mover stays inside.
    QTest::mousePress(mover, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // Far beyond the left edge, so that the mover has to be held back at the overlay's border.
    QTest::mouseMove(mover, QPoint(-5000, 2));
    QTest::mouseRelease(mover, Qt::LeftButton, Qt::NoModifier, QPoint(-5000, 2));
    QVERIFY(shown.navigator->getOverlay()->rect().contains(mover->geometry()));
}

void NavigatorFrameTest::moverFollowsTheSelection()
{
    shown_navigator shown;
    const QPoint start = shown.navigator->getMover()->pos();
    // The window's signal is emitted directly, with the entity of the far box, as a selection
    // elsewhere in the window would announce it.
    emit shown.fixture.window->onSelectEntity(shown.fixture.entityBox(QStringLiteral("Far"))->getEntity());
    // Polls, because the mover need not have moved when the emit returns. The long limit costs
    // time only when the test fails.
    QTRY_VERIFY_WITH_TIMEOUT(shown.navigator->getMover()->pos() != start, 120000);
}

void NavigatorFrameTest::veil()
{
    shown_navigator shown;
    // A white ground gives known colours to compare with, both inside the mover and under the
    // veil.
    view::main_wnd_internals::of(*shown.fixture.window)->m_pScene->setBackgroundBrush(Qt::white);
    const QImage picture = shown.navigator->grab().toImage();
    // The mover's geometry is relative to the overlay; adding the overlay's position brings it
    // into the coordinates of the picture.
    const QRect mover = shown.navigator->getMover()->geometry().translated(shown.navigator->getOverlay()->pos());
    // The pixel halfway down the left edge lies on the mover's border, whose red is 50 and blue
    // 250.
    QCOMPARE(picture.pixelColor(mover.topLeft() + QPoint(0, mover.height() / 2)).blue(), 250);
    QCOMPARE(picture.pixelColor(mover.topLeft() + QPoint(0, mover.height() / 2)).red(), 50);
    // Inside the mover the scene is clear; outside it is veiled grey.
    const QColor inside = picture.pixelColor(mover.center());
    QPoint outsidePoint(mover.right() + 10, mover.center().y());
    // If there is no picture ten pixels to the right of the mover, the point ten pixels to the
    // left is used.
    if (outsidePoint.x() >= picture.width())
        outsidePoint = QPoint(mover.left() - 10, mover.center().y());
    const QColor outside = picture.pixelColor(outsidePoint);
    QCOMPARE(inside, QColor(Qt::white));
    // The veil is a grey of 125 at an opacity of 40 out of 255, laid over white: (255 * 215 + 125
    // * 40) / 255 = 59825 / 255, which is 234 in whole numbers.
    const int veiled = (255 * 215 + 125 * 40) / 255;
    // Two steps of slack cover rounding in the blending. Equal red and blue show that the veil
    // adds no tint.
    QVERIFY2(qAbs(outside.red() - veiled) <= 2 && outside.red() == outside.blue(),
             qPrintable(outside.name()));
}

void NavigatorFrameTest::scrollDrawsOnlyTheUncoveredStrip()
{
    shown_navigator shown;
    QVERIFY(shown.navigator->transform().m11() < 0.2);
    // The boxes' own shadow serves as the pattern for the two counted rectangles.
    const auto *like = qobject_cast<const QGraphicsDropShadowEffect *>(
        shown.fixture.entityBox(QStringLiteral("Near"))->graphicsEffect());
    QVERIFY(like);
    QWidget *viewport = shown.view->viewport();
    const QRectF seen = shown.view->mapToScene(viewport->rect()).boundingRect();
    // A scroll of 10 px uncovers a strip that reaches into the first box and
    // stays 70 px short of the second, farther than the second's shadow.
    auto *reached = new counted_box(QRectF(0, 0, 100, 50), *like);
    // Its top is 5 units below the visible part, so a scroll of 10 pixels at scale 1 shows its
    // first 5.
    reached->setPos(seen.center().x() - 150, seen.bottom() + 5);
    auto *beyond = new counted_box(QRectF(0, 0, 100, 50), *like);
    // Starts 80 units below the visible part and is still 70 away after the scroll.
    beyond->setPos(seen.center().x() + 50, seen.bottom() + 80);
    // The scene owns both rectangles from here on.
    shown.view->scene()->addItem(reached);
    shown.view->scene()->addItem(beyond);
    // Adding the items causes paints of its own. They have to be over before the counters go back
    // to 0, or they would be taken for paints caused by the scroll.
    QTest::qWait(50);
    reached->paints = 0;
    beyond->paints = 0;
    QScrollBar *bar = shown.view->verticalScrollBar();
    const int start = bar->value();
    bar->setValue(start + 10);
    // Makes sure that the bar was not stopped by the end of its range; a shorter scroll would not
    // uncover the strip the positions are worked out for.
    QCOMPARE(bar->value(), start + 10);
    // The paint comes through the event loop, so it is waited for. Once it has come, the farther
    // box must still have none.
    QTRY_VERIFY_WITH_TIMEOUT(reached->paints > 0, 120000);
    QCOMPARE(beyond->paints, 0);
}

void NavigatorFrameTest::moverFollowsTheWheel()
{
    shown_navigator shown;
    QWidget *viewport = shown.view->viewport();
    const QPoint middle = viewport->rect().center();
    const int start = shown.view->verticalScrollBar()->value();
    // One notch toward the user without a modifier, which scrolls down and does not zoom.
    QWheelEvent wheel(middle, viewport->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    QVERIFY(shown.view->verticalScrollBar()->value() > start);
    const QRectF seen = shown.view->mapToScene(viewport->rect()).boundingRect();
    // Compared exactly and without waiting: the mover has to be in its new place by the time the
    // wheel event has been handled.
    QCOMPARE(shown.navigator->getMover()->geometry(), shown.navigator->mapFromScene(seen).boundingRect());
}

namespace {

// The scene as a render of it through the navigator's fit draws it.
QImage renderedScene(view::main_view_navigator &navigator, QGraphicsScene &scene)
{
    // The image gets the viewport's size and ground colour, so that it can be compared with the
    // grabbed picture pixel by pixel.
    QWidget *viewport = navigator.viewport();
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(viewport->palette().color(viewport->backgroundRole()));
    QPainter painter(&image);
    // The same render hints as the navigator's, since a difference in antialiasing would show at
    // every edge.
    painter.setRenderHints(navigator.renderHints());
    // The source is exactly the part of the scene that the navigator shows, stretched over the
    // whole image. Keeping the aspect ratio could leave a margin when the two rectangles differ by
    // rounding, and shift the picture.
    scene.render(&painter, QRectF(QPointF(), QSizeF(viewport->size())),
                 navigator.mapToScene(viewport->rect()).boundingRect(), Qt::IgnoreAspectRatio);
    return image;
}

// The largest difference among red, green and blue: (10, 20, 30) and (12, 15, 30) are 5 apart.
// Alpha is not looked at.
int channelDistance(const QColor &a, const QColor &b)
{
    return qMax(qMax(qAbs(a.red() - b.red()), qAbs(a.green() - b.green())), qAbs(a.blue() - b.blue()));
}

} // namespace

void NavigatorFrameTest::pictureAsTheSceneDraws_data()
{
    QTest::addColumn<bool>("selected");

    QTest::newRow("boxes, a connector, a comment, an enumeration, a frame") << false;
    QTest::newRow("the same with one box selected") << true;
}

void NavigatorFrameTest::pictureAsTheSceneDraws()
{
    QFETCH(bool, selected);

    diagram_project fixture;
    // Customer and Order share the namespace "shop", which gets a background below, so a frame is
    // drawn around the two.
    const model::entity_ptr customer = fixture.saveEntity(QStringLiteral("shop"), QStringLiteral("Customer"));
    const model::entity_ptr order = fixture.saveEntity(QStringLiteral("shop"), QStringLiteral("Order"));
    // The relation between the two entities is what gives the scene its connector, whose presence
    // is checked after the load.
    fixture.saveRelation(order, QStringLiteral("customer"), customer, true);
    fixture.placeBox(customer, 0, 0);
    fixture.placeBox(order, 900, 600);
    fixture.placeComment(fixture.saveComment(QStringLiteral("Note")), 1800, 0);
    fixture.placeEnumeration(fixture.saveEnumeration(QString(), QStringLiteral("State")), 0, 1200);
    fixture.setNamespaceBackground(QStringLiteral("shop"), QColor(200, 255, 200));
    fixture.load();
    fixture.window->resize(1000, 800);
    fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.window.get()));
    view::main_view_navigator *navigator = view::main_wnd_internals::of(*fixture.window)->m_pNavigator;
    // Without the connector the comparison would still pass, but would not cover it.
    QVERIFY(fixture.connector(QStringLiteral("Order"), QStringLiteral("Customer")));
    if (selected)
        fixture.entityBox(QStringLiteral("Order"))->setSelected(true);
    navigator->doMainViewMoved();
    // The picture is drawn again once the scene has been quiet.
    QTest::qWait(400);
    // Converted to the format of the rendered image.
    const QImage picture = navigator->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = renderedScene(*navigator, *fixture.scene());
    QCOMPARE(picture.size(), expected.size());

    // The corner pixel of the render stands for the ground; whatever differs from it counts as
    // drawn.
    const QColor background = expected.pixelColor(0, 0);
    for (QGraphicsItem *item : fixture.scene()->items()) {
        // Items of other classes and hidden ones are passed over here; the pixel count further
        // down takes in what they draw.
        auto *box = dynamic_cast<view::base_item *>(item);
        if (!box || !box->isVisible())
            continue;
        const QPoint centre = navigator->mapFromScene(box->sceneBoundingRect().center());
        const QColor shown = picture.pixelColor(centre);
        // First the item has to be there at all: if its centre had the ground's colour, it would
        // be missing from the picture.
        QVERIFY2(shown != background, qPrintable(QStringLiteral("%1 (type %2) not drawn").arg(box->getItemName()).arg(box->type())));
        // At an item's centre the colour may be off by 8 in a channel, a closer limit than the 24
        // used for the whole picture, where edges and shadows come in.
        QVERIFY2(channelDistance(shown, expected.pixelColor(centre)) <= 8,
                 qPrintable(QStringLiteral("%1: %2, rendered %3")
                                .arg(box->getItemName(), shown.name(), expected.pixelColor(centre).name())));
    }
    // Everywhere else too: shadows, frames, the connector.
    int differing = 0;
    int drawn = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (expected.pixelColor(x, y) != background)
                ++drawn;
            if (channelDistance(picture.pixelColor(x, y), expected.pixelColor(x, y)) > 24)
                ++differing;
        }
    // With nothing drawn, the next check would pass as 0 <= 0.
    QVERIFY(drawn > 0);
    // At most one differing pixel for 50 drawn ones, that is 2 %: with 10000 drawn pixels, up to
    // 200 may differ.
    QVERIFY2(differing * 50 <= drawn, qPrintable(QStringLiteral("%1 of %2 pixels differ").arg(differing).arg(drawn)));
}

void NavigatorFrameTest::frameGeometry_data()
{
    QTest::addColumn<bool>("record");
    QTest::addColumn<int>("members");
    QTest::addColumn<bool>("visible");

    QTest::newRow("no background record: hidden, even with boxes") << false << 2 << false;
    QTest::newRow("record and two boxes: around them, grown by 40") << true << 2 << true;
    // The boxes are first inserted and then removed again, so this row tests the removal and not a
    // frame that was empty from the start.
    QTest::newRow("last member removed and refreshed: hidden") << true << 0 << false;
}

void NavigatorFrameTest::frameGeometry()
{
    QFETCH(bool, record);
    QFETCH(int, members);
    QFETCH(bool, visible);

    main_wnd_test::installation installation;
    view::color_settings::initListOfColorByProject(true);
    // The list is static and shared by the process; a record left in it would give the frame of
    // the first row a background.
    view::color_settings::m_lstColorByNamespace.clear();
    const QColor fill(10, 200, 30);
    if (record)
        setBackground(QStringLiteral("model"), fill);
    view::namespace_item frame(QStringLiteral("model"));
    const auto first = memberBox(QRectF(0, 0, 100, 50));
    const auto second = memberBox(QRectF(200, 100, 80, 60));
    // Two boxes under one key: the first stays and the second is ignored. The rectangle checked at
    // the end reaches back to the first box, which shows it.
    frame.insertItem(QStringLiteral("ENTITY"), QStringLiteral("ITEM_1"), first.get());
    frame.insertItem(QStringLiteral("ENTITY"), QStringLiteral("ITEM_1"), second.get());
    frame.insertItem(QStringLiteral("ENUM"), QStringLiteral("ITEM_2"), second.get());
    // An empty key and, in the next call, a null box are turned away, so of the five calls two
    // leave an entry.
    frame.insertItem(QStringLiteral("ENUM"), QString(), second.get());
    frame.insertItem(QStringLiteral("ENUM"), QStringLiteral("ITEM_3"), nullptr);
    QCOMPARE(frame.getListOfItems().count(), 2L);
    // The frame's visibility and rectangle are checked after this call, and the removals below are
    // followed by another one for the same reason.
    frame.forceRefresh();
    if (members == 0) {
        frame.removeItem(QStringLiteral("ENTITY"), QStringLiteral("ITEM_1"));
        frame.removeItem(QStringLiteral("ENUM"), QStringLiteral("ITEM_2"));
        frame.forceRefresh();
    }

    QCOMPARE(frame.isVisible(), visible);
    // Cleared before the early return, so the shared list is left empty for hidden and visible
    // frames alike.
    view::color_settings::m_lstColorByNamespace.clear();
    if (!visible)
        return;
    // The boxes together cover (0, 0) to (280, 160); grown by 40 on each side, that is (-40, -40)
    // to (320, 200).
    QCOMPARE(frame.rect(), QRectF(QPointF(-40, -40), QPointF(320, 200)));
    QCOMPARE(frame.brush().color(), fill);
    QCOMPARE(frame.brush().style(), Qt::SolidPattern);
    // The border takes its colour from the fill: darker(150) divides the brightness by 1.5.
    QCOMPARE(frame.pen().color(), fill.darker(150));
    QCOMPARE(frame.pen().widthF(), 2.0);
    QCOMPARE(frame.toolTip(), QStringLiteral("Namespace  { }  model"));
}

void NavigatorFrameTest::frameTexts()
{
    main_wnd_test::installation installation;
    view::namespace_item frame(QStringLiteral("model"));
    // The corner has half units on purpose. The text is drawn 10 to the right and 20 down at whole
    // coordinates: -40.5 + 10 is -30.5 and is recorded as -30.
    frame.setRect(QRectF(-40.5, -40.5, 100, 100));
    frame_text_device device;
    QPainter painter(&device);
    QStyleOptionGraphicsItem option;
    // paint() is called directly, with no scene or view, so the engine records nothing but the
    // frame's own drawing.
    frame.paint(&painter, &option, nullptr);
    painter.end();
    QCOMPARE(device.engine.texts, QStringList{"{ }  model at -30,-20"});
}

void NavigatorFrameTest::frameMouse()
{
    diagram_project fixture;
    fixture.placeBox(fixture.saveEntity(QStringLiteral("model"), QStringLiteral("Inside")), 0, 0);
    fixture.placeBox(fixture.saveEntity(QStringLiteral("model"), QStringLiteral("Other")), 400, 300);
    // Stored before the load, since a namespace without a background record has a hidden frame.
    fixture.setNamespaceBackground(QStringLiteral("model"), QColor(200, 255, 200));
    fixture.load();
    view::namespace_item *frame = fixture.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("model"));
    QVERIFY(frame->isVisible());
    // The test works on the fixture's own graphics view, not on the one in a main window.
    QGraphicsView *graphics = fixture.graphicsView.get();
    graphics->show();
    QVERIFY(QTest::qWaitForWindowExposed(graphics));
    graphics->setDragMode(QGraphicsView::RubberBandDrag);
    graphics->resetTransform();
    graphics->centerOn(frame);
    // Between the two boxes, inside the frame.
    const QPoint gap = graphics->mapFromScene(QPointF(300, 150));
    // Makes sure that the frame is the topmost item here; on a box or on bare canvas the rest
    // would test something else.
    QCOMPARE(graphics->itemAt(gap), frame);

    QSignalSpy menus(fixture.scene(), &view::scene::onShowCtxMnuProject);
    QTest::mousePress(graphics->viewport(), Qt::RightButton, Qt::NoModifier, gap);
    QTest::mouseRelease(graphics->viewport(), Qt::RightButton, Qt::NoModifier, gap);
    // The request for the menu does not come during the click. It follows through the event loop,
    // which is why the next check waits for it.
    QCOMPARE(menus.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(menus.count(), 1, 120000);

    // A left drag from the frame selects the box it covers.
    fixture.scene()->clearSelection();
    // In the frame's margin: the frame begins 40 units outside the boxes, so (-20, -20) lies on
    // the frame but on no box.
    const QPoint from = graphics->mapFromScene(QPointF(-20, -20));
    const QPoint to = graphics->mapFromScene(fixture.entityBox(QStringLiteral("Inside"))->sceneBoundingRect().bottomRight()
                                             + QPointF(10, 10));
    QTest::mousePress(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // The drag goes by way of a midpoint, so that the view sees a movement in progress and not a
    // single jump.
    QTest::mouseMove(graphics->viewport(), (from + to) / 2);
    QTest::mouseMove(graphics->viewport(), to);
    QTest::mouseRelease(graphics->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    const QList<QGraphicsItem *> selected = fixture.scene()->selectedItems();
    // One item and no more: the frame itself, though touched by the band, is not selected, and the
    // other box is out of reach.
    QCOMPARE(selected.count(), 1);
    QCOMPARE(selected.first(), fixture.entityBox(QStringLiteral("Inside")));
    // The drag drew a band; it must not have moved the frame.
    QCOMPARE(frame->pos(), QPointF());
}

void NavigatorFrameTest::backgroundFromTheNamespaceDialog_data()
{
    QTest::addColumn<bool>("change");
    QTest::addColumn<int>("reloads");

    QTest::newRow("background #00ff00: one reload, the frame of b shows it") << true << 1;
    QTest::newRow("closed without a change: no reload") << false << 0;
}

void NavigatorFrameTest::backgroundFromTheNamespaceDialog()
{
    QFETCH(bool, change);
    QFETCH(int, reloads);

    diagram_project fixture;
    fixture.saveEntity(QStringLiteral("a"), QStringLiteral("A"));
    fixture.saveEntity(QStringLiteral("b"), QStringLiteral("B"));
    fixture.load();
    // Neither namespace has a background yet, so a frame that is visible later owes it to the
    // dialog.
    QVERIFY(!fixture.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("b"))->isVisible());
    // Called by name through the meta-object. invokeMethod returns false when no method fits the
    // name and arguments, so QVERIFY also catches a renamed slot.
    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "doShowCtxMnuNamespace",
                                      Q_ARG(QString, QStringLiteral("b"))));
    QString shownNamespace;
    // The answer for the colour choice is queued in advance. In the row without a change nothing
    // asks for it.
    fixture.installation.prompter.colors.enqueue(QColor(0, 255, 0));
    // Runs while the dialog is open. It captures locals by reference, which works because the
    // dialog is opened and closed within this function.
    fixture.installation.prompter.dialogActions = [&](QDialog *dialog) {
        const auto *list = dialog->findChild<QListWidget *>(QStringLiteral("m_lstNamespace"));
        shownNamespace = list && list->currentItem() ? list->currentItem()->text() : QString();
        // Ticking the box is what leads to the colour choice, which the queued colour answers.
        if (change)
            dialog->findChild<QCheckBox *>(QStringLiteral("m_chkNamespaceBackgroundColor"))->setChecked(true);
        // The dialog is closed by reject() in both rows. A colour that was set still counts, as
        // the expected reload shows.
        dialog->reject();
    };
    // Created after the first load, so that it counts only the reloads the dialog causes.
    QSignalSpy loads(fixture.window.get(), &view::main_wnd::onLoadProject);

    QVERIFY(QMetaObject::invokeMethod(fixture.window.get(), "doColorByNamespace"));

    // The dialog has to open on the namespace whose context menu was asked for, although "a" also
    // exists.
    QCOMPARE(shownNamespace, QStringLiteral("{ } b"));
    QCOMPARE(loads.count(), reloads);
    // Looked up again after the dialog, not kept from before, because a reload may have built new
    // frames.
    const view::namespace_item *frame = fixture.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("b"));
    QCOMPARE(frame->isVisible(), change);
    if (change)
        QCOMPARE(frame->brush().color(), QColor(0, 255, 0));
    // The colour was chosen for "b" and must not spread to the other namespace.
    QVERIFY(!fixture.scene()->getListOfNamespaceItems().getByKey(QStringLiteral("a"))->isVisible());
}

#include "navigator_frame_test.moc"

void NavigatorFrameTest::frameAfterLayoutAndItsUndo()
{
    shown_navigator shown;
    // Six more boxes in a zigzag: x grows by 400 while y changes between 0 and 300, giving (0, 0),
    // (400, 300), (800, 0) and so on. The layout then has something to rearrange.
    for (int i = 0; i < 6; ++i)
        shown.fixture.placeBox(shown.fixture.saveEntity(QString(), QStringLiteral("E%1").arg(i)), 400.0 * i,
                               300.0 * (i % 2));
    shown.fixture.load();
    QCOMPARE(navigatorFault(shown), QString());
    // The layout moves the boxes and may change the scene's extent; the navigator has to fit the
    // new extent without being told by the test. Undo and redo below are checked in the same way.
    shown.fixture.window->doOrganizeLayout();
    QCOMPARE(navigatorFault(shown), QString());
    shown.fixture.window->getUndoStack()->undo();
    QCOMPARE(navigatorFault(shown), QString());
    shown.fixture.window->getUndoStack()->redo();
    QCOMPARE(navigatorFault(shown), QString());
}

void NavigatorFrameTest::frameAfterProjectSwitch()
{
    shown_navigator shown;
    QCOMPARE(navigatorFault(shown), QString());
    // A second project of a smaller extent, then back to the first.
    const QString first = shown.fixture.path();
    const QString second = QFileInfo(first).dir().filePath(QStringLiteral("second.tvl"));
    // The copy is made before "Wide" is placed, so it keeps the extent of 3000 while the first
    // project grows to 9000.
    QVERIFY(QFile::copy(first, second));
    shown.fixture.placeBox(shown.fixture.saveEntity(QString(), QStringLiteral("Wide")), 9000, 200);
    shown.fixture.load();
    QCOMPARE(navigatorFault(shown), QString());
    // From the wide project to the narrow one, and below back again: the fit has to follow the
    // scene both when it shrinks and when it grows.
    shown.fixture.window->doLoadProject(second);
    QCOMPARE(navigatorFault(shown), QString());
    shown.fixture.window->doLoadProject(first);
    QCOMPARE(navigatorFault(shown), QString());
}
