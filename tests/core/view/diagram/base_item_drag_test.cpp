// Dragging boxes in the diagram: the rows saved in the project file, the
// move step on the undo stack, the pressed box's z value, the group save's
// one transaction, and the viewer, which moves boxes but writes nothing.
#include "diagram_fixture.h"

#include "core/undo_redo/undo_move_item.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/scene.h"
#include "support/statement_log.h"
#include "support/test_registry.h"

#include <QTest>
#include <QUndoStack>

namespace {

// "key x y" of every row of the table, by key.
QStringList storedBoxRows(const context_test::file_probe &probe, const QString &table)
{
    // Each probe.value call here supplies a single value, so the rows are counted first and then
    // read one at a time by offset, with one query per column. ORDER BY key makes an offset name
    // the same row in all three queries, as long as nothing writes in between. Keys are text, so
    // ITEM_10 comes before ITEM_2. An empty table gives an empty list.
    QStringList rows;
    const int count = probe.value(QStringLiteral("SELECT count(*) FROM ") + table).toInt();
    for (int i = 0; i < count; ++i) {
        const QString row = QStringLiteral(" FROM %1 ORDER BY key LIMIT 1 OFFSET %2").arg(table).arg(i);
        rows << QStringLiteral("%1 %2 %3")
                    .arg(probe.value(QStringLiteral("SELECT key") + row).toString(),
                         probe.value(QStringLiteral("SELECT pos_x") + row).toString(),
                         probe.value(QStringLiteral("SELECT pos_y") + row).toString());
    }
    return rows;
}

// Builds the same "key x y" text as storedBoxRows from the box in the scene, so both sides compare
// as plain strings: entity 1 at (60, 40) gives "ITEM_1 60 40".
QString liveBoxRow(const view::base_item *box)
{
    return QStringLiteral("%1 %2 %3").arg(box->getKey()).arg(box->pos().x()).arg(box->pos().y());
}

// Entity rows come first, then comment rows, each group by key. Expected lists must follow that
// order or be sorted together with the result.
QStringList storedRowsOfAllBoxes(const diagram_test::diagram_session &session)
{
    const context_test::file_probe probe = session.probe();
    return storedBoxRows(probe, QStringLiteral("t_view_entity_item"))
           + storedBoxRows(probe, QStringLiteral("t_view_comment_item"));
}

// Boxes A (entity app::A, id 1) at (0, 0), B (entity 2) at (300, 0) and
// C (comment 3) at (0, 300).
QList<view::base_item *> threeDraggedBoxes(diagram_test::diagram_session &session)
{
    // A braced list is evaluated left to right, so the boxes are added as A, B, C, and tests can
    // rely on indexes 0, 1 and 2.
    return {session.addEntity(1, QStringLiteral("app"), QStringLiteral("A")),
            session.addEntity(2, QStringLiteral("app"), QStringLiteral("B"), QPointF(300, 0)),
            session.addComment(3, QStringLiteral("C"), QPointF(0, 300))};
}

} // namespace

// Each test builds its own diagram_session, so neither rows nor undo steps pass from one to the
// next. Qt Test runs a slot ending in _data first and then calls the slot of the same name once
// per row.
class BaseItemDragTest : public QObject
{
    Q_OBJECT

private slots:
    void clickWithoutMove();
    void dragTwiceIsOneStep();
    void dragWithOtherSelectedBoxes();
    void rightButtonRelease();
    void pressedBoxStaysOnTop();
    void groupSaveChoosesRows_data();
    void groupSaveChoosesRows();
    void failedGroupSaveChangesNoRow_data();
    void failedGroupSaveChangesNoRow();
    void groupReleaseStatements_data();
    void groupReleaseStatements();
    void viewerMovesButWritesNothing();
    void restoreState();
    void restoreStateFailure();
};

// A press and release on one spot must count as no move: no row, no undo step, no message. The z
// value is back at its resting level although a press raises it, as pressedBoxStaysOnTop shows.
void BaseItemDragTest::clickWithoutMove()
{
    diagram_test::diagram_session session;
    view::entity_item *box = session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));

    QTest::mouseClick(session.graphicsView->viewport(), Qt::LeftButton, Qt::NoModifier,
                      session.titlePoint(box));

    QCOMPARE(storedRowsOfAllBoxes(session), QStringList());
    QCOMPARE(session.window->getUndoStack()->count(), 0);
    QCOMPARE(box->zValue(), 1000000.0);
    QVERIFY(session.prompter.calls.isEmpty());
}

