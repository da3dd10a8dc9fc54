// The rows of entity boxes: each takes the size and draws the picture of its
// HTML laid out as a text document would (icon column, text wrapping after
// "::" and between words, italics on hover), at every zoom of the view.
#include "box_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/global_params.h"
#include "core/view/diagram/property_item.h"
#include "support/test_registry.h"

#include <QAbstractTextDocumentLayout>
#include <QGraphicsRectItem>
#include <QGraphicsSceneHoverEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

// A colour unlike the usual black text, so a row that ignored its default text colour would differ
// from the reference picture.
const QColor rowTextColor(20, 40, 200);

// A white picture of `size` at `scale`, drawn by `draw` with the view's
// render hints.
QImage pictureOf(const QSizeF &size, qreal scale, const std::function<void(QPainter &)> &draw)
{
    // Two spare pixels on each side take up the rounding of the scaled size and show drawing that
    // runs past the edge: a size of 150 by 20 at 1.1 gives a picture of 167 by 24.
    QImage picture((size * scale).toSize() + QSize(2, 2), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    draw(painter);
    return picture;
}

// The number of pixels that differ between two pictures of one size.
int differingPixels(const QImage &one, const QImage &other)
{
    // Both pictures are read at the coordinates of the first, so they must have the same size. The
    // caller makes both from html.size() and the same scale.
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y);
    return differing;
}

} // namespace

class RowDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void rowLooksAsItsHtml_data();
    void rowLooksAsItsHtml();
};

TVL_TEST_CLASS(RowDrawingTest);

void RowDrawingTest::rowLooksAsItsHtml_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("key");
    QTest::addColumn<bool>("relation");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("hover");

    // Any width that is not above zero makes the test build the row without a container.
    const qreal unwrapped = -1.0;
    QTest::newRow("short row, one line") << "title" << "QString" << false << false << 150.0 << false;
    QTest::newRow("short row, hovered") << "title" << "QString" << false << false << 150.0 << true;
    QTest::newRow("key row: its own icon") << "id" << "long" << true << false << 150.0 << false;
    // The type stays empty here: a relationship row is built from the target entity and the kind
    // many_to_one, and the type column is not read.
    QTest::newRow("relationship row: its kind wraps") << "authorOfTheBook" << "" << false << true << 150.0
                                                      << false;
    QTest::newRow("scoped type wraps after ::")
        << "genre" << "library::Genre::enum_Genre" << false << false << 150.0 << false;
    QTest::newRow("long template type: many lines, justified")
        << "index" << "std::map<QString, std::shared_ptr<library::catalogue::Entry>>" << false << false << 150.0
        << false;
    QTest::newRow("long template type, hovered")
        << "index" << "std::map<QString, std::shared_ptr<library::catalogue::Entry>>" << false << false << 150.0
        << true;
    QTest::newRow("a word wider than the column breaks inside")
        << "identifierOfTheGeneralLedgerEntryNumber" << "QString" << false << false << 150.0 << false;
    QTest::newRow("spaces run together as HTML shows them")
        << "  spaced   name " << "QString" << false << false << 150.0 << false;
    QTest::newRow("wider box: fewer lines") << "index" << "std::map<QString, library::catalogue::Entry>"
                                            << false << false << 260.0 << false;
    QTest::newRow("no width: one line as wide as the text")
        << "index" << "std::map<QString, library::catalogue::Entry>" << false << false << unwrapped << false;
    QTest::newRow("no width, hovered") << "title" << "QString" << false << false << unwrapped << true;
}

void RowDrawingTest::rowLooksAsItsHtml()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(bool, key);
    QFETCH(bool, relation);
    QFETCH(qreal, width);
    QFETCH(bool, hover);

    const model::entity_ptr target = box_test::makeEntity(8, QStringLiteral("library"), QStringLiteral("Author"));
    const model::entity_ptr owner = box_test::makeEntity(7, QStringLiteral("library"), QStringLiteral("Book"));
    const model::property_ptr property =
        relation ? box_test::addRelation(owner, 70, name, target, model::relationship::many_to_one)
                 : box_test::addProperty(owner, 70, name, type, key);
    box_test::elements project({owner, target});
    (void)context::ctx_global::getGlobalParams()->setDisplayPropertyTypeInEntitiesViewer(true);

    QGraphicsScene scene;
    // The container has a width but no height; the row is compared by its own bounding rectangle,
    // so the container's height plays no part.
    auto *container = width > 0.0 ? new QGraphicsRectItem(0.0, 0.0, width, 0.0) : nullptr;
    auto *row = new view::property_item(property, container);
    // Add the topmost item alone. Adding the row itself while its container is outside the scene
    // would detach it from the container. The scene then owns the item and deletes it with its
    // children.
    scene.addItem(container ? static_cast<QGraphicsItem *>(container) : row);
    row->setDefaultTextColor(rowTextColor);
    // The event is sent straight to the row, so the test needs neither a view nor a mouse. The
    // same flag goes to buildHtml() below, which keeps the reference in step with the row's state.
    if (hover) {
        QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
        scene.sendEvent(row, &enter);
    }

    // The reference is a plain text document with the row's own HTML and text width. Sizes are
    // compared first because both pictures are cut to html.size(); a row of another size would be
    // compared on the wrong area.
    QTextDocument html;
    html.setHtml(row->buildHtml(hover));
    html.setTextWidth(row->textWidth());
    QCOMPARE(row->boundingRect(), QRectF(QPointF(0.0, 0.0), html.size()));

    QStyleOptionGraphicsItem option;
    // The whole row counts as exposed, so a paint method that skips what lies outside this
    // rectangle still draws everything.
    option.exposedRect = row->boundingRect();
    for (const qreal scale : {0.1, 0.5, 1.0, 1.1, 2.0}) {
        const QImage drawn = pictureOf(html.size(), scale, [&](QPainter &painter) {
            row->paint(&painter, &option, nullptr);
        });
        const QImage expected = pictureOf(html.size(), scale, [&](QPainter &painter) {
            // The document takes its text colour from the palette of the paint context, while the
            // row takes it from setDefaultTextColor(). Both must be set to the same colour for the
            // pictures to match.
            QAbstractTextDocumentLayout::PaintContext context;
            context.palette.setColor(QPalette::Text, rowTextColor);
            html.documentLayout()->draw(&painter, context);
        });
        // There is no tolerance: a single pixel of another shade fails the row at that scale.
        QVERIFY2(differingPixels(drawn, expected) == 0,
                 qPrintable(QStringLiteral("%1 pixels differ at scale %2")
                                .arg(differingPixels(drawn, expected))
                                .arg(scale)));
    }
}

#include "row_drawing_test.moc"
