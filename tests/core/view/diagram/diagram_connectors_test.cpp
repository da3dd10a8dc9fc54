// Connectors on a loaded diagram: which relationships get one and under
// which key, their labels, tool tips, routes, hit band, clicks and hover.
#include "box_fixture.h"
#include "diagram_project_fixture.h"
#include "paint_probe.h"

#include "core/model/project/entity.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd.h"
#include "support/test_registry.h"

#include <connector_router/conn_ref.h>
#include <connector_router/router.h>

#include <QFontMetrics>
#include <QImage>
#include <QGraphicsSceneHoverEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionGraphicsItem>
#include <QTest>

#include <memory>

namespace {

using diagram_project_test::diagram_project;

// S, T and S's relationship `name` to T (with its inverse when asked), T
// at (targetX, 0), drawn S first; the connector between them.
view::relationship_item *drawLinkedPair(diagram_project &diagram, const QString &name, bool inverse,
                                        double targetX)
{
    const model::entity_ptr s = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    const model::entity_ptr t = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    diagram.saveRelation(s, name, t, inverse);
    diagram.placeBox(s, 0.0, 0.0);
    diagram.placeBox(t, targetX, 0.0);
    diagram.load();
    // S handled first makes the connector carry S's property and run from S to T, which the
    // callers count on. Both positions must be saved before the load to take effect.
    diagram.drawInOrder({QStringLiteral("S"), QStringLiteral("T")});
    return diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
}

// Builds one half of a connector key: entity 4 with property 9 gives "4.9", and without a property
// "4.", the dot kept.
QString idDot(const model::entity_ptr &entity, const model::property_ptr &property)
{
    return QString::number(entity->getId()) + QLatin1Char('.')
           + (property ? QString::number(property->getId()) : QString());
}

// Each path element becomes one point, which is right for routes of straight lines; a curve would
// add its control points.
QList<QPointF> pathPoints(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i)
        points << QPointF(path.elementAt(i));
    return points;
}

// Takes the size of the rectangle but not its own offset, so it holds for boxes whose rectangle
// starts at (0, 0).
QRectF sceneRectOf(const view::base_item *box)
{
    return QRectF(box->pos(), box->rect().size());
}

// What is wrong with the route of the connector, empty when it runs
// orthogonally from inside its source box to inside its target box,
// crossing each box's edge with its end segment and passing no other box
// grown by 20.
QString routeFault(const view::relationship_item *link, const QList<view::entity_item *> &boxes)
{
    const QList<QPointF> points = pathPoints(link->getPath());
    if (points.count() < 2)
        return QStringLiteral("no route");
    for (int i = 1; i < points.count(); ++i) {
        const QPointF a = points.at(i - 1);
        const QPointF b = points.at(i);
        // qFuzzyCompare compares relative to the size of its values and is useless next to 0, so
        // both sides are raised by 1. A segment is oblique only when x and y both change.
        if (!qFuzzyCompare(a.x() + 1.0, b.x() + 1.0) && !qFuzzyCompare(a.y() + 1.0, b.y() + 1.0))
            return QStringLiteral("oblique segment %1").arg(i);
        // A horizontal or vertical segment has no area, and QRectF::intersects() is false for such
        // a rectangle. The 0.01 on each side gives it one.
        const QRectF segment = QRectF(a, b).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);
        for (const view::entity_item *box : boxes) {
            // The end segments have to enter these two boxes; they are judged after the loop.
            if (box == link->getItemFrom() || box == link->getItemTo())
                continue;
            // Half a unit less than 20, so that a route running exactly along the margin does not
            // count as passing the box.
            const QRectF grown = sceneRectOf(box).adjusted(-19.5, -19.5, 19.5, 19.5);
            if (grown.intersects(segment))
                return QStringLiteral("segment %1 passes box %2").arg(i).arg(box->getItemName());
        }
    }
    const QRectF from = sceneRectOf(link->getItemFrom());
    const QRectF to = sceneRectOf(link->getItemTo());
    if (!from.contains(points.first()) || !to.contains(points.last()))
        return QStringLiteral("an end outside its box");
    // The first and last points are inside their boxes, so the points next to them must be outside
    // for the end segments to cross the edges. With a two-point route these are simply the
    // opposite ends.
    if (from.contains(points.at(1)) || to.contains(points.at(points.count() - 2)))
        return QStringLiteral("an end segment that stays inside its box");
    return QString();
}

} // namespace

