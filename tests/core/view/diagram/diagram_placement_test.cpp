// Boxes without a usable stored place, placed when the project opens: the
// stored boxes keep their places, no two boxes overlap, the load writes
// nothing, the next change of the diagram writes the new places (never in
// viewer mode), and stored places that are not finite numbers are placed
// the same way and named in a warning.
#include "diagram_project_fixture.h"

#include "core/model/project/entity.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/scene.h"
#include "core/view/main_wnd/main_wnd_fixture.h"
#include "support/test_registry.h"
#include "tests/support/main_wnd_internals.h"

#include <QGraphicsView>
#include <QHashSeed>
#include <QtMath>
#include <QTest>

namespace {

using diagram_project_test::diagram_project;

// Every entity, enumeration and comment box of the scene.
QList<view::base_item *> allBoxes(const view::scene &diagram)
{
    QList<view::base_item *> boxes;
    for (const auto &each : diagram.getListOfEntityItems())
        boxes << each.second;
    for (const auto &each : diagram.getListOfEnumerationItems())
        boxes << each.second;
    for (const auto &each : diagram.getListOfCommentItems())
        boxes << each.second;
    return boxes;
}

// "key x,y" of every stored box row, sorted.
QStringList storedRows(const QString &path)
{
    // The rows are read from the project file itself, so a comparison of two calls shows what was
    // written to disk, whatever the scene holds in memory.
    const context_test::file_probe probe(path);
    QStringList rows;
    // One string comes back per table, even when a table has no rows: group_concat then yields
    // NULL, which toString() turns into an empty string. The list thus has three entries, and two
    // calls can be compared directly.
    for (const QString &table : {QStringLiteral("t_view_entity_item"), QStringLiteral("t_view_enumeration_item"),
                                 QStringLiteral("t_view_comment_item")})
        rows << probe.value(QStringLiteral("SELECT group_concat(key || ' ' || pos_x || ',' || pos_y, '|') FROM ")
                            + table)
                    .toString();
    return rows;
}

// Two boxes that overlap, as "A / B"; empty when none do.
QString firstOverlap(const QList<view::base_item *> &boxes)
{
    // Starting j at i + 1 tests each pair once and no box against itself. QRectF::intersects() is
    // false for rectangles that merely share an edge, so touching boxes do not count as
    // overlapping.
    for (int i = 0; i < boxes.count(); ++i)
        for (int j = i + 1; j < boxes.count(); ++j)
            if (boxes.at(i)->sceneBoundingRect().intersects(boxes.at(j)->sceneBoundingRect()))
                return boxes.at(i)->getKey() + QStringLiteral(" / ") + boxes.at(j)->getKey();
    return QString();
}

// Three stored entity boxes, and six entities in two namespaces, an
// enumeration and a comment without a stored place; relationships among
// the unplaced entities and to a stored one.
void fillPartlyPlacedProject(diagram_project &fixture)
{
    // The counts matter to placedOnOpen(): 3 stored entities, 6 loose ones, 1 enumeration and 1
    // comment make the 11 boxes it expects.
    QList<model::entity_ptr> placed;
    for (int i = 0; i < 3; ++i)
        placed << fixture.saveEntity(QStringLiteral("a"), QStringLiteral("Stored%1").arg(i));
    fixture.placeBox(placed.at(0), 0, 0);
    fixture.placeBox(placed.at(1), 300, 0);
    fixture.placeBox(placed.at(2), 0, 400);
    QList<model::entity_ptr> loose;
    // Odd numbers go to "a" and even ones to "b", so each "next" link below, such as New0 to New1,
    // crosses from one namespace to the other.
    for (int i = 0; i < 6; ++i)
        loose << fixture.saveEntity(i % 2 ? QStringLiteral("a") : QStringLiteral("b"), QStringLiteral("New%1").arg(i));
    for (int i = 0; i + 1 < 6; ++i)
        fixture.saveRelation(loose.at(i), QStringLiteral("next"), loose.at(i + 1), false);
    fixture.saveRelation(loose.at(0), QStringLiteral("stored"), placed.at(1), false);
    fixture.saveEnumeration(QStringLiteral("b"), QStringLiteral("Kind"));
    fixture.saveComment(QStringLiteral("Note"));
}

} // namespace

// Each test builds its own diagram_project, so the tests share no state. Qt Test calls a slot
// ending in _data first and then runs the slot of the same name once per row it added.
class DiagramPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void placedOnOpen();
    void writtenWithTheNextChange();
    void viewerModeWritesNothing();
    void notFinitePlaces_data();
    void notFinitePlaces();
    void openedViewShowsBoxes_data();
    void openedViewShowsBoxes();
    void sameInputSamePlaces_data();
    void sameInputSamePlaces();
};

TVL_TEST_CLASS(DiagramPlacementTest);

