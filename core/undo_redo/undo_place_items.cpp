/*
 * Records a layout change as one step holding the places of the boxes that moved.
 * createUndoCommand filters the places and pushes the step through the host; undo and redo go
 * through replay, which has the host put the boxes back.
 */
#include "core/undo_redo/undo_place_items.h"

#include "core/tools/wait_cursor.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_lock.h"

#include <QtMath>

namespace undo_redo {

namespace {

// Smaller differences of position are not a move.
constexpr double placeTolerance = 0.000001;

// Moving along one axis is enough: a change of 0 in x and 2 in y counts.
bool hasMoved(const undo_place_items::box_place &place)
{
    return qAbs(place.before.x() - place.after.x()) > placeTolerance
           || qAbs(place.before.y() - place.after.y()) > placeTolerance;
}

} // namespace

undo_place_items::undo_place_items(const QString &text, const QList<box_place> &places)
    : m_lstPlaces(places)
{
    setText(text);
}

undo_place_items::~undo_place_items() = default;

void undo_place_items::undo()
{
    replay(true);
}

void undo_place_items::redo()
{
    if (skipFirstRedo())
        return;
    replay(false);
}

void undo_place_items::replay(bool undoing)
{
    undo_host *host = replayHost();
    if (!host)
        return;
    const tools::wait_cursor wait;
    const undo_lock lock(*host);
    host->placeItemsFromUndoRedo(this, undoing);
}

bool undo_place_items::canBePushedToUndoStack() const
{
    return isLightStepPushAllowed();
}

bool undo_place_items::createUndoCommand(const QString &text, const QList<box_place> &places)
{
    // Boxes with id 0 are dropped along with the unmoved ones, and the list may end up empty.
    QList<box_place> moved;
    for (const box_place &place : places)
        if (place.itemId != 0 && hasMoved(place))
            moved.append(place);
    // Within a project step being made (an import that lays its diagram
    // out), that step's copies hold the places.
    undo_host *host = undo_host::instance();
    // Tested before the step is allocated, so this return has nothing to delete.
    if (!host || m_bCreateUndoRedoInEvent)
        return false;
    auto *step = new undo_place_items(text, moved);
    if (step->canBePushedToUndoStack() && host->addUndoRedoCommand(step))
        return true;
    // A refused step was not taken over by the stack and is still owned here.
    delete step;
    return false;
}

} // namespace undo_redo