class DiagramConnectorsTest : public QObject
{
    Q_OBJECT

private slots:
    void exposedRun_data();
    void exposedRun();
    void keys_data();
    void keys();
    void targetWithoutBox();
    void selfRelationship();
    void labels_data();
    void labels();
    void toolTips();
    void routesOnThirtyEntities();
    void hitBand_data();
    void hitBand();
    void clicks_data();
    void clicks();
    void hover();
    void noRouteNoOwnPaint();
    void updateAfterTerminate();
    void routeCache_data();
    void routeCache();
    void cleanupTestCase();

private:
    // drawLinkedPair on one diagram shared by the rows of a test function.
    view::relationship_item *sharedLinkedPair(const QString &name, bool inverse, double targetX);

    // Building and loading a diagram for each row is spared by keeping one here. It belongs to the
    // test function named in m_sSharedFor.
    std::unique_ptr<diagram_project> m_pShared;
    QString m_sSharedFor;
};

TVL_TEST_CLASS(DiagramConnectorsTest);

// The arguments count only for the first row of a test function; later rows get the connector
// built then, whatever they pass. All rows of a function must therefore ask for the same pair, and
// changes a row makes to the model stay for the next one.
view::relationship_item *DiagramConnectorsTest::sharedLinkedPair(const QString &name, bool inverse,
                                                                 double targetX)
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (!m_pShared || m_sSharedFor != function) {
        // The old diagram goes before the new one is made. Assigning alone would build the second
        // while the first still exists.
        m_pShared.reset();
        m_pShared = std::make_unique<diagram_project>();
        m_sSharedFor = function;
        return drawLinkedPair(*m_pShared, name, inverse, targetX);
    }
    return m_pShared->connector(QStringLiteral("S"), QStringLiteral("T"));
}

// Runs after the last test function, so the shared diagram is gone before the test object itself
// is destroyed.
void DiagramConnectorsTest::cleanupTestCase()
{
    m_pShared.reset();
}

void DiagramConnectorsTest::keys_data()
{
    QTest::addColumn<bool>("sourceFirst");
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<int>("relationships");
    // Keys are written with s, t, p, q and p2 in place of the ids, which are known only once the
    // rows are saved. keys() fills them in; a bar parts the two halves and a space parts the
    // connectors.
    QTest::addColumn<QString>("expected");

    QTest::newRow("p with inverse q, s handled first: one, keyed (s.p, t.q)")
        << true << true << 1 << "s.p|t.q";
    QTest::newRow("p with inverse q, t handled first: one, keyed (t.q, s.p)")
        << false << true << 1 << "t.q|s.p";
    QTest::newRow("p without inverse: keyed (s.p, t.)") << true << false << 1 << "s.p|t.";
    QTest::newRow("two relationships between s and t without inverse: two")
        << true << false << 2 << "s.p|t. s.p2|t.";
}