void DiagramPlacementTest::placedOnOpen()
{
    diagram_project fixture;
    fillPartlyPlacedProject(fixture);
    // Taken before the load, as the reference for the check that opening the project changes no
    // stored row.
    const QStringList rowsBefore = storedRows(fixture.path());

    fixture.load();

    QCOMPARE(fixture.entityBox(QStringLiteral("Stored0"))->pos(), QPointF(0, 0));
    QCOMPARE(fixture.entityBox(QStringLiteral("Stored1"))->pos(), QPointF(300, 0));
    QCOMPARE(fixture.entityBox(QStringLiteral("Stored2"))->pos(), QPointF(0, 400));
    const QList<view::base_item *> boxes = allBoxes(*fixture.scene());
    // The count guards the overlap check after it: a box that never reached the scene would
    // overlap nothing and go unnoticed there.
    QCOMPARE(boxes.count(), 11);
    QCOMPARE(firstOverlap(boxes), QString());
    // A box that was just placed must not look as if it had been moved since the load, so its old
    // position has to equal its current one.
    for (const view::base_item *box : boxes)
        QCOMPARE(box->getOldPosition(), box->pos());
    QCOMPARE(storedRows(fixture.path()), rowsBefore);
    // A missing place is an ordinary case, so opening such a project brings up no message at all,
    // unlike the places tested in notFinitePlaces().
    QVERIFY(fixture.installation.prompter.calls.isEmpty());
}

// Moves and saves a single stored box, then looks up the row of every box in the scene, which
// shows that this one save also wrote the boxes placed during the load.
void DiagramPlacementTest::writtenWithTheNextChange()
{
    diagram_project fixture;
    fillPartlyPlacedProject(fixture);
    fixture.load();
    view::entity_item *stored = fixture.entityBox(QStringLiteral("Stored2"));

    // A drag's release saves the dragged box.
    fixture.moveBox(stored, 0, 500);
    // The result is valid only when there is an error to report, so a save that worked gives an
    // invalid one.
    QVERIFY(!stored->saveState(true).isValid());

    const context_test::file_probe probe(fixture.path());
    for (const view::base_item *box : allBoxes(*fixture.scene())) {
        // allBoxes() collects just three kinds of box, so whatever is neither an entity nor a
        // comment is an enumeration.
        const QString table = box->type() == view::base_item::entityItemType ? QStringLiteral("t_view_entity_item")
                              : box->type() == view::base_item::commentItemType
                                  ? QStringLiteral("t_view_comment_item")
                                  : QStringLiteral("t_view_enumeration_item");
        const QString row = QStringLiteral(" FROM %1 WHERE key = '%2'").arg(table, box->getKey());
        QCOMPARE(probe.value(QStringLiteral("SELECT count(*)") + row).toInt(), 1);
        QCOMPARE(QPointF(probe.value(QStringLiteral("SELECT pos_x") + row).toDouble(),
                         probe.value(QStringLiteral("SELECT pos_y") + row).toDouble()),
                 box->pos());
    }
}

void DiagramPlacementTest::viewerModeWritesNothing()
{
    diagram_project fixture;
    fillPartlyPlacedProject(fixture);
    const QStringList rowsBefore = storedRows(fixture.path());
    // Set before the load, so that both the load and the later save run in viewer mode.
    view::main_wnd_test_access::setViewerMode(*fixture.window, true);

    fixture.load();
    fixture.moveBox(fixture.entityBox(QStringLiteral("Stored2")), 0, 500);
    // In viewer mode the save reports no error although it writes nothing; the proof that nothing
    // was written is the comparison of the rows at the end.
    QVERIFY(!fixture.entityBox(QStringLiteral("Stored2"))->saveState(true).isValid());

    view::main_wnd_test_access::setViewerMode(*fixture.window, false);
    // The loose boxes are still laid out in the scene in viewer mode; only the writing is left
    // out.
    QCOMPARE(firstOverlap(allBoxes(*fixture.scene())), QString());
    QCOMPARE(storedRows(fixture.path()), rowsBefore);
}

void DiagramPlacementTest::notFinitePlaces_data()
{
    // Both columns hold SQL literals, which notFinitePlaces() puts into its INSERT without adding
    // quotes. The quotes in a value therefore decide its type: 9e999 is a number too large for a
    // double, which SQLite stores as infinity, while 'nan' is text.
    QTest::addColumn<QString>("posX");
    QTest::addColumn<QString>("posY");

    QTest::newRow("x of 9e999 (infinite)") << "9e999" << "0";
    QTest::newRow("y of -9e999 (minus infinite)") << "0" << "-9e999";
    QTest::newRow("x stored as the text 'nan'") << "'nan'" << "0";
    QTest::newRow("y stored as the text 'inf'") << "0" << "'inf'";
    QTest::newRow("x stored as a text that is no number") << "'abc'" << "0";
    QTest::newRow("y stored as bytes") << "0" << "x'0102'";
}

