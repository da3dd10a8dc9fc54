// The main view of the diagram in a shown window: its zoom limits, the
// wheel, the zoom tool and the zoom menu, Control and the mouse, and the
// view state stored per project file.
#include "diagram_project_fixture.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/zoom_in_out.h"
#include "core/view/main_wnd/main_wnd_fixture.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGraphicsRectItem>
#include <QMenuBar>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// A shown window on a project whose boxes spread over 3000 x 3000, so that
// the main view scrolls at every zoom.
struct shown_view
{
    // The boxes and the second project file are stored before the load, so the window opens on a
    // finished project. The view and zoom pointers are taken last, from the window's internals.
    shown_view()
    {
        fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("Near")), 0, 0);
        fixture.placeBox(fixture.saveEntity(QString(), QStringLiteral("Far")), 3000, 3000);
        // The second file goes into the directory of the first, so both tests that switch projects
        // and those that reload work side by side on disk.
        other = main_wnd_test::makeProjectFile(QFileInfo(fixture.path()).absolutePath(), QStringLiteral("other"));
        fixture.load();
        fixture.window->resize(1000, 800);
        fixture.window->show();
        view::main_wnd_test_access::centralTabs(*fixture.window)->setCurrentIndex(0);
        // A failed wait prints a warning and no more; the two pointers below are set all the same.
        if (!QTest::qWaitForWindowExposed(fixture.window.get()))
            qWarning("the window is not shown");
        view = view::main_wnd_internals::of(*fixture.window)->m_pMainView;
        zoom = view::main_wnd_internals::of(*fixture.window)->m_pZoomInOut;
    }

    // Sends the key straight to the view, so keyboard focus plays no part. The press carries the
    // Control modifier and the release carries none. sendEvent returns after delivery, so the drag
    // mode can be read at once.
    void controlKey(QEvent::Type type)
    {
        QKeyEvent key(type, Qt::Key_Control, type == QEvent::KeyPress ? Qt::ControlModifier : Qt::NoModifier);
        QCoreApplication::sendEvent(view, &key);
    }

    // A wheel turn over the viewport at `at` with the keyboard's `modifiers`;
    // true when the view took it.
    bool wheel(const QPoint &at, int delta, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // The pixel delta stays empty and the turn goes in as the angle delta, where 120 is one
        // notch of a common wheel: positive is away from the user, negative toward the user.
        QWheelEvent event(at, view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        // The viewport is the target because a scroll area receives its wheel events there.
        // Delivery is synchronous, so the event holds the view's answer when isAccepted() is read.
        QCoreApplication::sendEvent(view->viewport(), &event);
        return event.isAccepted();
    }

    // Holds the window that `view` and `zoom` point into; neither pointer owns anything, and both
    // are good for as long as this member lives.
    diagram_project fixture;
    // A second project file beside the first.
    QString other;
    view::main_view *view = nullptr;
    view::zoom_in_out *zoom = nullptr;
};

// A square that counts the hover entries it gets.
class hover_probe : public QGraphicsRectItem
{
public:
    // Without setAcceptHoverEvents(true) a graphics item gets no hover events, and the count would
    // stay 0 in both rows of the hover test.
    explicit hover_probe(const QRectF &rect) : QGraphicsRectItem(rect) { setAcceptHoverEvents(true); }
    int entries = 0;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override
    {
        ++entries;
        QGraphicsRectItem::hoverEnterEvent(event);
    }
};

// Gives the table's rows as "id zoom x y", joined by '|', for example "1 150 120 40". A second row
// would lengthen the text, so a comparison with one row also proves that no other row was added.
QString storedViewRow(const QString &path)
{
    const context_test::file_probe probe(path);
    return probe.value(QStringLiteral("SELECT group_concat(id || ' ' || zoom_percent || ' ' || pos_x || ' ' "
                                      "|| pos_y, '|') FROM t_view_main_view"))
        .toString();
}

} // namespace

// Qt Test runs the private slots as tests and uses a slot with the ending _data to fill the table
// of the test it is named after. Each test builds its own shown_view, so zoom, scroll position and
// project files do not carry over from one test or row to the next.
class MainViewTest : public QObject
{
    Q_OBJECT

private slots:
    void zoom_data();
    void zoom();
    void wheelKeepsThePointUnderTheMouse();
    void scrollHoversOnlyUnderThePointer_data();
    void scrollHoversOnlyUnderThePointer();
    void control();
    void controlWheelWithoutFocus();
    void selectAllAndRightClick();
    void selectAllAfterAClickOnABox();
    void zoomToolFollowsTheTab();
    void savedState_data();
    void savedState();
    void restoredState_data();
    void restoredState();
    void refusedStateSave();
    void viewerModeSavesNoState();
};

