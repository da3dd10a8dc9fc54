/*
 * Turns drags of diagram boxes into undo steps and checks what becomes of them: pushed, merged
 * into the step before, refused with a message, or replayed. drag() hands a stub box to
 * createUndoCommand(), which gets no host as an argument, so a test that expects a push has to
 * create its fake host first. Undo and redo then run through the host's stack, and the fake host
 * records positions, moves and lock changes for the comparisons. The undo contexts are restarted
 * before and after each test.
 */
#include "undo_fixtures.h"

#include "core/undo_redo/undo_move_item.h"
#include "core/undo_redo/undo_rename_namespace.h"
#include "core/tools/scoped_in_event.h"
#include "support/test_registry.h"

#include <QTest>

namespace {

using other_items = QList<std::pair<int, long>>;

// Kept as int because the stub, the pairs in other_items and the data column "type" carry the box
// type as a plain int.
constexpr int entityBox = undo_redo::undo_move_item::entityItemType;
constexpr int enumerationBox = undo_redo::undo_move_item::enumerationItemType;
constexpr int commentBox = undo_redo::undo_move_item::commentItemType;

// What a diagram box offers to the move step.
struct box_stub
{
    int itemType;
    long itemId;
    QString itemName;

    // box_stub is local to this file, so createUndoCommand() can only take it as a template
    // argument; these three getters are the whole interface the stub gives it.
    int type() const { return itemType; }
    long getItemId() const { return itemId; }
    QString getItemName() const { return itemName; }
};

// Creates the step for a drag that has already ended. The result is true when the step was
// accepted, as a new one or merged into the last, and false with the reason in its description
// when it was refused.
kz_bool drag(const box_stub &box, const QPointF &from, const QPointF &to, const other_items &others = {})
{
    return undo_redo::undo_move_item::createUndoCommand(&box, from, to, others);
}

} // namespace

// QTest keeps data columns by meta-type, which this registers for the list. The alias is needed
// here: written out, the comma in std::pair<int, long> would split the macro argument in two.
Q_DECLARE_METATYPE(other_items)

class UndoMoveItemTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { undo_test::restartUndoContexts(); }
    void cleanup() { undo_test::restartUndoContexts(); }

    void aDragBecomesAStep_data();
    void aDragBecomesAStep();
    void aMissingBoxIsRefused();
    void dragsOfTheSameSelectionMerge_data();
    void dragsOfTheSameSelectionMerge();
    void undoAndRedoPutEveryMovedBoxBack();
    void aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns_data();
    void aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns();
    void thePushRuleOfTheStepsWithoutCopies_data();
    void thePushRuleOfTheStepsWithoutCopies();
};

// A row with an empty message expects one step with the given text; a row with a message expects a
// refusal with exactly that message and no step. The start point is fixed at (10, 10) in the test,
// so the rows name only the end point.
void UndoMoveItemTest::aDragBecomesAStep_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("type");
    QTest::addColumn<long>("id");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<other_items>("others");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    const QPointF far(40, 25);
    QTest::newRow("entity box") << "stack" << entityBox << 7L << far << other_items{} << "" << "move entity shop::order";
    QTest::newRow("enumeration box") << "stack" << enumerationBox << 7L << far << other_items{} << ""
                                     << "move enumeration shop::order";
    QTest::newRow("comment box") << "stack" << commentBox << 7L << far << other_items{} << ""
                                 << "move comment shop::order";
    QTest::newRow("with other boxes") << "stack" << entityBox << 7L << far << other_items{{commentBox, 2}} << ""
                                      << "move several items";
    // A shift of 0.00001 in one coordinate still counts as a move, while 0.0000001 in the next row
    // does not: the tolerance lies between the two.
    QTest::newRow("moved just over the tolerance") << "stack" << entityBox << 7L << QPointF(10, 10.00001)
                                                   << other_items{} << "" << "move entity shop::order";
    QTest::newRow("back within the tolerance") << "stack" << entityBox << 7L << QPointF(10.0000001, 10)
                                               << other_items{} << "item has not moved" << "";
    QTest::newRow("unknown box type") << "stack" << 65538 << 7L << far << other_items{}
                                      << "cannot update undo/redo text : item type is unknown" << "";
    QTest::newRow("box without an element") << "stack" << entityBox << 0L << far << other_items{}
                                            << "input base_item id is invalid" << "";
    // A missing host and a host without a stack, in the next row, give the same message, so a
    // caller cannot tell them apart by it.
    QTest::newRow("no window") << "none" << entityBox << 7L << far << other_items{}
                               << "cannot add undo/redo command to undo stack" << "";
    QTest::newRow("window without undo stack") << "no stack" << entityBox << 7L << far << other_items{}
                                               << "cannot add undo/redo command to undo stack" << "";
    QTest::newRow("no-GUI window") << "no gui" << entityBox << 7L << far << other_items{}
                                   << "no undo/redo action in no GUI mode" << "";
    QTest::newRow("viewer window") << "viewer" << entityBox << 7L << far << other_items{}
                                   << "no undo/redo action in viewer mode" << "";
    QTest::newRow("undo disabled in the settings") << "disabled" << entityBox << 7L << far << other_items{}
                                                   << "undo/redo feature is disabled" << "";
}