void DiagramConnectorsTest::keys()
{
    QFETCH(bool, sourceFirst);
    QFETCH(bool, inverse);
    QFETCH(int, relationships);
    QFETCH(QString, expected);

    diagram_project diagram;
    const model::entity_ptr s = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    const model::entity_ptr t = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    const model::property_ptr p = diagram.saveRelation(s, QStringLiteral("p"), t, inverse);
    // Null when the row has one relationship. Its key text is then built without a property but
    // replaces nothing, as "s.p2" does not occur in that row.
    const model::property_ptr p2 =
        relationships > 1 ? diagram.saveRelation(s, QStringLiteral("p2"), t, inverse) : nullptr;
    diagram.load();
    diagram.drawInOrder(sourceFirst ? QStringList{QStringLiteral("S"), QStringLiteral("T")}
                                    : QStringList{QStringLiteral("T"), QStringLiteral("S")});

    const model::property_ptr q = inverse ? p->getRelation()->getInverse() : nullptr;
    QCOMPARE(bool(q), inverse);
    QString text = expected;
    // Longer placeholders go first. Replacing "s.p" before "s.p2" would leave a stray 2 behind the
    // id, and "t." before "t.q" a stray q. The inserted ids are digits and dots, so later
    // replacements cannot hit them.
    text.replace(QStringLiteral("s.p2"), idDot(s, p2))
        .replace(QStringLiteral("s.p"), idDot(s, p))
        .replace(QStringLiteral("t.q"), idDot(t, q))
        .replace(QStringLiteral("t."), idDot(t, nullptr));
    QStringList keys;
    // Keys are joined in the order of the list, so the test also fixes that p comes before p2, and
    // an extra connector makes it fail.
    for (const auto &each : diagram.scene()->getListOfRelationshipItems())
        keys << each.first.first + QLatin1Char('|') + each.first.second;
    QCOMPARE(keys.join(QLatin1Char(' ')), text);
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
}

void DiagramConnectorsTest::targetWithoutBox()
{
    diagram_project diagram;
    drawLinkedPair(diagram, QStringLiteral("p"), false, 500.0);
    view::entity_item *source = diagram.entityBox(QStringLiteral("S"));
    // Deleting T through the window's signal takes the connector away together with the box.
    emit diagram.window->onDeleteEntity(diagram.entityBox(QStringLiteral("T"))->getEntity());
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 0L);

    // S is still on the scene and is asked for its connectors again; with no box for T at the
    // other end none may appear, and the user must not be prompted about it.
    diagram.scene()->addRelationshipsToScene(source);
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 0L);
    QVERIFY(diagram.installation.prompter.calls.isEmpty());
}

void DiagramConnectorsTest::selfRelationship()
{
    diagram_project diagram;
    const model::entity_ptr s = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    // The relationship gets an inverse, so two properties of S lead from S to S. They must still
    // give one connector.
    diagram.saveRelation(s, QStringLiteral("parent"), s, true);
    diagram.load();

    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 1L);
    const view::relationship_item *link = diagram.scene()->getListOfRelationshipItems().getByPosition(0);
    const view::entity_item *box = diagram.entityBox(QStringLiteral("S"));
    QCOMPARE(link->getItemFrom(), box);
    QCOMPARE(link->getItemTo(), box);
    // The box is both source and target, yet the link is listed once.
    QCOMPARE(box->getAllLinks().count(), 1);
    // One link: no anchoring, both route ends stay at the box centre.
    const Avoid::PolyLine &route =
        link->data(view::item_data::router_connector).value<Avoid::ConnRef *>()->displayRoute();
    QVERIFY(route.size() >= 2);
    const QPointF centre = sceneRectOf(box).center();
    QCOMPARE(QPointF(route.ps.front().x, route.ps.front().y), centre);
    QCOMPARE(QPointF(route.ps.back().x, route.ps.back().y), centre);
}

void DiagramConnectorsTest::labels_data()
{
    // The number is cast to the relation type in labels(), so the rows depend on the order of that
    // enum's values.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");

    QTest::newRow("one-to-one: 1 and 1") << 0 << "1" << "1";
    QTest::newRow("one-to-many: 1 at the source, n at the target") << 1 << "1" << "n";
    QTest::newRow("many-to-one: n at the source, 1 at the target") << 2 << "n" << "1";
    QTest::newRow("many-to-many: n and n") << 3 << "n" << "n";
}