TVL_TEST_CLASS(MainViewTest);

// The meaning of `value` depends on `action`: a percentage for "set" and "menu", a wheel delta for
// "wheel", a slider position for "slider". The button rows leave it at 0. `accepted` is compared
// for "set" and "wheel" alone.
void MainViewTest::zoom_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slider");

    // The view goes up to 300 % while the slider ends at 200, so the text and the slider may
    // differ: 300 gives the text "300%" and the slider position 200.
    QTest::newRow("100 %, set 300: scale 3") << 100 << "set" << 300 << true << 300 << "300%" << 200;
    QTest::newRow("100 %, set 301: refused") << 100 << "set" << 301 << false << 100 << "100%" << 100;
    QTest::newRow("300 %, set 310: refused") << 300 << "set" << 310 << false << 300 << "300%" << 200;
    QTest::newRow("300 %, set 290: accepted") << 300 << "set" << 290 << true << 290 << "290%" << 200;
    QTest::newRow("set 0: refused") << 50 << "set" << 0 << false << 50 << "50%" << 50;
    QTest::newRow("set -5: refused") << 50 << "set" << -5 << false << 50 << "50%" << 50;
    // A value outside the limits is still taken when it leads back toward them: from 2, the value
    // 5 is nearer to the range. The same 5 is refused when it comes from 200, as a row of
    // restoredState_data shows.
    QTest::newRow("set 5 from 2 %: back toward the range, accepted")
        << 2 << "set" << 5 << true << 5 << "5%" << 5;
    // One notch is 10 points, so this turn asks for 0 %, which is refused just as "set 0" is. The
    // event stays unaccepted.
    QTest::newRow("10 %, wheel toward the user: refused, not accepted")
        << 10 << "wheel" << -120 << false << 10 << "10%" << 10;
    QTest::newRow("10 %, wheel away: 20 %") << 10 << "wheel" << 120 << true << 20 << "20%" << 20;
    QTest::newRow("240 %, wheel away: 250 % shown, slider at its end")
        << 240 << "wheel" << 120 << true << 250 << "250%" << 200;
    // Setting the slider's value moves the tool's text to "5%" but leaves the view at 100 %, so
    // here alone `percent` and `text` disagree.
    QTest::newRow("100 %, slider to 5: text follows, the view does not")
        << 100 << "slider" << 5 << true << 100 << "5%" << 5;
    QTest::newRow("zoom-in button: plus 10") << 100 << "in" << 0 << true << 110 << "110%" << 110;
    QTest::newRow("zoom-out button: minus 10") << 100 << "out" << 0 << true << 90 << "90%" << 90;
    // The start of 400 % is beyond what setZoomPercent takes from 100; the text button must lead
    // back to 100 % from there too.
    QTest::newRow("scale 4 set directly, text button: scale 1")
        << 400 << "text" << 0 << true << 100 << "100%" << 100;
    QTest::newRow("menu \"&Zoom view to 75%\"") << 200 << "menu" << 75 << true << 75 << "75%" << 75;
    QTest::newRow("menu \"&Zoom view to 25%\"") << 200 << "menu" << 25 << true << 25 << "25%" << 25;
}

