// A box inserted next to another with a relationship between them: its
// connector goes around the boxes, right after the save and after undo and
// redo of a move.
#include "diagram_project_fixture.h"
#include "entity_fixtures.h"

#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/undo_redo/undo_move_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/relationship_item.h"
#include "core/view/diagram/scene.h"
#include "support/test_registry.h"

#include <connector_router/conn_ref.h>

#include <QLineF>
#include <QPainterPath>
#include <QTest>
#include <QUndoStack>

namespace {

using diagram_project_test::diagram_project;

// Whether the segment runs through the inside of the rectangle.
bool crosses(const QLineF &segment, const QRectF &box)
{
    const QRectF inside = box.adjusted(1.0, 1.0, -1.0, -1.0);
    if (inside.contains(segment.p1()) || inside.contains(segment.p2()))
        return true;
    const QLineF sides[4] = {QLineF(inside.topLeft(), inside.topRight()),
                             QLineF(inside.topRight(), inside.bottomRight()),
                             QLineF(inside.bottomRight(), inside.bottomLeft()),
                             QLineF(inside.bottomLeft(), inside.topLeft())};
    for (const QLineF &side : sides)
        if (segment.intersects(side, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

QRectF placeOf(const view::base_item *box)
{
    return QRectF(box->pos(), box->rect().size());
}

// The first segment of every connector whose route enters a box it should
// not: a box other than its two ends, its source after leaving it, its
// target before the last approach; empty when every route is clear.
QString routeFault(const view::scene &diagram)
{
    QList<const view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes.append(each.second);
    for (const auto &each : diagram.getListOfRelationshipItems()) {
        const view::relationship_item *link = each.second;
        const auto *route = link->data(3).value<Avoid::ConnRef *>();
        if (!route || route->displayRoute().size() < 2)
            return QStringLiteral("a connector without route");
        // What the user sees is the drawn path: it must be the route.
        const Avoid::PolyLine &line = route->displayRoute();
        const QPainterPath drawn = link->getPath();
        QList<QLineF> segments;
        for (int i = 1; i < drawn.elementCount(); ++i)
            segments.append(QLineF(drawn.elementAt(i - 1).x, drawn.elementAt(i - 1).y, drawn.elementAt(i).x,
                                   drawn.elementAt(i).y));
        bool followsRoute = drawn.elementCount() == int(line.size());
        for (int i = 0; followsRoute && i < drawn.elementCount(); ++i)
            followsRoute = qFuzzyCompare(1.0 + drawn.elementAt(i).x, 1.0 + line.at(std::size_t(i)).x)
                           && qFuzzyCompare(1.0 + drawn.elementAt(i).y, 1.0 + line.at(std::size_t(i)).y);
        if (!followsRoute)
            return QStringLiteral("the connector of %1 is drawn off its route").arg(link->getItemFrom()->getItemName());
        for (const view::base_item *box : std::as_const(boxes)) {
            const QRectF place = placeOf(box);
            // The source is left once, the target entered once, at the ends.
            int first = 0;
            int last = int(segments.size()) - 1;
            if (box == link->getItemFrom())
                while (first <= last && crosses(segments.at(first), place))
                    ++first;
            if (box == link->getItemTo())
                while (last >= first && crosses(segments.at(last), place))
                    --last;
            for (int i = first; i <= last; ++i)
                if (crosses(segments.at(i), place))
                    return QStringLiteral("segment %1 of %2 runs through %3")
                        .arg(i)
                        .arg(link->getItemFrom()->getItemName())
                        .arg(box->getItemName());
        }
    }
    return QString();
}

} // namespace

class NewBoxRoutesTest : public QObject
{
    Q_OBJECT

private slots:
    void connectorGoesAroundBoxes_data();
    void connectorGoesAroundBoxes();
};

TVL_TEST_CLASS(NewBoxRoutesTest);

void NewBoxRoutesTest::connectorGoesAroundBoxes_data()
{
    QTest::addColumn<bool>("inverse");
    QTest::addColumn<int>("bookProperties");
    QTest::addColumn<bool>("bookDrawnNew");
    QTest::newRow("a relationship with its inverse") << true << 0 << false;
    QTest::newRow("a relationship without inverse") << false << 0 << false;
    // As a user draws it: a new project, Book with a few properties saved
    // from the editor, then Author beside it.
    QTest::newRow("both boxes new, Book with a few properties, inverse") << true << 4 << true;
    QTest::newRow("both boxes new, Book with a few properties, no inverse") << false << 4 << true;
}

void NewBoxRoutesTest::connectorGoesAroundBoxes()
{
    QFETCH(bool, inverse);
    QFETCH(int, bookProperties);
    QFETCH(bool, bookDrawnNew);
    diagram_project project(QStringLiteral("routes"));
    if (bookDrawnNew)
        project.load();
    const model::entity_ptr book = project.saveEntity(QStringLiteral("shop"), QStringLiteral("Book"));
    for (int i = 0; i < bookProperties; ++i)
        entity_test::addProperty(book, entity_test::plainProperty(QStringLiteral("field%1").arg(i), 0, i + 3));
    if (bookProperties > 0)
        QVERIFY(!book->kzSave(model::list_of_property_ptr(), nullptr).isValid());
    if (bookDrawnNew) {
        project.window->doInsertEntity(book);
        QCoreApplication::processEvents();
    } else {
        project.placeBox(book, 0.0, 0.0);
        project.load();
    }

    // The entity editor saves the new entity, then the window draws it.
    const model::entity_ptr author = project.saveEntity(QStringLiteral("shop"), QStringLiteral("Author"));
    project.saveRelation(author, QStringLiteral("books"), project.project()->getEntityById(book->getId()),
                         inverse);
    project.window->doInsertEntity(author);
    QCoreApplication::processEvents();
    view::entity_item *authorBox = project.entityBox(QStringLiteral("Author"));
    view::entity_item *bookBox = project.entityBox(QStringLiteral("Book"));
    QVERIFY(authorBox && bookBox);
    QVERIFY(!placeOf(authorBox).intersects(placeOf(bookBox)));
    QVERIFY(project.connector(QStringLiteral("Author"), QStringLiteral("Book")));
    QCOMPARE(routeFault(*project.scene()), QString());

    // A drag of the new box, then undo and redo of it.
    const QPointF before = authorBox->pos();
    const QPointF after = before + QPointF(0.0, 400.0);
    project.moveBox(authorBox, after.x(), after.y());
    QVERIFY(undo_redo::undo_move_item::createUndoCommand(authorBox, before, after, {}));
    QCOMPARE(routeFault(*project.scene()), QString());
    project.window->getUndoStack()->undo();
    QCoreApplication::processEvents();
    QCOMPARE(project.entityBox(QStringLiteral("Author"))->pos(), before);
    QCOMPARE(routeFault(*project.scene()), QString());
    project.window->getUndoStack()->redo();
    QCoreApplication::processEvents();
    QCOMPARE(project.entityBox(QStringLiteral("Author"))->pos(), after);
    QCOMPARE(routeFault(*project.scene()), QString());
}

#include "new_box_routes_test.moc"