void DiagramConnectorsTest::labels()
{
    QFETCH(int, kind);
    QFETCH(QString, source);
    QFETCH(QString, target);

    view::relationship_item *link = sharedLinkedPair(QStringLiteral("p"), false, 500.0);
    const diagram_project &diagram = *m_pShared;
    QVERIFY(link);
    // The type is changed in memory on the shared pair. Each row sets its own, so none depends on
    // the row before; updatePosition() is what brings the labels up to date.
    link->getProperty()->getRelation()->setType(static_cast<model::relationship::type_relation>(kind));
    link->updatePosition();

    QCOMPARE(link->getSourceLabel(), source);
    QCOMPARE(link->getTargetLabel(), target);
    const QFontMetrics metrics{QFont()};
    // Both labels get the same square, its side the widest text or the font height, whichever is
    // larger, plus 2. Widths of 6 and 8 with a height of 15 would give 17.
    const double size = qMax(qMax(metrics.boundingRect(source).width(), metrics.boundingRect(target).width()),
                             metrics.height())
                        + 2.0;
    QCOMPARE(link->getSourceLabelRect().size(), QSizeF(size, size));
    QCOMPARE(link->getTargetLabelRect().size(), QSizeF(size, size));
    // The route leaves the source through its right edge: the label sits 2
    // right of the crossing and C above it.
    const view::entity_item *box = diagram.entityBox(QStringLiteral("S"));
    // The first segment has to run level and to the right, or the position worked out below would
    // belong to another side of the box.
    const QPointF start = link->getPath().elementAt(0);
    const QPointF next = link->getPath().elementAt(1);
    QCOMPARE(start.y(), next.y());
    QVERIFY(next.x() > start.x());
    const double px = box->pos().x() + box->boundingRect().width();
    // For a box edge at x = 150, a route at y = 40 and a square of 17 the corner would be (152,
    // 23), so the label rests on the line.
    QCOMPARE(link->getSourceLabelRect().topLeft(), QPointF(px + 2.0, start.y() - size));
    // The hit band holds the labels.
    QVERIFY(link->contains(link->getSourceLabelRect().center()));
}

void DiagramConnectorsTest::toolTips()
{
    diagram_project diagram;
    const model::entity_ptr t = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("T"));
    const model::entity_ptr s = diagram.saveEntity(QStringLiteral("app"), QStringLiteral("S"));
    diagram.saveRelation(s, QStringLiteral("t"), t, true);
    diagram.placeBox(s, 500.0, 0.0);
    diagram.load();
    diagram.drawInOrder({QStringLiteral("T"), QStringLiteral("S")});
    // T is handled first: the connector carries T's one-to-many inverse.
    view::relationship_item *link = diagram.connector(QStringLiteral("S"), QStringLiteral("T"));
    QVERIFY(link);
    // The call asked for S and T by name, but the connector runs from T to S and so shows T's
    // property.
    QCOMPARE(link->getProperty()->getName(), QStringLiteral("list_of_S"));

    const QString head = QStringLiteral("<table><tr><td valign='middle' align='center' width='27'>"
                                        "<img src=':/images/relationship.png' width='24' height='24' />"
                                        "</td><td valign='middle' align='justify'><b>");
    QCOMPARE(link->getToolTipText(),
             head + QStringLiteral("list_of_S (1-n)</b><br/><i>from app::T to app::S</i></td></tr></table>"));
    // The inverse text swaps the two entities and the two ends of the type: 1-n becomes n-1.
    QCOMPARE(link->getInverseToolTipText(),
             head + QStringLiteral("t (n-1)</b><br/><i>from app::S to app::T</i></td></tr></table>"));
    // The tool tip is made when the pointer comes over the connector, from
    // the names as they are then: a route update makes none.
    view::scene *scene = diagram.scene();
    link->updatePosition();
    QVERIFY(link->toolTip().isEmpty());
    // The new name is set after the route update, so finding it in the tool tip proves the text
    // was made on hover.
    link->getProperty()->setName(QStringLiteral("listOfS"));
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    scene->sendEvent(link, &enter);
    QCOMPARE(link->toolTip(),
             head + QStringLiteral("listOfS (1-n)</b><br/><i>from app::T to app::S</i></td></tr></table>"));
    link->getProperty()->setName(QStringLiteral("list_of_S"));
    link->updatePosition();
    // Once the connector has a tool tip, a route update keeps it in step with the names, unlike
    // the update above, which left an empty one empty.
    QCOMPARE(link->toolTip(), link->getToolTipText());

    // A press on the connector and a move over the target label show the
    // inverse tool tip.
    const QList<QPointF> points = pathPoints(link->getPath());
    const QPointF middle = (points.at(0) + points.at(1)) / 2.0;
    box_test::sendMouse(scene, QEvent::GraphicsSceneMousePress, middle, Qt::LeftButton);
    // As the grabber, the connector receives the moves that follow.
    QCOMPARE(scene->mouseGrabberItem(), link);
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseMove, link->getTargetLabelRect().center(),
                        Qt::LeftButton);
    QCOMPARE(link->toolTip(), link->getInverseToolTipText());
    // Moving off the label has to bring the connector's own tool tip back while the button is
    // still down.
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseMove, middle, Qt::LeftButton);
    QCOMPARE(link->toolTip(), link->getToolTipText());
    // Released as the right button, which opens no property, as a row of clicks() shows.
    box_test::sendMouse(scene, QEvent::GraphicsSceneMouseRelease, middle, Qt::RightButton);
}