void MainViewTest::zoom()
{
    QFETCH(int, from);
    QFETCH(QString, action);
    QFETCH(int, value);
    QFETCH(bool, accepted);
    QFETCH(int, percent);
    QFETCH(QString, text);
    QFETCH(int, slider);

    shown_view shown;
    // The transform is scaled directly, past the checks of setZoomPercent, so that starts such as
    // 2 % and 400 % can be set up.
    shown.view->resetTransform();
    shown.view->scale(from / 100.0, from / 100.0);
    // The direct scaling does not tell the zoom tool, so it is given the start value by hand; its
    // text and slider then match the view before the action.
    shown.zoom->doViewZoomed(from);
    // Created after the set-up, so that the count covers the action alone.
    QSignalSpy zoomed(shown.view, &view::main_view::onViewZoomed);
    const Ui_wnd_zoom_in_out &form = shown.zoom->form();

    if (action == QLatin1String("set")) {
        // The return value and the signal have to agree: a taken value gives true and one signal,
        // a refused value gives false and none.
        QCOMPARE(shown.view->setZoomPercent(value), accepted);
        QCOMPARE(zoomed.count(), accepted ? 1 : 0);
    } else if (action == QLatin1String("wheel")) {
        shown.controlKey(QEvent::KeyPress);
        QCOMPARE(shown.wheel(QPoint(100, 100), value), accepted);
    } else if (action == QLatin1String("slider")) {
        form.m_sliderZoom->setValue(value);
    } else if (action == QLatin1String("in")) {
        form.m_btnZoomIn->click();
    } else if (action == QLatin1String("out")) {
        form.m_btnZoomOut->click();
    } else if (action == QLatin1String("text")) {
        form.m_btnZoomText->click();
    } else {
        // The marker %1 is replaced and the last percent sign stays, so 75 looks for "&Zoom view
        // to 75%".
        main_wnd_test::findAction(*shown.fixture.window, QStringLiteral("&Zoom view to %1%").arg(value))->trigger();
    }

    QCOMPARE(shown.view->getZoomPercent(), percent);
    // Zooming must scale both axes alike, or the boxes would be distorted.
    QCOMPARE(shown.view->transform().m11(), shown.view->transform().m22());
    // The percentage is a whole number, so 100 would also be reported for a factor such as 1.004;
    // the factor itself has to be 1.
    if (action == QLatin1String("text"))
        QCOMPARE(shown.view->getZoomFactor(), 1.0);
    QCOMPARE(form.m_btnZoomText->text(), text);
    QCOMPARE(form.m_sliderZoom->value(), slider);
}

void MainViewTest::wheelKeepsThePointUnderTheMouse()
{
    shown_view shown;
    // At 50 % the 3000 units between the boxes take 1500 pixels, more than the window's 1000 x
    // 800, so both scroll bars have room to move.
    QVERIFY(shown.view->setZoomPercent(50));
    // Both bars start in the middle. At an end of its range a bar could not move far enough to
    // hold the point in place.
    shown.view->horizontalScrollBar()->setValue(shown.view->horizontalScrollBar()->maximum() / 2);
    shown.view->verticalScrollBar()->setValue(shown.view->verticalScrollBar()->maximum() / 2);
    // A point away from the viewport's centre, since a zoom around the centre would move it and so
    // fail the check below.
    const QPoint mouse(230, 170);
    const QPointF under = shown.view->mapToScene(mouse);
    shown.controlKey(QEvent::KeyPress);

    QVERIFY(shown.wheel(mouse, 120));

    QCOMPARE(shown.view->getZoomPercent(), 60);
    const QPoint after = shown.view->mapFromScene(under);
    // The bars hold whole pixels, so the point may land one pixel off after the step from 50 % to
    // 60 %.
    QVERIFY2((after - mouse).manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(after.x()).arg(after.y())));
}

void MainViewTest::scrollHoversOnlyUnderThePointer_data()
{
    QTest::addColumn<bool>("pointerLeft");
    QTest::addColumn<int>("entries");
    QTest::newRow("the pointer still over the viewport: what comes under it is hovered") << false << 1;
    QTest::newRow("the pointer gone to the menu bar: nothing is hovered where it was") << true << 0;
}

// A scroll shows other items where the pointer last was in the viewport;
// only a pointer that is still there hovers them.
void MainViewTest::scrollHoversOnlyUnderThePointer()
{
    QFETCH(bool, pointerLeft);
    QFETCH(int, entries);

    shown_view shown;
    shown.view->setZoomPercent(100);
    // Puts the middle of the viewport on canvas between the boxes at 0 and 3000, so the click
    // below meets no item.
    shown.view->centerOn(500.0, 500.0);
    QWidget *viewport = shown.view->viewport();
    const QPoint spot(viewport->width() / 2, viewport->height() / 2);
    // The pointer there, then a click on empty canvas: the last mouse event
    // the view keeps.
    QTest::mouseMove(viewport, spot);
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, spot);
    auto *probe = new hover_probe(QRectF(-20.0, -20.0, 40.0, 40.0));
    // The square is centred on its own origin and starts 1200 units below the spot. At 100 % that
    // is 1200 pixels, outside a window 800 high, so it cannot be hovered before the scroll.
    probe->setPos(shown.view->mapToScene(spot) + QPointF(0.0, 1200.0));
    // The scene owns the probe from here on, so the test does not delete it.
    shown.fixture.scene()->addItem(probe);
    if (pointerLeft)
        QTest::mouseMove(shown.fixture.window->menuBar(), QPoint(10, 10));
    // Confirms the premise of the row through the real cursor position before anything is
    // scrolled.
    QCOMPARE(viewport->rect().contains(viewport->mapFromGlobal(QCursor::pos())), !pointerLeft);

    // Moves the view down by the same 1200 units, which brings the probe under the spot.
    shown.view->centerOn(shown.view->mapToScene(viewport->rect().center()) + QPointF(0.0, 1200.0));
    // Lets pending events run, so that a hover that arrives through the event loop is counted as
    // well.
    QCoreApplication::processEvents();

    // Proves that the scroll did bring the probe to the spot. Without this, a count of 0 could
    // just mean that the scroll missed.
    QVERIFY(probe->contains(probe->mapFromScene(shown.view->mapToScene(spot))));
    QCOMPARE(probe->entries, entries);
}

