#pragma once

// One undoable command of the main window: the copy of the project file
// before the change is taken on construction, the copy after it and the push
// on `finish`. A failed copy only goes to the debug log, and the step then
// cannot be pushed; a step that is not pushed is deleted with this object.

#include "core/model/support/model_fwd.h"

#include <QString>

#include <memory>

class QSqlError;
class QWidget;

namespace undo_redo {
class undo_project;
} // namespace undo_redo

namespace view {

class main_wnd;

class main_wnd_undo_step
{
public:
    // `command` names the window's function in the log lines.
    main_wnd_undo_step(main_wnd *window, model::project_ptr project, const char *command,
                       const QString &text);
    ~main_wnd_undo_step();

    main_wnd_undo_step(const main_wnd_undo_step &) = delete;
    main_wnd_undo_step &operator=(const main_wnd_undo_step &) = delete;

    // Takes the copy after the change and hands the step to the window's
    // undo stack when it can be pushed.
    void finish();

private:
    main_wnd *m_pWindow;
    model::project_ptr m_pProject;
    const char *m_command;
    std::unique_ptr<undo_redo::undo_project> m_pStep;
};

// The window's error box of an element command: the sentence, a line break
// and the database error text, titled "Tavrelo".
void showMainWndError(QWidget *parent, const QString &sentence, const QSqlError &error);
// A deletion question answered Yes (No being the default).
bool confirmMainWndDeletion(QWidget *parent, const QString &question);

} // namespace view
