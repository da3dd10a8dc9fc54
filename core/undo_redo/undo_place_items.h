#pragma once

// A change of many box places at once (the automatic layout) as one undo
// step: each box's place before and after. Undo and redo put the boxes back
// and save their rows; the project file is not copied or reloaded.

#include "core/undo_redo/undo_base.h"

#include <QList>
#include <QPointF>
#include <QString>

namespace undo_redo {

class undo_place_items : public undo_base
{
public:
    struct box_place
    {
        int itemType = 0;
        long itemId = 0;
        QPointF before;
        QPointF after;
    };

    undo_place_items(const QString &text, const QList<box_place> &places);
    ~undo_place_items() override;

    void undo() override;
    // The first redo, the one of the push, does nothing.
    void redo() override;
    bool canBePushedToUndoStack() const override;

    QList<box_place> getPlaces() const { return m_lstPlaces; }

    // Builds the step of the boxes that moved (by more than 1e-6; a layout
    // that moved none is a step all the same) and pushes it; false, with
    // nothing pushed, when the stack refuses it or a project step is being
    // made meanwhile (it holds the change).
    static bool createUndoCommand(const QString &text, const QList<box_place> &places);

private:
    void replay(bool undoing);

    QList<box_place> m_lstPlaces;
};

} // namespace undo_redo