void MainViewTest::control()
{
    shown_view shown;
    QCOMPARE(shown.view->dragMode(), QGraphicsView::RubberBandDrag);
    shown.controlKey(QEvent::KeyPress);
    QCOMPARE(shown.view->dragMode(), QGraphicsView::ScrollHandDrag);
    shown.controlKey(QEvent::KeyRelease);
    QCOMPARE(shown.view->dragMode(), QGraphicsView::RubberBandDrag);

    // Released outside the view: the next move over it restores the band.
    shown.controlKey(QEvent::KeyPress);
    // A turn of 0 is taken without changing the zoom, which is still 100 % at the end of the test.
    QVERIFY(shown.wheel(QPoint(50, 50), 0));
    // Built by hand so that it carries no modifier. The view gets no key release in this part and
    // has to learn from the move that Control is up.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, 60), shown.view->viewport()->mapToGlobal(QPointF(60, 60)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(shown.view->viewport(), &move);
    QCOMPARE(shown.view->dragMode(), QGraphicsView::RubberBandDrag);
    // Without Control the view still takes the wheel, but not as a zoom.
    QVERIFY(shown.wheel(QPoint(50, 50), 120, Qt::NoModifier));
    QCOMPARE(shown.view->getZoomPercent(), 100);
}

void MainViewTest::controlWheelWithoutFocus()
{
    shown_view shown;
    // Despite its name, `tree` is the tab widget; it takes the focus away from the view.
    QWidget *tree = view::main_wnd_test_access::centralTabs(*shown.fixture.window);
    tree->setFocus();
    QVERIFY(!shown.view->hasFocus());

    // No key press was sent to the view: the Control modifier in the wheel event has to be enough,
    // and takes 100 % to 110 %.
    QVERIFY(shown.wheel(QPoint(50, 50), 120));

    QCOMPARE(shown.view->getZoomPercent(), 110);
    QVERIFY(shown.wheel(QPoint(50, 50), -120));
    QCOMPARE(shown.view->getZoomPercent(), 100);
}

void MainViewTest::selectAllAndRightClick()
{
    shown_view shown;
    const model::comment_ptr note = shown.fixture.saveComment(QStringLiteral("Note"));
    shown.fixture.placeComment(note, 400, 0);
    // The comment is placed in the project and reaches the scene with this load.
    shown.fixture.load();
    shown.fixture.scene()->clearSelection();
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(shown.view, &selectAll);
    // The scene holds two boxes and a comment. Control+A takes the two boxes, and the loop below
    // checks by type that the comment is not one of them.
    QCOMPARE(shown.fixture.scene()->selectedItems().count(), 2);
    for (QGraphicsItem *each : shown.fixture.scene()->selectedItems())
        QCOMPARE(each->type(), int(view::base_item::entityItemType));

    QSignalSpy menus(shown.fixture.scene(), &view::scene::onShowCtxMnuProject);
    shown.view->resetTransform();
    shown.view->centerOn(shown.fixture.entityBox(QStringLiteral("Near")));
    // Mapped after centerOn, because scrolling changes which viewport point lies over the box.
    const QPoint onBox = shown.view->mapFromScene(shown.fixture.entityBox(QStringLiteral("Near"))->sceneBoundingRect().center());
    QTest::mousePress(shown.view->viewport(), Qt::RightButton, Qt::NoModifier, onBox);
    QTest::mouseRelease(shown.view->viewport(), Qt::RightButton, Qt::NoModifier, onBox);
    QCOMPARE(menus.count(), 0);
    // The point (1500, 1500) is far from the boxes at 0 and 3000 and from the comment at (400, 0),
    // so this right click meets bare canvas and asks for the project's menu.
    shown.view->centerOn(QPointF(1500, 1500));
    const QPoint middle = shown.view->mapFromScene(QPointF(1500, 1500));
    QTest::mousePress(shown.view->viewport(), Qt::RightButton, Qt::NoModifier, middle);
    QTest::mouseRelease(shown.view->viewport(), Qt::RightButton, Qt::NoModifier, middle);
    QCOMPARE(menus.count(), 1);
    QCOMPARE(menus.first().first().value<model::project_ptr>(), shown.fixture.project());
}