// Two drags of the same box in a row merge into one undo step. It runs from the start of the first
// drag to the end of the second: (0, 0) to (40 + 20, 30 + 10) = (60, 40).
void BaseItemDragTest::dragTwiceIsOneStep()
{
    diagram_test::diagram_session session;
    view::entity_item *box = session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));

    session.drag(box, QPoint(40, 30));
    session.drag(box, QPoint(20, 10));

    QCOMPARE(box->pos(), QPointF(60, 40));
    QCOMPARE(storedRowsOfAllBoxes(session), QStringList{liveBoxRow(box)});
    QUndoStack *stack = session.window->getUndoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("move entity app::A"));
    // The stack hands out its commands as const base pointers, so the cast also checks the kind of
    // step. QVERIFY leaves the test on null, before step is used.
    const auto *step = dynamic_cast<const undo_redo::undo_move_item *>(stack->command(0));
    QVERIFY(step);
    QCOMPARE(step->getUndoPosition(), QPointF(0, 0));
    QCOMPARE(step->getRedoPosition(), QPointF(60, 40));
    QCOMPARE(box->zValue(), 1000000.0);
}

// Dragging one selected box carries the others by the same offset: B goes from (300, 0) to (350,
// 20), C from (0, 300) to (50, 320). All three rows are saved, and the move is a single undo step.
void BaseItemDragTest::dragWithOtherSelectedBoxes()
{
    diagram_test::diagram_session session;
    const QList<view::base_item *> boxes = threeDraggedBoxes(session);
    view::base_item *first = boxes.at(0);
    view::base_item *second = boxes.at(1);
    view::base_item *note = boxes.at(2);
    // The box to be dragged is selected too. In Qt, pressing an item that is already selected
    // keeps the selection, while pressing an unselected one without Ctrl clears it.
    for (view::base_item *box : boxes)
        box->setSelected(true);

    session.drag(first, QPoint(50, 20));

    QCOMPARE(second->pos(), QPointF(350, 20));
    QCOMPARE(note->pos(), QPointF(50, 320));
    QStringList expected{liveBoxRow(first), liveBoxRow(second), liveBoxRow(note)};
    QCOMPARE(storedRowsOfAllBoxes(session), expected);
    QUndoStack *stack = session.window->getUndoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->text(0), QStringLiteral("move several items"));
    const auto *step = dynamic_cast<const undo_redo::undo_move_item *>(stack->command(0));
    QVERIFY(step);
    // The step holds the pressed box as its own item and the rest as pairs ending in the box id. A
    // is not repeated among them. The pairs are sorted so that the test does not depend on the
    // order of the selection.
    QCOMPARE(step->getItemId(), 1L);
    QList<std::pair<int, long>> others = step->getOtherItemsSelected();
    std::sort(others.begin(), others.end());
    const QList<std::pair<int, long>> moved{{65537, 2L}, {65541, 3L}};
    QCOMPARE(others, moved);
}

void BaseItemDragTest::rightButtonRelease()
{
    diagram_test::diagram_session session;
    view::entity_item *box = session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));
    QWidget *viewport = session.graphicsView->viewport();
    const QPoint start = session.titlePoint(box);

    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, start);
    QTest::mouseMove(viewport, start + QPoint(40, 40));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, start + QPoint(40, 40));
    // Runs the event loop for a moment, so that a delayed reaction to the release would show up in
    // the checks below.
    QTest::qWait(150);

    QCOMPARE(box->pos(), QPointF(0, 0));
    QCOMPARE(storedRowsOfAllBoxes(session), QStringList());
    QCOMPARE(session.window->getUndoStack()->count(), 0);
}

// The pressed box is raised far above the others while the button is down, and falls back to its
// own level on release. A, added first, ends one below B again.
void BaseItemDragTest::pressedBoxStaysOnTop()
{
    diagram_test::diagram_session session;
    view::entity_item *below = session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));
    view::entity_item *above =
        session.addEntity(2, QStringLiteral("app"), QStringLiteral("B"), QPointF(300, 0));
    QWidget *viewport = session.graphicsView->viewport();
    const QPoint start = session.titlePoint(below);

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    // QCOMPARE on doubles allows a relative difference of about 1e-12, here roughly 0.001, so the
    // .9 is really compared.
    QCOMPARE(below->zValue(), 1000000000.9);
    QTest::mouseMove(viewport, start + QPoint(150, 0));
    QCOMPARE(below->zValue(), 1000000000.9);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(150, 0));

    QCOMPARE(below->zValue(), 1000000.0);
    QCOMPARE(above->zValue(), 1000001.0);
}

void BaseItemDragTest::groupSaveChoosesRows_data()
{
    // The numbers are indexes into the list from threeDraggedBoxes: 1 is B and 2 is C. With both
    // selected, A gets no row, because the group save writes the selection and A is not in it.
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("keys");

    // Box A (entity 1) asks for a group save; B is entity 2, C comment 3.
    QTest::newRow("two other boxes selected: those two") << QList<int>{1, 2}
                                                         << QStringList{"ITEM_2", "ITEM_3"};
    // One selected box is not enough for a group save: B is ignored and the box that was asked
    // writes its own row.
    QTest::newRow("one other box selected: A alone") << QList<int>{1} << QStringList{"ITEM_1"};
    QTest::newRow("nothing selected: A alone") << QList<int>{} << QStringList{"ITEM_1"};
}