void DiagramConnectorsTest::routesOnThirtyEntities()
{
    diagram_project diagram;
    QList<model::entity_ptr> entities;
    for (int i = 0; i < 30; ++i) {
        entities << diagram.saveEntity(QStringLiteral("app"), QStringLiteral("E%1").arg(i));
        // Six columns 340 apart and five rows 380 apart: E14 falls in column 2 and row 2, at (680,
        // 760).
        diagram.placeBox(entities.last(), (i % 6) * 340.0, (i / 6) * 380.0);
    }
    for (int i = 0; i < 30; ++i) {
        // "next" joins neighbours and also the end of a row to the start of the one below, such as
        // E5 to E6, so some routes must find their way around many boxes. "down" goes one row down
        // and one column on, and from the last column two rows down to the first.
        if (i + 1 < 30)
            diagram.saveRelation(entities.at(i), QStringLiteral("next"), entities.at(i + 1), false);
        if (i + 7 < 30)
            diagram.saveRelation(entities.at(i), QStringLiteral("down"), entities.at(i + 7), false);
    }
    diagram.load();
    QList<view::entity_item *> boxes;
    for (const auto &each : diagram.scene()->getListOfEntityItems())
        boxes << each.second;
    // "next" exists for E0 to E28 and "down" for E0 to E22, where i + 7 stays below 30.
    QCOMPARE(diagram.scene()->getListOfRelationshipItems().count(), 29L + 23L);
    for (const auto &each : diagram.scene()->getListOfRelationshipItems())
        QVERIFY2(routeFault(each.second, boxes).isEmpty(), qPrintable(routeFault(each.second, boxes)));

    // E14 sits in the middle of the grid and has four links: from E13 and E7, and to E15 and E21.
    view::entity_item *moved = diagram.entityBox(QStringLiteral("E14"));
    QHash<view::relationship_item *, QPainterPath> before;
    for (view::relationship_item *link : moved->getAllLinks())
        before.insert(link, link->getPath());
    diagram.moveBox(moved, moved->pos().x() + 90.0, moved->pos().y() + 60.0);
    // Every route is checked again, not just those of the moved box, since the box may now stand
    // in the way of others. The list holds pointers, so the check sees the new position.
    for (const auto &each : diagram.scene()->getListOfRelationshipItems())
        QVERIFY2(routeFault(each.second, boxes).isEmpty(), qPrintable(routeFault(each.second, boxes)));
    for (view::relationship_item *link : moved->getAllLinks())
        QVERIFY(link->getPath() != before.value(link));
}

void DiagramConnectorsTest::hitBand_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("hit");

    // 9 and 11 enclose a reach of 10 on each side of the line.
    QTest::newRow("9 units from the line hits") << 9.0 << true;
    QTest::newRow("11 units from the line misses") << 11.0 << false;
}