void UndoMoveItemTest::aDragBecomesAStep()
{
    QFETCH(QString, window);
    QFETCH(int, type);
    QFETCH(long, id);
    QFETCH(QPointF, to);
    QFETCH(other_items, others);
    QFETCH(QString, message);
    QFETCH(QString, text);
    const undo_test::global_settings settings;
    if (window == QLatin1String("disabled"))
        QVERIFY(settings.disableUndoRedo(true));
    // A pointer, because the row "none" needs no host at all. The flags below stay false for the
    // other rows that don't name them, including "disabled", where the setting alone must cause
    // the refusal.
    std::unique_ptr<undo_test::fake_undo_host> host;
    if (window != QLatin1String("none"))
        host = std::make_unique<undo_test::fake_undo_host>(window != QLatin1String("no stack"));
    if (host) {
        host->noGui = window == QLatin1String("no gui");
        host->viewerMode = window == QLatin1String("viewer");
    }
    const undo_test::project_file file;

    const kz_bool result = drag({type, id, QStringLiteral("shop::order")}, QPointF(10, 10), to, others);

    QCOMPARE(bool(result), message.isEmpty());
    // The code is 0 for success and refusal alike; only the truth value and the description tell
    // them apart.
    QCOMPARE(result.getCode(), 0);
    QCOMPARE(result.getDescription(), message);
    QUndoStack *stack = host ? host->getUndoStack() : nullptr;
    if (!stack)
        return;
    QCOMPARE(stack->count(), message.isEmpty() ? 1 : 0);
    if (!message.isEmpty())
        return;
    // command() returns the base class. The cast holds because drag() made the only step on this
    // fresh stack.
    const auto *step = static_cast<const undo_redo::undo_move_item *>(stack->command(0));
    QCOMPARE(step->text(), text);
    QCOMPARE(step->getItemType(), type);
    QCOMPARE(step->getItemId(), id);
    QCOMPARE(step->getUndoPosition(), QPointF(10, 10));
    QCOMPARE(step->getRedoPosition(), to);
    QCOMPARE(step->getOtherItemsSelected(), others);
    // QUndoStack tries to merge a new step into the last one only if both have the same id and it
    // is not -1, so a changed id would end the merging tested below.
    QCOMPARE(step->id(), 101);
    // Pushing did not move the box again.
    QVERIFY(host->moves.isEmpty());
}

void UndoMoveItemTest::aMissingBoxIsRefused()
{
    // With a host present, the refusal can't be put down to a missing window.
    const undo_test::fake_undo_host host;
    // A typed null pointer: from a bare nullptr the template could not deduce a box type.
    const box_stub *none = nullptr;
    const kz_bool result = undo_redo::undo_move_item::createUndoCommand(none, QPointF(), QPointF(1, 1), {});
    QVERIFY(!result);
    QCOMPARE(result.getDescription(), QStringLiteral("input base_item is invalid"));
}

