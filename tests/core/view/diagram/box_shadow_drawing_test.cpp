// The drop shadow of a box: the box with its shadow looks, pixel for pixel,
// as its whole shadow picture drawn first and the box drawn over it, at
// every zoom and place, in every state, with opaque and translucent colours.
#include "box_fixture.h"
#include "color_test_fixture.h"

#include "core/model/project/entity.h"
#include "core/view/diagram/box_shadow.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/entity_item.h"
#include "support/test_registry.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTest>

namespace {

// The state a test row asks for. hovered_selected takes part in both branches of the test body,
// the one that selects the box and the one that moves the mouse over it.
enum class box_state { normal, selected, hovered, hovered_selected };

// Both pictures of a comparison get this size, since QImage's == is false for images of different
// sizes.
const QSize scenePictureSize(760, 1000);

// A background that differs from pixel to pixel: stripes under a gradient.
void paintBackground(QPainter &painter)
{
    // The gradient runs from corner to corner, so neighbouring areas differ along both axes. A
    // shadow that is blended twice or lands one pixel off then changes the result, which a plain
    // background could hide.
    QLinearGradient ramp(0.0, 0.0, scenePictureSize.width(), scenePictureSize.height());
    ramp.setColorAt(0.0, QColor(250, 240, 200));
    ramp.setColorAt(1.0, QColor(40, 90, 160));
    painter.fillRect(QRect(QPoint(), scenePictureSize), ramp);
    // Stripes three pixels wide start every seven: columns 0 to 2 are lightened, 3 to 6 show the
    // bare gradient, and so on. With alpha 90 the gradient stays visible through them.
    for (int x = 0; x < scenePictureSize.width(); x += 7)
        painter.fillRect(QRect(x, 0, 3, scenePictureSize.height()), QColor(255, 255, 255, 90));
}

QImage backgroundPicture()
{
    // QImage leaves its pixels uninitialised here. The opaque gradient that paintBackground lays
    // over the whole picture gives each one a defined value, so two pictures start out equal.
    QImage picture(scenePictureSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&picture);
    paintBackground(painter);
    return picture;
}

// The painter of `picture` with the view's render hints, the scene shown at
// `scale` with its origin at `place`.
void prepare(QPainter &painter, qreal scale, const QPointF &place)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                           | QPainter::TextAntialiasing);
    // Translating before scaling keeps `place` in pixels of the picture. At scale 2.0 and place
    // (40.3, 29.6) the scene point (10, 0) lands at x = 40.3 + 20 = 60.3; in the other order the
    // place itself would be doubled.
    painter.translate(place);
    painter.scale(scale, scale);
}

// The box drawn as the scene draws it, its shadow included.
QImage drawnWithShadow(QGraphicsScene &scene, const view::base_item &box, qreal scale, const QPointF &place)
{
    QImage picture = backgroundPicture();
    QPainter painter(&picture);
    prepare(painter, scale, place);
    // sceneBoundingRect leaves out what a graphics effect adds, so the area grows by 60 on each
    // side to make room for the shadow. Using the same rectangle as target and source makes render
    // add no mapping of its own, and only the painter's scale and place count.
    const QRectF area = box.sceneBoundingRect().adjusted(-60.0, -60.0, 60.0, 60.0);
    scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
    return picture;
}

// The whole shadow picture drawn first, then the box without its effect.
QImage drawnOverWholeShadow(QGraphicsScene &scene, view::base_item &box, qreal scale, const QPointF &place)
{
    QImage picture = backgroundPicture();
    QPainter painter(&picture);
    prepare(painter, scale, place);
    auto *shadow = qobject_cast<view::box_shadow *>(box.graphicsEffect());
    QPoint at;
    // Qt applies the left matrix first, so this leads from box coordinates through the scene to
    // pixels of the picture. The call fills `at` with the point where the shadow picture has to be
    // drawn.
    const QPixmap whole = shadow->shadowPicture(box.sceneTransform() * painter.worldTransform(), 1.0, at);
    painter.save();
    // The shadow picture is already in pixels of the target. With the view's transform still set
    // it would be moved and scaled a second time; restore() brings that transform back for the box
    // itself.
    painter.resetTransform();
    painter.drawPixmap(at, whole);
    painter.restore();
    // With its effect disabled the box is painted alone, over the shadow drawn above. The effect
    // is enabled again before returning, because the test draws the same box with its shadow in
    // the next round.
    shadow->setEnabled(false);
    const QRectF area = box.sceneBoundingRect().adjusted(-60.0, -60.0, 60.0, 60.0);
    scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
    shadow->setEnabled(true);
    return picture;
}

// Project colours of entity boxes in every state, of that alpha.
void setEntityColours(int alpha)
{
    // The shade runs through 40, 80, 120 and 160, so the four states differ in the blue of their
    // first colour and a box drawn in the wrong state can be told apart. The font colour stays
    // opaque whatever the alpha.
    int shade = 0;
    for (const QString &key : {QStringLiteral("ENTITY_DEFAULT"), QStringLiteral("ENTITY_SELECTED"),
                               QStringLiteral("ENTITY_MOUSE_HOVER"), QStringLiteral("ENTITY_MOUSE_HOVER_SELECTED")}) {
        auto record = color_test::testColorRecord(QStringLiteral("PROJECT"), key);
        shade += 40;
        record->setColor1(QColor(90, 60, shade, alpha));
        record->setColor2(QColor(30, 160, 90, alpha));
        record->setColor3(QColor(240, 250, 120, alpha));
        record->setFontColor(QColor(20, 20, 20));
        QVERIFY(view::color_settings::insertOrUpdateColor(record));
    }
}