void DiagramConnectorsTest::hitBand()
{
    QFETCH(double, distance);
    QFETCH(bool, hit);

    const view::relationship_item *link = sharedLinkedPair(QStringLiteral("p"), false, 600.0);
    const QList<QPointF> points = pathPoints(link->getPath());
    // The middle of the longest horizontal segment, far from the labels.
    QPointF middle;
    // Only level segments qualify, because the test steps up and down from the line; on an upright
    // one the offset would run along it and always hit.
    double longest = 0.0;
    for (int i = 1; i < points.count(); ++i) {
        const QLineF segment(points.at(i - 1), points.at(i));
        if (qFuzzyCompare(segment.y1(), segment.y2()) && segment.length() > longest) {
            longest = segment.length();
            middle = segment.center();
        }
    }
    // Guards the rows below: with no level segment found, middle would still be (0, 0). More than
    // 100 also puts it over 50 from either end.
    QVERIFY(longest > 100.0);
    QCOMPARE(link->contains(middle + QPointF(0.0, distance)), hit);
    QCOMPARE(link->contains(middle - QPointF(0.0, distance)), hit);
    // shape() has to agree with contains(), as the scene may use either to find the item under the
    // pointer.
    QCOMPARE(link->shape().contains(middle + QPointF(0.0, distance)), hit);
    QVERIFY(link->boundingRect().contains(middle));
}

void DiagramConnectorsTest::clicks_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a left click on the target label opens the inverse property")
        << "target label" << int(Qt::LeftButton) << "list_of_S";
    QTest::newRow("a left click elsewhere opens the carrying property")
        << "line" << int(Qt::LeftButton) << "t";
    QTest::newRow("a right click opens nothing") << "line" << int(Qt::RightButton) << "";
}

void DiagramConnectorsTest::clicks()
{
    QFETCH(QString, where);
    QFETCH(int, button);
    QFETCH(QString, expected);

    const view::relationship_item *link = sharedLinkedPair(QStringLiteral("t"), true, 500.0);
    const diagram_project &diagram = *m_pShared;
    // S was drawn first, so the connector carries S's own property and the target label stands for
    // the inverse.
    QCOMPARE(link->getProperty()->getName(), QStringLiteral("t"));
    const QList<QPointF> points = pathPoints(link->getPath());
    const QPointF at = where == QLatin1String("line") ? (points.at(0) + points.at(1)) / 2.0
                                                      : link->getTargetLabelRect().center();
    // The spy is made anew for each row, so clicks of earlier rows on the shared diagram are not
    // counted.
    QSignalSpy modify(diagram.scene(), &view::scene::onModifyProperty);
    box_test::click(diagram.scene(), at, static_cast<Qt::MouseButton>(button));

    QStringList opened;
    for (const QList<QVariant> &each : modify)
        opened << each.at(0).value<model::property_ptr>()->getName();
    // Joining the names also catches a click that is reported twice: "t,t" is not "t". No signal
    // at all gives the empty text of the right click row.
    QCOMPARE(opened.join(QLatin1Char(',')), expected);
}

