// The children of a box (title, headers, rows) are clipped to its shape, a
// plain rectangle around the outline's pen: the box looks as when they are
// clipped to the stroked outline itself, pixel for pixel from full size up;
// at half size a few pixels the clip edge crosses differ by one level of
// one colour, where Qt's path clip rounds their coverage.
#include "box_fixture.h"

#include "core/view/diagram/entity_item.h"
#include "support/test_registry.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

// The same box, its children clipped to the pen's stroke of its rectangle
// with the pen's bevelled corners.
class stroked_outline_box : public view::entity_item
{
public:
    using view::entity_item::entity_item;

    QPainterPath shape() const override { return QGraphicsRectItem::shape(); }
};

// `scene` drawn as the view draws it: scaled, with its origin at `place`.
QImage sceneDrawn(QGraphicsScene &scene, const view::base_item &box, qreal scale, const QPointF &place)
{
    QImage picture(QSize(700, 1000), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.translate(place);
    painter.scale(scale, scale);
    const QRectF area = box.sceneBoundingRect().adjusted(-30.0, -30.0, 30.0, 30.0);
    scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
    return picture;
}

// The largest difference of one colour channel between two pictures.
int largestDifference(const QImage &one, const QImage &other)
{
    int largest = 0;
    for (int y = 0; y < one.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(one.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(other.constScanLine(y));
        for (int x = 0; x < one.width(); ++x)
            largest = std::max({largest, std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                std::abs(qBlue(a[x]) - qBlue(b[x])), std::abs(qAlpha(a[x]) - qAlpha(b[x]))});
    }
    return largest;
}

} // namespace

class BoxChildrenClipTest : public QObject
{
    Q_OBJECT

private slots:
    void childrenLookAsClippedToTheStrokedOutline_data();
    void childrenLookAsClippedToTheStrokedOutline();
};

TVL_TEST_CLASS(BoxChildrenClipTest);

void BoxChildrenClipTest::childrenLookAsClippedToTheStrokedOutline_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QPointF>("boxPlace");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("allowedDifference");

    for (const qreal scale : {0.5, 1.0, 1.1, 2.0}) {
        const int allowed = scale < 1.0 ? 1 : 0;
        QTest::addRow("whole place, scale %.1f", scale) << false << QPointF(0.0, 0.0) << scale << allowed;
        QTest::addRow("fractional place, scale %.1f", scale) << false << QPointF(3.37, 5.71) << scale << allowed;
        QTest::addRow("selected, scale %.1f", scale) << true << QPointF(3.37, 5.71) << scale << allowed;
    }
}

void BoxChildrenClipTest::childrenLookAsClippedToTheStrokedOutline()
{
    QFETCH(bool, selected);
    QFETCH(QPointF, boxPlace);
    QFETCH(qreal, scale);
    QFETCH(int, allowedDifference);

    const model::entity_ptr owner = box_test::customer();
    box_test::elements project({owner});
    QGraphicsScene scene;
    auto *box = new view::entity_item(owner);
    scene.addItem(box);
    QGraphicsScene strokedScene;
    auto *stroked = new stroked_outline_box(owner);
    strokedScene.addItem(stroked);
    for (view::base_item *each : {static_cast<view::base_item *>(box), static_cast<view::base_item *>(stroked)}) {
        each->setPos(boxPlace);
        each->setSelected(selected);
    }
    QCOMPARE(stroked->rect(), box->rect());

    for (const QPointF place : {QPointF(40.0, 30.0), QPointF(40.3, 29.6), QPointF(61.55, 12.25)}) {
        const int difference = largestDifference(sceneDrawn(scene, *box, scale, place),
                                                 sceneDrawn(strokedScene, *stroked, scale, place));
        QVERIFY2(difference <= allowedDifference,
                 qPrintable(QStringLiteral("a colour differs by %1 at place (%2, %3)")
                                .arg(difference)
                                .arg(place.x())
                                .arg(place.y())));
    }
}

#include "box_children_clip_test.moc"