// The first drag is the same for each row: entity box 7 with comment 2 and enumeration 3. One step
// left means that the second drag merged into it. The list of other boxes is compared in order, so
// the same two boxes swapped stay two steps.
void UndoMoveItemTest::dragsOfTheSameSelectionMerge_data()
{
    QTest::addColumn<box_stub>("second");
    QTest::addColumn<other_items>("secondOthers");
    QTest::addColumn<int>("steps");
    const other_items others{{commentBox, 2}, {enumerationBox, 3}};
    const box_stub order{entityBox, 7, QStringLiteral("order")};
    QTest::newRow("same box, same other boxes") << order << others << 1;
    QTest::newRow("same box, other boxes in another order")
        << order << other_items{{enumerationBox, 3}, {commentBox, 2}} << 2;
    QTest::newRow("same box, fewer other boxes") << order << other_items{{commentBox, 2}} << 2;
    QTest::newRow("another box") << box_stub{entityBox, 8, QStringLiteral("customer")} << others << 2;
    // Id 7 occurs here for an entity box and for a comment box, so the merge has to compare the
    // type along with the id.
    QTest::newRow("same id, another kind of box") << box_stub{commentBox, 7, QStringLiteral("note")} << others << 2;
}

void UndoMoveItemTest::dragsOfTheSameSelectionMerge()
{
    QFETCH(box_stub, second);
    QFETCH(other_items, secondOthers);
    QFETCH(int, steps);
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    const other_items others{{commentBox, 2}, {enumerationBox, 3}};

    QVERIFY(drag({entityBox, 7, QStringLiteral("order")}, QPointF(0, 0), QPointF(10, 0), others));
    QVERIFY(drag(second, QPointF(10, 0), QPointF(10, 30), secondOthers));

    QUndoStack *stack = host.getUndoStack();
    QCOMPARE(stack->count(), steps);
    const auto *first = static_cast<const undo_redo::undo_move_item *>(stack->command(0));
    QCOMPARE(first->getUndoPosition(), QPointF(0, 0));
    // A merged step keeps its own start (0, 0) and takes over the end (10, 30) of the second drag;
    // without a merge its end stays (10, 0).
    QCOMPARE(first->getRedoPosition(), steps == 1 ? QPointF(10, 30) : QPointF(10, 0));
    QCOMPARE(first->text(), QStringLiteral("move several items"));
}

void UndoMoveItemTest::undoAndRedoPutEveryMovedBoxBack()
{
    undo_test::fake_undo_host host;
    const undo_test::project_file file;
    const std::pair<int, long> order(entityBox, 7), note(commentBox, 2), colour(enumerationBox, 3);
    host.positions = {{order, QPointF(0, 0)}, {note, QPointF(100, 0)}, {colour, QPointF(0, 100)}};
    // Plays the diagram's part: the boxes are at their new place before the step is created. For
    // the second call, to (10, 20), the offset is (0, 20), so the note goes from (110, 0) to (110,
    // 20).
    const auto dragOrderWithNote = [&](const QPointF &to) {
        const QPointF offset = to - host.positions[order];
        host.positions[order] = to;
        host.positions[note] += offset;
        // host.positions already holds the new place, so the start point is worked out again as to
        // - offset.
        return drag({entityBox, 7, QStringLiteral("order")}, to - offset, to, {note});
    };
    QVERIFY(dragOrderWithNote(QPointF(10, 0)));
    QVERIFY(dragOrderWithNote(QPointF(10, 20)));
    host.positions[colour] = QPointF(50, 50);
    QVERIFY(drag({enumerationBox, 3, QStringLiteral("colour")}, QPointF(0, 100), QPointF(50, 50)));
    QUndoStack *stack = host.getUndoStack();
    // The two drags of the order box with its note have merged; the drag of the colour box is the
    // second step.
    QCOMPARE(stack->count(), 2);
    const auto moved = host.positions;

    // The first undo puts the colour box back to (0, 100). The second takes the order box and the
    // note back over both merged drags at once, by (10, 20).
    stack->undo();
    stack->undo();
    QCOMPARE(host.positions.value(order), QPointF(0, 0));
    QCOMPARE(host.positions.value(note), QPointF(100, 0));
    QCOMPARE(host.positions.value(colour), QPointF(0, 100));

    stack->redo();
    stack->redo();
    QCOMPARE(host.positions, moved);
    // Two undos and two redos, one move call each. QUndoStack also runs redo() when a step is
    // pushed, and that must add no call. Each replay locks and unlocks once, hence eight entries
    // in host.locks.
    QCOMPARE(host.moves.size(), 4);
    QCOMPARE(host.locks, (QList<bool>{true, false, true, false, true, false, true, false}));
}