void DiagramConnectorsTest::hover()
{
    diagram_project diagram;
    view::relationship_item *link = drawLinkedPair(diagram, QStringLiteral("p"), false, 500.0);
    QVERIFY(link->acceptHoverEvents());
    const QList<QPointF> points = pathPoints(link->getPath());
    QVERIFY(points.size() >= 2);
    // A piece of the first segment, away from the boxes and labels.
    const QPointF middle = (points.at(0) + points.at(1)) / 2.0;
    // A square of 60 scene units is drawn into 60 x 60 pixels, so one pixel is one unit and pixel
    // (30, 30) lies on the line. The distances below can be read as scene units.
    const QRectF around(middle - QPointF(30.0, 30.0), QSizeF(60.0, 60.0));
    const auto render = [&] {
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        diagram.scene()->render(&painter, QRectF(0, 0, 60, 60), around);
        return image;
    };
    // Taken before the pointer enters, as the picture both later ones are compared with.
    const QImage plain = render();

    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    // The event goes straight to the item, so the test needs neither a view nor a real pointer.
    diagram.scene()->sendEvent(link, &enter);
    QVERIFY(link->isGlowing());
    // The connector draws its glow itself: no effect over the whole item.
    QVERIFY(!link->graphicsEffect());
    const QImage glowing = render();
    const bool horizontal = qFuzzyCompare(points.at(0).y(), points.at(1).y());
    // Steps at a right angle to the segment, whichever way it runs: down the image for a level
    // line, sideways for an upright one.
    const auto across = [horizontal](int distance) {
        return horizontal ? QPoint(30, 30 + distance) : QPoint(30 + distance, 30);
    };
    // Beside the line, on both sides, a faint dark red that fades outwards;
    // nothing changes past the glow's reach.
    for (const int distance : {-4, -3, 3, 4, 5}) {
        const QColor was = plain.pixelColor(across(distance));
        const QColor now = glowing.pixelColor(across(distance));
        QVERIFY2(now != was && now.red() > now.green() && now.red() > now.blue(),
                 qPrintable(QStringLiteral("%1 px beside the line: %2").arg(distance).arg(now.name())));
    }
    // On white, a fainter red lets more green through, so green must not drop from 3 to 5 pixels
    // out.
    QVERIFY(glowing.pixelColor(across(5)).green() >= glowing.pixelColor(across(3)).green());
    for (const int distance : {-12, 12, 20})
        QCOMPARE(glowing.pixelColor(across(distance)), plain.pixelColor(across(distance)));
    // The line itself is drawn over its glow.
    QCOMPARE(glowing.pixelColor(QPoint(30, 30)).blue() > glowing.pixelColor(QPoint(30, 30)).red(), true);

    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    diagram.scene()->sendEvent(link, &leave);
    QVERIFY(!link->isGlowing());
    // The whole picture must match, so the glow leaves no pixels behind after the pointer has
    // gone.
    QCOMPARE(render(), plain);
}

void DiagramConnectorsTest::noRouteNoOwnPaint()
{
    box_test::elements elements({box_test::customer()});
    Avoid::Router router(Avoid::OrthogonalRouting);
    // With transactions on, the router queues its work until it is told to process it. This test
    // never does so, and the route stays empty.
    router.setTransactionUse(true);
    // The boxes live on the stack and are declared before the link, so the link is destroyed while
    // both still exist.
    view::entity_item from(box_test::customer());
    view::entity_item to(box_test::makeEntity(8, QStringLiteral("app"), QStringLiteral("Order")));
    view::relationship_item link(std::make_pair(QStringLiteral("7.73"), QStringLiteral("8.")),
                                 from.getEntity()->getListOfPropertyHelper(true)->getByKey(73), &from, &to,
                                 &router, nullptr);
    // Never processed: the route has no point yet.
    auto *route = new Avoid::ConnRef(&router, Avoid::ConnEnd(Avoid::Point(75, 10)),
                                     Avoid::ConnEnd(Avoid::Point(75, 10)));
    link.setData(view::item_data::router_connector, QVariant::fromValue(route));
    // An update with an empty route has to leave an empty path and not read a first or last point.
    link.updatePosition();

    QVERIFY(link.getPath().isEmpty());
    QCOMPARE(link.boundingRect(), QRectF());
    // Paint goes to a probe that records strokes, and paint() is called directly, since a scene
    // could skip an item with an empty bounding rectangle.
    box_test::paint_probe probe;
    QPainter painter(&probe);
    QStyleOptionGraphicsItem option;
    link.paint(&painter, &option, nullptr);
    painter.end();
    QVERIFY(probe.strokes.isEmpty());
}

void DiagramConnectorsTest::updateAfterTerminate()
{
    diagram_project diagram;
    view::relationship_item *link = drawLinkedPair(diagram, QStringLiteral("p"), false, 500.0);
    // Fetched before terminate(), after which the link no longer knows its boxes.
    view::entity_item *from = diagram.entityBox(QStringLiteral("S"));
    QVERIFY(!link->getPath().isEmpty());

    link->terminate();
    QVERIFY(!link->getItemFrom() && !link->getItemTo());
    QVERIFY(from->getAllLinks().isEmpty());
    // The data role is emptied too, so later code reads a null connector and not a stale pointer.
    QVERIFY(!link->data(view::item_data::router_connector).value<Avoid::ConnRef *>());
    // An update may still arrive after the link was cut from its boxes and route. It must get by
    // without them and clear the path and labels.
    link->updatePosition();
    QVERIFY(link->getPath().isEmpty());
    QVERIFY(link->getSourceLabel().isEmpty());
    QCOMPARE(link->boundingRect(), QRectF());
}