void DiagramPlacementTest::notFinitePlaces()
{
    QFETCH(QString, posX);
    QFETCH(QString, posY);

    diagram_project fixture;
    const model::entity_ptr kept = fixture.saveEntity(QStringLiteral("a"), QStringLiteral("Kept"));
    const model::entity_ptr broken = fixture.saveEntity(QStringLiteral("a"), QStringLiteral("Broken"));
    fixture.saveRelation(broken, QStringLiteral("kept"), kept, false);
    fixture.placeBox(kept, 0, 0);
    {
        // The inner block destroys the probe before the project is loaded. Raw SQL is used because
        // the row must hold text, bytes or infinity in place of ordinary coordinates.
        const context_test::file_probe probe(fixture.path());
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO t_view_entity_item (key, pos_x, pos_y, expand_all_properties, "
                                          "expand_all_relations) VALUES ('ITEM_%1', %2, %3, 1, 1)")
                               .arg(broken->getId())
                               .arg(posX, posY)));
    }

    fixture.load();

    const view::entity_item *box = fixture.entityBox(QStringLiteral("Broken"));
    // Checked apart from the overlap, because a box at infinity overlaps nothing and would pass
    // that check.
    QVERIFY(qIsFinite(box->pos().x()) && qIsFinite(box->pos().y()));
    QCOMPARE(fixture.entityBox(QStringLiteral("Kept"))->pos(), QPointF(0, 0));
    QCOMPARE(firstOverlap(allBoxes(*fixture.scene())), QString());
    const QStringList warnings = fixture.installation.prompter.texts(QStringLiteral("warning"));
    // One warning covers the whole load. QCOMPARE leaves the test on a mismatch, so first() below
    // is never called on an empty list.
    QCOMPARE(warnings.count(), 1);
    // The warning has to name the file and the box that lost its place, but not the box whose
    // stored place was good.
    QVERIFY2(warnings.first().contains(fixture.path()) && warnings.first().contains(QStringLiteral("- Broken"))
                 && !warnings.first().contains(QStringLiteral("Kept")),
             qPrintable(warnings.first()));
    QVERIFY(fixture.installation.prompter.texts(QStringLiteral("critical")).isEmpty());
}

namespace {

// Many boxes, none with a stored place, in two namespaces and linked in a
// chain: a diagram larger than the window.
void fillUnplacedProject(diagram_project &fixture)
{
    QList<model::entity_ptr> entities;
    for (int i = 0; i < 60; ++i)
        entities << fixture.saveEntity(i % 2 ? QStringLiteral("a") : QStringLiteral("b"),
                                       QStringLiteral("Loose%1").arg(i));
    for (int i = 0; i + 1 < entities.count(); ++i)
        fixture.saveRelation(entities.at(i), QStringLiteral("next"), entities.at(i + 1), false);
}

} // namespace

void DiagramPlacementTest::openedViewShowsBoxes_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::newRow("a load in the shown window") << false;
    // The command line asks for the load, the window is shown, then the
    // file is loaded.
    QTest::newRow("the load the command line asks for at start-up") << true;
}

// Opens the project in one of two ways and then checks that the visible part of the scene shows
// boxes, not an empty stretch of the diagram.
void DiagramPlacementTest::openedViewShowsBoxes()
{
    QFETCH(bool, atStartUp);
    diagram_project fixture(QStringLiteral("opened"));
    fillUnplacedProject(fixture);
    fixture.graphicsView.reset();
    if (atStartUp) {
        // The old window is destroyed first; assigning directly would build the new one while the
        // old one still existed.
        fixture.window.reset();
        fixture.window = main_wnd_test::newWindow();
    }
    // Bound only after the possible replacement above, since a reference taken earlier would refer
    // to the destroyed window.
    view::main_wnd &window = *fixture.window;
    window.resize(1100, 760);
    if (atStartUp) {
        view::main_wnd_test_access::checkAppArguments(
            window, {QStringLiteral("Tavrelo"), QStringLiteral("--project=") + fixture.path()});
        window.show();
        // The load happens later, from the event loop, so the test keeps processing events until
        // all 60 entities of fillUnplacedProject() are in the scene, for at most two minutes.
        QTRY_COMPARE_WITH_TIMEOUT(fixture.scene()->getListOfEntityItems().count(), 60L, 120000);
    } else {
        window.show();
        // Here the window must be on screen before the load, so that the row tests a load into a
        // view that is already shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fixture.load();
    }
    // Lets events still queued after the load run, so that the view has settled before its visible
    // area is read.
    QTest::qWait(200);

    const QGraphicsView &view = *view::main_wnd_internals::of(window)->m_pMainView;
    const QRectF shown = view.mapToScene(view.viewport()->rect()).boundingRect();
    QRectF boxes;
    int whole = 0;
    for (const view::base_item *box : allBoxes(*fixture.scene())) {
        // Uniting with the initial null rectangle simply gives the first box's rectangle, so no
        // special case is needed for it.
        boxes = boxes.united(box->sceneBoundingRect());
        if (shown.contains(box->sceneBoundingRect()))
            ++whole;
    }
    // The centre may fall in a gap between boxes and still lie within their common bounds, so this
    // check alone does not prove that a box can be seen; the count of whole boxes below does.
    QVERIFY2(boxes.contains(shown.center()),
             qPrintable(QStringLiteral("the view's centre (%1, %2) lies outside the boxes' (%3, %4) - (%5, %6)")
                            .arg(shown.center().x())
                            .arg(shown.center().y())
                            .arg(boxes.left())
                            .arg(boxes.top())
                            .arg(boxes.right())
                            .arg(boxes.bottom())));
    QVERIFY2(whole > 0, qPrintable(QStringLiteral("no box lies whole in the view (%1, %2) - (%3, %4)")
                                       .arg(shown.left())
                                       .arg(shown.top())
                                       .arg(shown.right())
                                       .arg(shown.bottom())));
}

