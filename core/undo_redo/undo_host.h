#pragma once

// What the undo steps need of the window that owns the undo stack and of its
// diagram scene. The main window implements it and registers itself; without
// a registered host there is no window, and no step is pushed or replayed.

class QUndoStack;

namespace undo_redo {

class undo_base;
class undo_move_item;
class undo_place_items;

class undo_host
{
public:
    virtual ~undo_host();

    // Started with "--viewer_mode", respectively "--no_gui": no step then.
    virtual bool isViewerMode() const = 0;
    virtual bool isNoGui() const = 0;
    // The stack that owns the steps; may be null.
    virtual QUndoStack *getUndoStack() const = 0;
    // While a project loads or a plug-in runs, undo and redo do nothing.
    virtual bool isLoadingProject() const = 0;
    virtual bool isExecutingPlugin() const = 0;
    // True disables the Undo and Redo actions, false recomputes every action.
    virtual void lockUndoRedoCommand(bool lock) = 0;
    // What the file that a reload reads holds: a copy that a step of this
    // process has just written back (the file of a project that was checked
    // when it was opened, as this process left it), or whatever the file
    // holds now, another program's changes among them.
    enum class reloaded_file { restored_copy, as_found };
    // Reads the current project again from its file and refreshes the views.
    virtual void doReloadProjectFromUndoRedo(reloaded_file file) = 0;
    // Pushes the step when the window is in neither viewer nor no-GUI mode,
    // has an undo stack, the step is not null, its own push rule agrees and
    // undo is not disabled in the global settings; the stack then owns the
    // step (pushing runs its first redo). Returns whether it was pushed: a
    // refused step stays the caller's to delete.
    virtual bool addUndoRedoCommand(undo_base *step);
    // Puts the boxes of a move step at its undo (true) or redo (false)
    // position and saves their diagram state.
    virtual void moveItemFromUndoRedo(const undo_move_item *step, bool undo) = 0;
    // Puts the boxes of a layout step at their places before (true) or
    // after (false) it and saves their diagram state; a host without a
    // diagram has nothing to do.
    virtual void placeItemsFromUndoRedo(const undo_place_items *step, bool undo);

    // The registered host; null when there is no window.
    static undo_host *instance();
    // Registers a host (not owned); null unregisters.
    static void setInstance(undo_host *host);

protected:
    undo_host() = default;
    undo_host(const undo_host &) = delete;
    undo_host &operator=(const undo_host &) = delete;
};

} // namespace undo_redo
