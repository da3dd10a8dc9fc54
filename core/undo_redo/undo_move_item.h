#pragma once

// A drag of diagram boxes as one undo step: the dragged box's position before
// and after, and the other boxes that moved with it. Later drags of the same
// selection merge into the step on top of the stack.

#include "core/mapping/support/kz_bool.h"
#include "core/undo_redo/undo_base.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <utility>

namespace undo_redo {

class undo_move_item : public undo_base
{
public:
    // Box types of the diagram (the graphics item types).
    static constexpr int entityItemType = 65537;
    static constexpr int enumerationItemType = 65540;
    static constexpr int commentItemType = 65541;

    undo_move_item(long itemId, int itemType, const QString &itemName, const QPointF &undoPosition,
                   const QPointF &redoPosition, const QList<std::pair<int, long>> &otherItemsSelected);
    ~undo_move_item() override;

    // Put the boxes back at the position before, respectively after, the
    // drag (the first redo, the one of the push, does nothing).
    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;
    bool canBePushedToUndoStack() const override;

    long getItemId() const { return m_lItemId; }
    int getItemType() const { return m_iItemType; }
    QPointF getUndoPosition() const { return m_ptUndoPosition; }
    QPointF getRedoPosition() const { return m_ptRedoPosition; }
    QList<std::pair<int, long>> getOtherItemsSelected() const { return m_lstOtherItemsSelected; }

    // "move several items", or "move " + kind + " " + name; false for a box
    // type that is not an entity, an enumeration or a comment.
    bool updateUndoRedoText();

    // Called by a box when a left-button drag that moved it ends: builds the
    // step and pushes it, or says why not.
    template <class Item>
    static kz_bool createUndoCommand(Item *item, const QPointF &oldPosition, const QPointF &newPosition,
                                     const QList<std::pair<int, long>> &otherItemsSelected)
    {
        if (!item)
            return kz_bool(false, 0, QStringLiteral("input base_item is invalid"));
        return createUndoCommand(item->type(), item->getItemId(), item->getItemName(), oldPosition,
                                 newPosition, otherItemsSelected);
    }
    static kz_bool createUndoCommand(int itemType, long itemId, const QString &itemName,
                                     const QPointF &oldPosition, const QPointF &newPosition,
                                     const QList<std::pair<int, long>> &otherItemsSelected);

private:
    void replay(bool undoing);

    long m_lItemId;
    int m_iItemType;
    QString m_sItemName;
    QPointF m_ptUndoPosition;
    QPointF m_ptRedoPosition;
    QList<std::pair<int, long>> m_lstOtherItemsSelected;
};

} // namespace undo_redo