void MainViewTest::selectAllAfterAClickOnABox()
{
    shown_view shown;
    shown.view->resetTransform();
    view::entity_item *near = shown.fixture.entityBox(QStringLiteral("Near"));
    shown.view->centerOn(near);
    shown.fixture.scene()->clearSelection();
    const QPoint onBox = shown.view->mapFromScene(near->sceneBoundingRect().center());
    QTest::mouseClick(shown.view->viewport(), Qt::LeftButton, Qt::NoModifier, onBox);
    QCOMPARE(shown.fixture.scene()->selectedItems().count(), 1);
    // The keys go to whichever widget the click left with the focus, not straight to the view as
    // in selectAllAndRightClick. This way the test also covers a click that moves the focus.
    QWidget *keys = QApplication::focusWidget();
    QVERIFY(keys);
    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(shown.fixture.scene()->selectedItems().count(), 2);
}

void MainViewTest::zoomToolFollowsTheTab()
{
    shown_view shown;
    QTabWidget *tabs = view::main_wnd_test_access::centralTabs(*shown.fixture.window);
    QVERIFY(shown.zoom->isEnabled());
    tabs->setCurrentIndex(1);
    QVERIFY(!shown.zoom->isEnabled());
    tabs->setCurrentIndex(0);
    QVERIFY(shown.zoom->isEnabled());
    // With the project gone, the tabs are switched away and back, and the tool must now stay
    // disabled on the very tab that enabled it before.
    view::main_wnd_test_access::setProject(*shown.fixture.window, nullptr);
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QVERIFY(!shown.zoom->isEnabled());
}

void MainViewTest::savedState_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("row");

    QTest::newRow("scale 1.5 at (120, 40): 150, 120, 40 in row 1") << 1.5 << "1 150 120 40";
    // The percentage is cut, not rounded: 99.9 is stored as 99.
    QTest::newRow("scale 0.999: 99") << 0.999 << "1 99 120 40";
}

void MainViewTest::savedState()
{
    QFETCH(double, scale);
    QFETCH(QString, row);

    shown_view shown;
    shown.view->resetTransform();
    shown.view->scale(scale, scale);
    // The bars are set after the scaling, because scaling changes their ranges and may shift their
    // values.
    shown.view->horizontalScrollBar()->setValue(120);
    shown.view->verticalScrollBar()->setValue(40);
    // saveState() returns an error object; one that is not valid means that the save went through.
    QVERIFY(!shown.view->saveState().isValid());
    QCOMPARE(storedViewRow(shown.fixture.path()), row);

    shown.view->verticalScrollBar()->setValue(45);
    QVERIFY(!shown.view->saveState().isValid());
    // The expected text is the old row with its last number replaced, so "1 150 120 40" becomes "1
    // 150 120 45". The second save has to change row 1, not add a row.
    QCOMPARE(storedViewRow(shown.fixture.path()), row.left(row.lastIndexOf(QLatin1Char(' '))) + QStringLiteral(" 45"));
    QVERIFY(shown.fixture.installation.prompter.calls.isEmpty());
}

// The `stored` tuples are in the order id, x, y, zoom, unlike the text of storedViewRow. A scroll
// of (-1, -1) means that the position is not compared, and 200 is the zoom left by the project
// open before.
void MainViewTest::restoredState_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<int>("messages");

    QTest::newRow("stored 75 % at (120, 40): opened so after another zoom")
        << "(1, 120, 40, 75)" << 75 << QPoint(120, 40) << 0;
    QTest::newRow("no row: the zoom carries over") << "" << 200 << QPoint(-1, -1) << 0;
    QTest::newRow("stored 5: refused, scroll still set") << "(1, 120, 40, 5)" << 200 << QPoint(120, 40) << 0;
    QTest::newRow("stored 100000: refused, scroll still set")
        << "(1, 120, 40, 100000)" << 200 << QPoint(120, 40) << 0;
    QTest::newRow("no column zoom_percent: the message, nothing changes")
        << "no column" << 200 << QPoint(-1, -1) << 1;
}