void DiagramConnectorsTest::routeCache_data()
{
    QTest::addColumn<int>("movedPoint");
    QTest::addColumn<bool>("changed");

    // Points are counted from 0 here, so 9 is the tenth.
    QTest::newRow("a move of the tenth point sets the flag") << 9 << true;
    QTest::newRow("a move after the tenth point leaves it clear") << 10 << false;
    QTest::newRow("no move leaves it clear") << -1 << false;
}

void DiagramConnectorsTest::routeCache()
{
    QFETCH(int, movedPoint);
    QFETCH(bool, changed);

    std::vector<QPointF> points;
    for (int i = 0; i < 14; ++i)
        points.emplace_back(i * 10.0, (i % 2) * 5.0);
    // Twenty numbers hold x and y of ten points. Point 9 fills the last two slots, 18 and 19;
    // point 10 has none, which is why its move goes unnoticed.
    QList<double> cache(20, 0.0);
    // The first call differs from the zeros at the second point, (10, 5), so it reports a change.
    // It also fills the cache that the second call is compared with.
    QVERIFY(view::relationship_item::updateRouteCache(cache, points));
    if (movedPoint >= 0)
        points[std::size_t(movedPoint)] += QPointF(0.0, 1.0);
    QCOMPARE(view::relationship_item::updateRouteCache(cache, points), changed);
    // Fourteen points must not make the cache grow.
    QCOMPARE(cache.count(), 20);
}

void DiagramConnectorsTest::exposedRun_data()
{
    QTest::addColumn<QRectF>("exposed");
    QTest::addColumn<QList<QPointF>>("expected");

    // The route (0,0) (1000,0) (1000,1000) (2000,1000) (2000,2000).
    QTest::newRow("all of it exposed: the whole route")
        << QRectF(-10, -10, 2100, 2100)
        << QList<QPointF>{{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 2000}};
    // The rectangle touches the level segment at y = 1000. With one neighbour on each side that
    // makes three segments, so four points.
    QTest::newRow("near the middle segment: it and one segment on each side")
        << QRectF(1400, 995, 20, 5) << QList<QPointF>{{1000, 0}, {1000, 1000}, {2000, 1000}, {2000, 2000}};
    // The first segment has no neighbour before it, so the run starts at the route's own start and
    // has three points.
    QTest::newRow("near the first segment: it and the next one")
        << QRectF(400, 2, 20, 5) << QList<QPointF>{{0, 0}, {1000, 0}, {1000, 1000}};
    // A pen of 1.5 plus 1 reaches 2.5 from the line: a rectangle starting at y = 2.4 is within it,
    // and the next row's at 2.6 is not.
    QTest::newRow("within the pen's reach (its width and 1) of a segment counts")
        << QRectF(400, 2.4, 20, 5) << QList<QPointF>{{0, 0}, {1000, 0}, {1000, 1000}};
    QTest::newRow("beyond the pen's reach: nothing") << QRectF(400, 2.6, 20, 5) << QList<QPointF>{};
    // The rectangle lies well inside the bounds of the whole route, so this row fails if the
    // segments are not tested one by one.
    QTest::newRow("far from every segment: nothing") << QRectF(100, 500, 50, 50) << QList<QPointF>{};
}

void DiagramConnectorsTest::exposedRun()
{
    QFETCH(QRectF, exposed);
    QFETCH(QList<QPointF>, expected);

    QPainterPath route(QPointF(0, 0));
    for (const QPointF &point : {QPointF(1000, 0), QPointF(1000, 1000), QPointF(2000, 1000), QPointF(2000, 2000)})
        route.lineTo(point);

    // The last argument is the pen width the reach is worked out from.
    const QPainterPath run = view::relationship_item::exposedRun(route, exposed, 1.5);

    // Nothing exposed means a path without elements, which pathPoints() turns into the empty list
    // of the last rows.
    QCOMPARE(pathPoints(run), expected);
}

#include "diagram_connectors_test.moc"