// The lists are emptied before they are set up again, so colours inserted by an earlier row do not
// remain in them.
void resetColours()
{
    color_test::clearAllColorLists();
    view::color_settings::initListOfColorByProject(true);
}

} // namespace

// QTest columns and QFETCH need the enum as a metatype. The macro has to stand at global scope and
// ahead of the first use of the type in a column.
Q_DECLARE_METATYPE(box_state)

class BoxShadowDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs init and cleanup around each data row, not just once per test function, so the
    // project colours of one row do not reach the next.
    void init() { resetColours(); }
    void cleanup() { resetColours(); }
    void boxLooksAsOverItsWholeShadow_data();
    void boxLooksAsOverItsWholeShadow();
};

TVL_TEST_CLASS(BoxShadowDrawingTest);

void BoxShadowDrawingTest::boxLooksAsOverItsWholeShadow_data()
{
    QTest::addColumn<box_state>("state");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QPointF>("boxPlace");

    // An alpha of 0 in these rows does not mean invisible: it tells the test to leave the default
    // colours alone. Values above 0 go to setEntityColours.
    const QPointF whole(0.0, 0.0);
    const QPointF fractional(3.37, 5.71);
    QTest::newRow("default colours, whole place") << box_state::normal << 0 << whole;
    QTest::newRow("default colours, fractional place") << box_state::normal << 0 << fractional;
    QTest::newRow("default colours, selected") << box_state::selected << 0 << fractional;
    QTest::newRow("default colours, hovered") << box_state::hovered << 0 << fractional;
    QTest::newRow("default colours, hovered and selected") << box_state::hovered_selected << 0 << whole;
    QTest::newRow("opaque project colours") << box_state::normal << 255 << fractional;
    QTest::newRow("translucent project colours") << box_state::normal << 120 << fractional;
    QTest::newRow("translucent project colours, selected") << box_state::selected << 120 << whole;
}

// Draws the box in the asked state along both paths, drawnWithShadow and drawnOverWholeShadow, and
// demands equal images. The comparison has no tolerance, so a single differing pixel fails the
// row.
void BoxShadowDrawingTest::boxLooksAsOverItsWholeShadow()
{
    QFETCH(box_state, state);
    QFETCH(int, alpha);
    QFETCH(QPointF, boxPlace);

    const model::entity_ptr owner = box_test::customer();
    box_test::elements project({owner});
    if (alpha > 0)
        setEntityColours(alpha);

    QGraphicsScene scene;
    // addItem hands the box over to the scene, which deletes it.
    auto *box = new view::entity_item(owner);
    scene.addItem(box);
    box->setPos(boxPlace);
    if (alpha > 0)
        QCOMPARE(box->pen().color().alpha(), alpha);
    // Taken before the box is selected or hovered, this is the picture that the state's look is
    // compared with further down.
    const QImage plain = drawnWithShadow(scene, *box, 1.0, QPointF());
    QGraphicsView view(&scene);
    view.resize(400, 400);
    if (state == box_state::selected || state == box_state::hovered_selected)
        box->setSelected(true);
    // Hovering needs a window that is really on screen, so the view is shown only for these
    // states.
    if (state == box_state::hovered || state == box_state::hovered_selected) {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Centring may scroll the view, so the box's position in the viewport is worked out only
        // afterwards.
        view.centerOn(box);
        const QPoint over = view.mapFromScene(box_test::centreOf(box));
        // isUnderMouse reads the real cursor position, so the cursor itself is moved, while the
        // mouse event on the viewport lets the scene notice the hover.
        QCursor::setPos(view.viewport()->mapToGlobal(over));
        QTest::mouseMove(view.viewport(), over);
        QVERIFY(box->isUnderMouse());
    }
    // The state's look is the one drawn.
    if (state != box_state::normal)
        QVERIFY(plain != drawnWithShadow(scene, *box, 1.0, QPointF()));

    // Four scales and three places give twelve comparisons per row. At 1.1 and at the fractional
    // places edges fall between pixels, where rounding the shadow's position differently from the
    // box's would show.
    for (const qreal scale : {0.5, 1.0, 1.1, 2.0}) {
        for (const QPointF place : {QPointF(40.0, 30.0), QPointF(40.3, 29.6), QPointF(61.55, 12.25)}) {
            const QImage drawn = drawnWithShadow(scene, *box, scale, place);
            const QImage expected = drawnOverWholeShadow(scene, *box, scale, place);
            QVERIFY2(drawn == expected, qPrintable(QStringLiteral("pixels differ at scale %1, place (%2, %3)")
                                                       .arg(scale)
                                    .arg(place.x())
                                    .arg(place.y())));
        }
    }
}

#include "box_shadow_drawing_test.moc"