namespace {

// "key x,y" of every box and "key: x,y x,y ..." of every connector's route.
QStringList placesAndRoutes(const view::scene &diagram)
{
    QStringList lines;
    for (const view::base_item *box : allBoxes(diagram))
        lines << QStringLiteral("%1 %2,%3").arg(box->getKey()).arg(box->pos().x()).arg(box->pos().y());
    for (const auto &each : diagram.getListOfRelationshipItems()) {
        const QPainterPath route = each.second->getPath();
        QString line = each.second->getKey().first + QLatin1Char(' ') + each.second->getKey().second
                       + QLatin1Char(':');
        // The path's elements include its start, its bends and any curve control points, so two
        // routes with the same ends but different bends give different lines.
        for (int i = 0; i < route.elementCount(); ++i)
            line += QStringLiteral(" %1,%2").arg(route.elementAt(i).x).arg(route.elementAt(i).y);
        lines << line;
    }
    // Sorting takes the order of the scene's lists out of the comparison, leaving only places and
    // routes to differ.
    lines.sort();
    return lines;
}

} // namespace

void DiagramPlacementTest::sameInputSamePlaces_data()
{
    QTest::addColumn<int>("entities");
    QTest::addColumn<int>("stride");

    // With an even number of entities and an odd stride, the "far" link in sameInputSamePlaces()
    // never leads from a box to itself, because i * (stride - 1) + 1 is odd and so no multiple of
    // the count. Keep this in mind when adding rows.
    QTest::newRow("a chain with cross links, 40 boxes") << 40 << 7;
    QTest::newRow("a chain with cross links, 160 boxes (pivots)") << 160 << 13;
}

// Two loads of one file, as two processes make them (each with its own
// hash seed and its own addresses), place and route every box alike.
void DiagramPlacementTest::sameInputSamePlaces()
{
    QFETCH(int, entities);
    QFETCH(int, stride);
    diagram_project fixture;
    QList<model::entity_ptr> saved;
    for (int i = 0; i < entities; ++i)
        saved << fixture.saveEntity(i % 3 ? QStringLiteral("a") : QStringLiteral("b"), QStringLiteral("E%1").arg(i));
    for (int i = 0; i + 1 < entities; ++i) {
        fixture.saveRelation(saved.at(i), QStringLiteral("next"), saved.at(i + 1), false);
        // For 40 entities and stride 7, entity 5 links to 36, and entity 6 to 43 % 40 = 3. Entity
        // 0 links to 1, which doubles its "next" link, so parallel connectors are covered too.
        fixture.saveRelation(saved.at(i), QStringLiteral("far"), saved.at((i * stride + 1) % entities), false);
    }

    // The first load runs with the fixed hash seed and the second with a random one, so a layout
    // that depends on the iteration order of a QHash can show up as a difference. The random seed
    // also stays in force for whatever runs afterwards.
    QHashSeed::setDeterministicGlobalSeed();
    fixture.load();
    // Kept as text, so the result of the first load does not depend on scene items that the second
    // load may replace.
    const QStringList first = placesAndRoutes(*fixture.scene());
    QHashSeed::resetRandomGlobalSeed();
    fixture.load();
    const QStringList second = placesAndRoutes(*fixture.scene());

    // Equal counts keep at(i) within both lists. Comparing line by line then makes a failure show
    // the one box or connector that differs.
    QCOMPARE(second.count(), first.count());
    for (int i = 0; i < first.count(); ++i)
        QCOMPARE(second.at(i), first.at(i));
}

#include "diagram_placement_test.moc"
