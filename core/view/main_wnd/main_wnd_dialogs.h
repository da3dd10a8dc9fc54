#pragma once

// How the main window runs the project, settings and history dialogs. Each
// entry runs its dialog through the prompter; an empty entry makes its
// command do nothing; tests fill them with their own answers.

#include "core/model/support/model_fwd.h"

#include <QString>

#include <functional>

class QMenu;

namespace view {

class main_wnd;

struct main_wnd_dialogs
{
    main_wnd_dialogs();

    // The project dialog on a new project: QDialog::Accepted once it has
    // given the project a valid name and location.
    std::function<int(main_wnd *window, const model::project_ptr &project)> projectParams;
    // The installation and project settings: true when the project must be
    // read again so that the views show the new settings.
    std::function<bool(main_wnd *window)> globalSettings;
    std::function<bool(main_wnd *window)> projectSettings;
    // The project history of the project.
    std::function<void(main_wnd *window, const model::project_ptr &project)> tagProjectState;
    // The comment dialog on `comment`: QDialog::Accepted once it has saved
    // the comment (its own undo step); `comment` is then the dialog's one.
    std::function<int(main_wnd *window, model::comment_ptr &comment)> comment;
    // The namespace rename dialog pre-filled with `name`: true when
    // accepted, `name` then holding the text entered.
    std::function<bool(main_wnd *window, QString &name)> renameNamespace;
    // Runs a context menu of the window at the mouse cursor.
    std::function<void(main_wnd *window, QMenu *menu)> contextMenu;

    static main_wnd_dialogs &current();
};

} // namespace view
