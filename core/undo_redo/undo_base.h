#pragma once

// Base of every step on the undo stack: the push rule, the skipped first redo
// (pushing runs redo, but the change is already made) and the two
// process-wide re-entrancy flags shared by the steps and their creators.

#include <QUndoCommand>

namespace undo_redo {

class undo_host;

class undo_base : public QUndoCommand
{
public:
    ~undo_base() override = 0;

    // Whether the stack may take this step.
    virtual bool canBePushedToUndoStack() const = 0;

    static bool isUndoRedoInEvent();
    // The global setting "disable_undo_redo" (off without global settings).
    static bool isUndoRedoDisabled();

    // True while a project step undoes or redoes: nothing is pushed, created
    // or replayed meanwhile.
    static bool m_bUndoRedoInEvent;
    // True while the creator of a project step changes the model, between its
    // two copies: a nested copy is refused. Import plug-ins set it too.
    static bool m_bCreateUndoRedoInEvent;

protected:
    undo_base();

    // Answers the first redo (the one of the push) by noting it; true when
    // the call is that first one and nothing more is to be done.
    bool skipFirstRedo();

    // The push rule of the steps that keep no copies: not in the window's
    // no-GUI or viewer mode, undo enabled, and no project step replaying.
    static bool isLightStepPushAllowed();
    // The host that replays a step that keeps no copies; null while a
    // project step replays, without host or project, while a project loads
    // or a plug-in runs.
    static undo_host *replayHost();

    bool m_bFirstRedoDone = false;
};

} // namespace undo_redo
