/*
 * Turns a finished drag into an undo step that stores positions instead of a copy of the project.
 * createUndoCommand checks the input, builds the step with its text and offers it to the host,
 * which pushes it. Undo and redo both end in replay, which asks the host to move the boxes, while
 * mergeWith folds a following drag of the same selection into this step.
 */
#include "core/undo_redo/undo_move_item.h"

#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_lock.h"

#include <QtMath>

namespace undo_redo {

namespace {

// QUndoStack offers a new step to mergeWith only when its id equals that of the step before it and
// is not -1.
constexpr int moveItemStepId = 101;
// Smaller differences of position are not a move.
constexpr double moveItemTolerance = 0.000001;

kz_bool moveItemFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

} // namespace

undo_move_item::undo_move_item(long itemId, int itemType, const QString &itemName,
                               const QPointF &undoPosition, const QPointF &redoPosition,
                               const QList<std::pair<int, long>> &otherItemsSelected)
    : m_lItemId(itemId),
      m_iItemType(itemType),
      m_sItemName(itemName),
      m_ptUndoPosition(undoPosition),
      m_ptRedoPosition(redoPosition),
      m_lstOtherItemsSelected(otherItemsSelected)
{
}

undo_move_item::~undo_move_item() = default;

void undo_move_item::undo()
{
    replay(true);
}

void undo_move_item::redo()
{
    if (skipFirstRedo())
        return;
    replay(false);
}

void undo_move_item::replay(bool undoing)
{
    undo_host *host = replayHost();
    if (!host)
        return;
    const tools::wait_cursor wait;
    // Declared after the null check because it needs a host; its destructor enables the actions
    // again once the boxes are moved.
    const undo_lock lock(*host);
    host->moveItemFromUndoRedo(this, undoing);
}

int undo_move_item::id() const
{
    return moveItemStepId;
}

bool undo_move_item::mergeWith(const QUndoCommand *other)
{
    // The lists of other boxes must match in order as well as content, and a zero type or id never
    // merges.
    const auto *next = dynamic_cast<const undo_move_item *>(other);
    if (!next || m_iItemType == 0 || m_lItemId == 0 || next->m_lItemId != m_lItemId
        || next->m_iItemType != m_iItemType || next->m_lstOtherItemsSelected != m_lstOtherItemsSelected)
        return false;
    // Only the end position is taken over. Drags from (0,0) to (10,0) and then to (10,5) become
    // one step whose undo returns to (0,0).
    m_ptRedoPosition = next->m_ptRedoPosition;
    updateUndoRedoText();
    return true;
}

bool undo_move_item::canBePushedToUndoStack() const
{
    return isLightStepPushAllowed();
}

bool undo_move_item::updateUndoRedoText()
{
    // With other boxes selected the dragged box's type is not looked at, so an unknown type is
    // refused only when it is dragged alone.
    if (!m_lstOtherItemsSelected.isEmpty()) {
        setText(QStringLiteral("move several items"));
        return true;
    }
    QString kind;
    switch (m_iItemType) {
    case entityItemType:
        kind = QStringLiteral("entity");
        break;
    case enumerationItemType:
        kind = QStringLiteral("enumeration");
        break;
    case commentItemType:
        kind = QStringLiteral("comment");
        break;
    default:
        setText(QStringLiteral("<move unknown item type>"));
        return false;
    }
    setText(QStringLiteral("move ") + kind + QLatin1Char(' ') + m_sItemName);
    return true;
}

kz_bool undo_move_item::createUndoCommand(int itemType, long itemId, const QString &itemName,
                                          const QPointF &oldPosition, const QPointF &newPosition,
                                          const QList<std::pair<int, long>> &otherItemsSelected)
{
    if (itemId == 0)
        return moveItemFailure(QStringLiteral("input base_item id is invalid"));
    if (m_bUndoRedoInEvent)
        return moveItemFailure(QStringLiteral("an undo/redo action is in event"));
    undo_host *host = undo_host::instance();
    if (host && host->isNoGui())
        return moveItemFailure(QStringLiteral("no undo/redo action in no GUI mode"));
    if (host && host->isViewerMode())
        return moveItemFailure(QStringLiteral("no undo/redo action in viewer mode"));
    if (isUndoRedoDisabled())
        return moveItemFailure(QStringLiteral("undo/redo feature is disabled"));
    // Both axes must be within the tolerance to count as unmoved: a shift of 0 in x and 0.5 in y
    // still makes a step.
    if (qAbs(oldPosition.x() - newPosition.x()) <= moveItemTolerance
        && qAbs(oldPosition.y() - newPosition.y()) <= moveItemTolerance)
        return moveItemFailure(QStringLiteral("item has not moved"));

    auto *step = new undo_move_item(itemId, itemType, itemName, oldPosition, newPosition,
                                    otherItemsSelected);
    // The text is set before the push, so the stack never receives a step without one.
    if (!step->updateUndoRedoText()) {
        delete step;
        return moveItemFailure(QStringLiteral("cannot update undo/redo text : item type is unknown"));
    }
    // A null host passes the mode checks above and is turned away here. Until the push succeeds
    // the step belongs to this function, which deletes it on either failure.
    if (host && step->canBePushedToUndoStack() && host->addUndoRedoCommand(step))
        return kz_bool(true, 0, QString());
    delete step;
    return moveItemFailure(QStringLiteral("cannot add undo/redo command to undo stack"));
}

} // namespace undo_redo