void BaseItemDragTest::groupSaveChoosesRows()
{
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, keys);

    diagram_test::diagram_session session;
    const QList<view::base_item *> boxes = threeDraggedBoxes(session);
    for (int index : selected)
        boxes.at(index)->setSelected(true);

    // The result is an error value, so isValid() means failure and its negation means success.
    QVERIFY(!boxes.first()->saveState(true).isValid());

    QStringList stored;
    // Keeps the text before the first space: "ITEM_2 300 0" becomes "ITEM_2".
    for (const QString &row : storedRowsOfAllBoxes(session))
        stored << row.section(QLatin1Char(' '), 0, 0);
    QCOMPARE(stored, keys);
}

void BaseItemDragTest::failedGroupSaveChangesNoRow_data()
{
    // tables names the tables that get refusing triggers, and body is the SQL those triggers run.
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<QString>("body");

    QTest::newRow("comment rows refused")
        << QStringList{"t_view_comment_item"} << "SELECT RAISE(ABORT, 'comment rows refused');";
    // Whatever the order of the selection, a first row is written and must
    // be rolled back.
    QTest::newRow("second row written refused")
        << QStringList{"t_view_entity_item", "t_view_comment_item"}
        << "UPDATE tvl_written SET n = n + 1; SELECT RAISE(ABORT, 'second row refused') "
           "WHERE (SELECT n FROM tvl_written) >= 2;";
}

// ABORT undoes only the statement that failed, so rows written earlier in the group stay unless
// the whole transaction is rolled back. In the second data row the first write raises n to 1 and
// passes, and the next raises it to 2 and is refused.
void BaseItemDragTest::failedGroupSaveChangesNoRow()
{
    QFETCH(QStringList, tables);
    QFETCH(QString, body);

    diagram_test::diagram_session session;
    const QList<view::base_item *> boxes = threeDraggedBoxes(session);
    // Rows are stored before the triggers exist. Otherwise these saves would be refused or
    // counted, and there would be no old positions to compare with.
    for (view::base_item *box : boxes)
        QVERIFY(!box->saveState(false).isValid());
    const QStringList before = storedRowsOfAllBoxes(session);
    {
        const context_test::file_probe probe = session.probe();
        QVERIFY(probe.exec(QStringLiteral("CREATE TABLE tvl_written (n INTEGER)")));
        QVERIFY(probe.exec(QStringLiteral("INSERT INTO tvl_written VALUES (0)")));
        // Both kinds of write get a trigger, so the refusal does not depend on which one the save
        // uses.
        for (const QString &table : tables)
            for (const QString &write : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")})
                QVERIFY(probe.exec(QStringLiteral("CREATE TRIGGER refuse_%1_%2 BEFORE %2 ON %1 BEGIN %3 END")
                                       .arg(table, write, body)));
    }
    for (view::base_item *box : boxes)
        box->setSelected(true);

    session.drag(boxes.first(), QPoint(50, 20));

    QCOMPARE(storedRowsOfAllBoxes(session), before);
    const QStringList errors = session.prompter.texts(QStringLiteral("critical"));
    // One message for the whole group, not one per box.
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().startsWith(
                 QStringLiteral("An error occurred saving all selected items state :\n")),
             qPrintable(errors.first()));
    // Both trigger messages contain this word, so finding it shows that the database's own text
    // reaches the user.
    QVERIFY2(errors.first().contains(QStringLiteral("refused")), qPrintable(errors.first()));
    // The move stays on the undo stack even though its save failed.
    QCOMPARE(session.window->getUndoStack()->count(), 1);
}

void BaseItemDragTest::groupReleaseStatements_data()
{
    // entities leaves out the comment box added below, so the rows stand for 4, 13 and 13 boxes.
    // Boxes without a row must be inserted, stored ones updated.
    QTest::addColumn<int>("entities");
    QTest::addColumn<bool>("stored");

    QTest::newRow("3 stored boxes") << 3 << true;
    QTest::newRow("12 stored boxes") << 12 << true;
    QTest::newRow("12 boxes never stored") << 12 << false;
}