void MainViewTest::restoredState()
{
    QFETCH(QString, stored);
    QFETCH(int, percent);
    QFETCH(QPoint, scroll);
    QFETCH(int, messages);

    shown_view shown;
    const QString other = shown.other;
    // Another project open at 200 %, scrolled elsewhere.
    shown.fixture.window->doLoadProject(other);
    QVERIFY(shown.view->setZoomPercent(200));
    shown.view->horizontalScrollBar()->setValue(7);
    shown.view->verticalScrollBar()->setValue(9);
    {
        // The block ends the probe's life before the project is loaded again.
        const context_test::file_probe probe(shown.fixture.path());
        // Removes the state saved by the switch above, so the row inserted below is the only one.
        QVERIFY(probe.exec(QStringLiteral("DELETE FROM t_view_main_view")));
        if (stored == QLatin1String("no column")) {
            // The table is made anew without zoom_percent but with a row in it, so that the load
            // meets a missing column and not a missing table.
            QVERIFY(probe.exec(QStringLiteral("DROP TABLE t_view_main_view")));
            QVERIFY(probe.exec(QStringLiteral("CREATE TABLE t_view_main_view (id INTEGER PRIMARY KEY, "
                                              "pos_x INTEGER, pos_y INTEGER)")));
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_main_view VALUES (1, 120, 40)")));
        } else if (!stored.isEmpty()) {
            QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_main_view (id, pos_x, pos_y, zoom_percent) "
                                              "VALUES ")
                               + stored));
        }
    }

    shown.fixture.load();

    QCOMPARE(shown.view->getZoomPercent(), percent);
    if (scroll.x() >= 0)
        QCOMPARE(QPoint(shown.view->horizontalScrollBar()->value(), shown.view->verticalScrollBar()->value()),
                 scroll);
    const QStringList errors = shown.fixture.installation.prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), messages);
    if (messages)
        QVERIFY2(errors.first().startsWith(QStringLiteral("An error occurred loading the main view state :\n")),
                 qPrintable(errors.first()));
}

void MainViewTest::refusedStateSave()
{
    shown_view shown;
    const QString other = shown.other;
    {
        const context_test::file_probe probe(shown.fixture.path());
        // Both kinds of write get a trigger, so the save is refused whether it adds the row or
        // changes it. Both markers in the text take the same word, which gives the names
        // refuse_INSERT and refuse_UPDATE.
        for (const QString &write : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")})
            QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON t_view_main_view "
                                              "BEGIN SELECT RAISE(ABORT, 'refused by test'); END")
                                   .arg(write)));
    }

    // Opening another project saves the state of the one being left, and that save runs into the
    // trigger.
    shown.fixture.window->doLoadProject(other);

    const QStringList errors = shown.fixture.installation.prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    // The message ends with the database's own text, here the one raised by the trigger.
    QVERIFY2(errors.first().startsWith(QStringLiteral("An error occurred saving the main view state :\nrefused by test")),
             qPrintable(errors.first()));
    // The failed save is reported but does not keep the other project from opening.
    QCOMPARE(view::main_wnd_test_access::project(*shown.fixture.window)->getName(), QStringLiteral("other"));
}

void MainViewTest::viewerModeSavesNoState()
{
    shown_view shown;
    const QString other = shown.other;
    // Gives the view a zoom other than its starting one, so that there is a change that a save
    // would write.
    QVERIFY(shown.view->setZoomPercent(150));
    view::main_wnd_test_access::setViewerMode(*shown.fixture.window, true);
    QFile file(shown.fixture.path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    shown.fixture.window->doLoadProject(other);

    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing the whole file also catches a write to another table than the one for the view
    // state.
    QCOMPARE(file.readAll(), before);
    QVERIFY(shown.fixture.installation.prompter.calls.isEmpty());
    view::main_wnd_test_access::setViewerMode(*shown.fixture.window, false);
}

#include "main_view_test.moc"