void UndoMoveItemTest::aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("a project loads") << "loading";
    QTest::newRow("a plug-in runs") << "plugin";
    QTest::newRow("a project step replays") << "replaying";
    QTest::newRow("no project") << "no project";
}

void UndoMoveItemTest::aStepIsNotReplayedWhileAProjectLoadsOrAPluginRuns()
{
    QFETCH(QString, situation);
    undo_test::fake_undo_host host;
    // Held by pointer so that the row "no project" can close the project after the step has been
    // pushed.
    auto file = std::make_unique<undo_test::project_file>();
    QVERIFY(drag({entityBox, 7, QStringLiteral("order")}, QPointF(0, 0), QPointF(10, 0)));

    host.loadingProject = situation == QLatin1String("loading");
    host.executingPlugin = situation == QLatin1String("plugin");
    if (situation == QLatin1String("no project"))
        file.reset();
    const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bUndoRedoInEvent,
                                         situation == QLatin1String("replaying"), -1);
    host.getUndoStack()->undo();

    QVERIFY(host.moves.isEmpty());
    // No lock was taken either, so the step gives up before it touches the host's actions.
    QVERIFY(host.locks.isEmpty());
}

void UndoMoveItemTest::thePushRuleOfTheStepsWithoutCopies_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("pushable");
    QTest::newRow("window") << "window" << true;
    // The rule itself asks for no window. Without one it is the push that fails, as the row "no
    // window" of aDragBecomesAStep_data() shows.
    QTest::newRow("no window") << "none" << true;
    QTest::newRow("no-GUI window") << "no gui" << false;
    QTest::newRow("viewer window") << "viewer" << false;
    QTest::newRow("undo disabled in the settings") << "disabled" << false;
    QTest::newRow("a project step replays") << "replaying" << false;
}

void UndoMoveItemTest::thePushRuleOfTheStepsWithoutCopies()
{
    QFETCH(QString, situation);
    QFETCH(bool, pushable);
    const undo_test::global_settings settings;
    if (situation == QLatin1String("disabled"))
        QVERIFY(settings.disableUndoRedo(true));
    std::unique_ptr<undo_test::fake_undo_host> host;
    if (situation != QLatin1String("none"))
        host = std::make_unique<undo_test::fake_undo_host>();
    if (host) {
        host->noGui = situation == QLatin1String("no gui");
        host->viewerMode = situation == QLatin1String("viewer");
    }
    const tools::scoped_in_event inEvent(undo_redo::undo_base::m_bUndoRedoInEvent,
                                         situation == QLatin1String("replaying"), -1);

    // Built by constructor rather than by createUndoCommand(), so nothing is pushed and the rule
    // is asked on its own, for two kinds of step.
    const undo_redo::undo_move_item move(7, entityBox, QStringLiteral("order"), QPointF(), QPointF(1, 1), {});
    const undo_redo::undo_rename_namespace rename;
    QCOMPARE(move.canBePushedToUndoStack(), pushable);
    QCOMPARE(rename.canBePushedToUndoStack(), pushable);
}

TVL_TEST_CLASS(UndoMoveItemTest);

#include "undo_move_item_test.moc"