// Releasing a drag of many boxes runs one write per box and looks their rows
// up in a number of statements that does not grow with the boxes.
void BaseItemDragTest::groupReleaseStatements()
{
    QFETCH(int, entities);
    QFETCH(bool, stored);

    diagram_test::diagram_session session;
    QList<view::base_item *> boxes;
    for (int i = 1; i <= entities; ++i)
        boxes << session.addEntity(i, QStringLiteral("app"), QStringLiteral("E%1").arg(i), QPointF(300 * i, 0));
    boxes << session.addComment(entities + 1, QStringLiteral("C"), QPointF(0, 400));
    for (view::base_item *box : std::as_const(boxes)) {
        if (stored)
            QVERIFY(!box->saveState(false).isValid());
        box->setSelected(true);
    }

    QStringList expected;
    // Worked out before the drag from the current positions plus its offset: E1 at (300, 0) gives
    // "ITEM_1 350 20".
    for (const view::base_item *box : std::as_const(boxes))
        expected << QStringLiteral("%1 %2 %3").arg(box->getKey()).arg(box->pos().x() + 50).arg(box->pos().y() + 20);
    std::sort(expected.begin(), expected.end());
    int lookups = 0;
    int writes = 0;
    {
        // The log covers the drag alone. Both counts are taken inside the block, before
        // storedRowsOfAllBoxes runs SELECTs of its own.
        const tvltest::StatementLog log;
        session.drag(boxes.first(), QPoint(50, 20));
        lookups = log.count(QStringLiteral("SELECT"));
        writes = log.count(stored ? QStringLiteral("UPDATE") : QStringLiteral("INSERT"));
    }

    QStringList rows = storedRowsOfAllBoxes(session);
    std::sort(rows.begin(), rows.end());
    QCOMPARE(rows, expected);
    QCOMPARE(writes, entities + 1);
    // The same limit holds for 4 boxes and for 13, so a lookup per box would fail here.
    QVERIFY2(lookups <= 2, qPrintable(QString::number(lookups)));
    QVERIFY(session.prompter.calls.isEmpty());
}

// The first drag moves A alone and the second moves both, so A ends at (40 + 10, 30 + 10) and B at
// (310, 10). A direct saveState reports success as well, yet leaves no row.
void BaseItemDragTest::viewerMovesButWritesNothing()
{
    diagram_test::diagram_session session;
    view::main_wnd_test_access::setViewerMode(*session.window, true);
    view::entity_item *first = session.addEntity(1, QStringLiteral("app"), QStringLiteral("A"));
    view::entity_item *second =
        session.addEntity(2, QStringLiteral("app"), QStringLiteral("B"), QPointF(300, 0));

    session.drag(first, QPoint(40, 30));
    first->setSelected(true);
    second->setSelected(true);
    session.drag(first, QPoint(10, 10));

    QCOMPARE(first->pos(), QPointF(50, 40));
    QCOMPARE(second->pos(), QPointF(310, 10));
    QVERIFY(!first->saveState(false).isValid());
    QCOMPARE(storedRowsOfAllBoxes(session), QStringList());
    QVERIFY(session.prompter.calls.isEmpty());
    QCOMPARE(session.window->getUndoStack()->count(), 0);
}

// The row is written behind the box's back, under the key for entity 7. A fraction and a negative
// number show that neither is lost on loading.
void BaseItemDragTest::restoreState()
{
    diagram_test::diagram_session session;
    view::entity_item *box = session.addEntity(7, QStringLiteral("app"), QStringLiteral("A"));
    {
        const context_test::file_probe probe = session.probe();
        QVERIFY(probe.exec(QStringLiteral(
            "INSERT INTO t_view_entity_item (key, pos_x, pos_y, expand_all_properties, "
            "expand_all_relations) VALUES ('ITEM_7', 40.5, -12, 1, 1)")));
    }

    QVERIFY(!box->restoreState().isValid());

    QCOMPARE(box->pos(), QPointF(40.5, -12));
    QVERIFY(session.prompter.calls.isEmpty());
}

// Renaming the table makes the lookup fail. The box must then keep its position, return the error
// and show it exactly once.
void BaseItemDragTest::restoreStateFailure()
{
    diagram_test::diagram_session session;
    view::entity_item *box =
        session.addEntity(7, QStringLiteral("app"), QStringLiteral("A"), QPointF(20, 30));
    {
        const context_test::file_probe probe = session.probe();
        QVERIFY(probe.exec(QStringLiteral("ALTER TABLE t_view_entity_item RENAME TO t_view_entity_item_old")));
    }

    QVERIFY(box->restoreState().isValid());

    QCOMPARE(box->pos(), QPointF(20, 30));
    const QStringList errors = session.prompter.texts(QStringLiteral("critical"));
    QCOMPARE(errors.count(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("An error occurred loading the item state :\n")),
             qPrintable(errors.first()));
    // Text must follow the fixed heading, so the message also carries a detail of the error.
    QVERIFY(errors.first().size() > QStringLiteral("An error occurred loading the item state :\n").size());
}

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included below, after the
// class definition.
TVL_TEST_CLASS(BaseItemDragTest);

#include "base_item_drag_test.moc"
