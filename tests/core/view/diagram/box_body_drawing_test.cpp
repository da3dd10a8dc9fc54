// The body of a box (its outlined, gradient-filled rounded rectangle): on a
// picture it has the pixels of the rounded rectangle drawn with the pen and
// brush of the box's state, at every zoom and place, in every state, over
// what lies under it; a vector device still receives the rounded rectangle
// as a shape; new box colours give their own pixels at once.
#include "box_fixture.h"
#include "color_test_fixture.h"
#include "paint_probe.h"

#include "core/view/diagram/entity_item.h"
#include "support/test_registry.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <functional>

namespace {

const QList<QStyle::State> everyState{QStyle::State_None, QStyle::State_Selected, QStyle::State_MouseOver,
                                      QStyle::State_Selected | QStyle::State_MouseOver};

// What lies under a box in the view: the white scene, half of it under a
// translucent shadow.
QImage underTheBox(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(63, 63, 63, 100));
    return image;
}

// The picture of `draw` through `device`, with the view's render hints.
QImage bodyPictureOf(const QSize &size, const QTransform &device, const std::function<void(QPainter &)> &draw)
{
    QImage picture = underTheBox(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(device);
    draw(painter);
    return picture;
}

QStyleOptionGraphicsItem optionIn(QStyle::State state)
{
    QStyleOptionGraphicsItem option;
    option.state = state;
    return option;
}

QImage paintedBox(view::base_item &box, QStyle::State state, const QSize &size, const QTransform &device)
{
    const QStyleOptionGraphicsItem option = optionIn(state);
    return bodyPictureOf(size, device, [&](QPainter &painter) { box.paint(&painter, &option, nullptr); });
}

// What the box draws on a vector device in that state, into `probe`.
void recordBox(view::base_item &box, QStyle::State state, box_test::paint_probe &probe)
{
    QPainter painter(&probe);
    const QStyleOptionGraphicsItem option = optionIn(state);
    box.paint(&painter, &option, nullptr);
}

// The rounded rectangle drawn straight with the pen and brush the box
// records on a vector device in that state.
QImage drawnStraight(view::base_item &box, QStyle::State state, const QSize &size, const QTransform &device)
{
    box_test::paint_probe probe;
    recordBox(box, state, probe);
    if (probe.strokes.size() != 1)
        return QImage();
    return bodyPictureOf(size, device, [&](QPainter &painter) {
        painter.setPen(probe.strokes.first().pen);
        painter.setBrush(probe.strokes.first().brush);
        painter.drawRoundedRect(box.rect(), 10.0, 10.0, Qt::AbsoluteSize);
    });
}

// Room for the box drawn through `device` and for its pen.
QSize pictureSize(const view::base_item &box, const QTransform &device)
{
    const QRect drawn = device.mapRect(box.rect()).toAlignedRect();
    return QSize(drawn.right() + 8, drawn.bottom() + 8);
}

void restoreDefaultColours()
{
    color_test::clearAllColorLists();
    view::color_settings::initListOfColorByProject(true);
}

} // namespace

class BoxBodyDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { restoreDefaultColours(); }
    void bodyLooksAsDrawnStraight_data();
    void bodyLooksAsDrawnStraight();
    void vectorDeviceGetsTheShape();
    void newColoursGiveTheirPixels();
};

TVL_TEST_CLASS(BoxBodyDrawingTest);

void BoxBodyDrawingTest::bodyLooksAsDrawnStraight_data()
{
    QTest::addColumn<int>("stateFlags");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QPointF>("place");

    const QList<std::pair<const char *, QStyle::State>> states{{"normal", everyState.at(0)},
                                                                 {"selected", everyState.at(1)},
                                                                 {"hovered", everyState.at(2)},
                                                                 {"selected and hovered", everyState.at(3)}};
    const QList<std::pair<const char *, QPointF>> places{{"whole pixel", QPointF(12.0, 9.0)},
                                                          {"between pixels", QPointF(12.37, 9.81)}};
    for (const auto &state : states)
        for (const qreal scale : {0.5, 1.0, 1.1, 2.0})
            for (const auto &place : places)
                QTest::addRow("%s, scale %.1f, %s", state.first, scale, place.first)
                    << int(state.second) << scale << place.second;
}

void BoxBodyDrawingTest::bodyLooksAsDrawnStraight()
{
    QFETCH(int, stateFlags);
    const QStyle::State state(stateFlags);
    QFETCH(qreal, scale);
    QFETCH(QPointF, place);

    const model::entity_ptr entity = box_test::customer();
    const box_test::elements project({entity});
    view::entity_item box(entity);
    const QTransform device(scale, 0.0, 0.0, scale, place.x(), place.y());
    const QSize size = pictureSize(box, device);
    // The other states drawn first at the same place, twice so that each
    // keeps its own picture.
    for (const QStyle::State other : everyState)
        if (other != state)
            for (int time = 0; time < 2; ++time)
                (void)paintedBox(box, other, size, device);
    const QImage straight = drawnStraight(box, state, size, device);
    QVERIFY(!straight.isNull());
    // Drawn directly first, then into a kept picture, then from that picture.
    QCOMPARE(paintedBox(box, state, size, device), straight);
    QCOMPARE(paintedBox(box, state, size, device), straight);
    QCOMPARE(paintedBox(box, state, size, device), straight);
}

void BoxBodyDrawingTest::vectorDeviceGetsTheShape()
{
    const model::entity_ptr entity = box_test::customer();
    const box_test::elements project({entity});
    view::entity_item box(entity);
    // Drawn on a picture twice first, so that a kept picture would be at hand.
    for (const QStyle::State state : everyState) {
        for (int time = 0; time < 2; ++time)
            (void)paintedBox(box, state, pictureSize(box, QTransform()), QTransform());
        box_test::paint_probe probe;
        recordBox(box, state, probe);
        QCOMPARE(probe.pixmaps, 0);
        QCOMPARE(probe.strokes.size(), 1);
        QCOMPARE(probe.strokes.first().brush.style(), Qt::LinearGradientPattern);
    }
}

void BoxBodyDrawingTest::newColoursGiveTheirPixels()
{
    const model::entity_ptr entity = box_test::customer();
    const box_test::elements project({entity});
    view::entity_item box(entity);
    const QTransform device(1.1, 0.0, 0.0, 1.1, 12.37, 9.81);
    const QSize size = pictureSize(box, device);
    const QImage before = paintedBox(box, everyState.first(), size, device);

    const QColor contour(30, 160, 90);
    const view::color_settings::color_settings_ptr record =
        color_test::testColorRecord(QStringLiteral("PROJECT"), QStringLiteral("ENTITY_DEFAULT"), contour);
    record->setColor2(contour.darker(120));
    record->setColor3(contour.lighter(120));
    QVERIFY(view::color_settings::insertOrUpdateColor(record));
    view::entity_item recoloured(entity);
    QCOMPARE(recoloured.rect(), box.rect());

    const QImage after = paintedBox(recoloured, everyState.first(), size, device);
    QVERIFY(after != before);
    QCOMPARE(after, drawnStraight(recoloured, everyState.first(), size, device));
}

#include "box_body_drawing_test.moc"
