// The project, settings, history, comment and rename dialogs that the main
// window's commands run, each through the prompter, and its context menus.
#include "core/view/main_wnd/main_wnd_dialogs.h"

#include "core/tools/prompter.h"
#include "core/view/editors/comment_params.h"
#include "core/view/main_wnd/main_wnd.h"
#include "core/view/project_tree/global_settings.h"
#include "core/view/project_tree/project_params_wnd.h"
#include "core/view/project_tree/project_settings.h"
#include "core/view/project_tree/rename_namespace.h"
#include "core/view/project_tree/tag_project_state.h"

#include <QCursor>
#include <QMenu>

namespace view {

// Each lambda builds its dialog on the stack, so whatever the caller needs must be read from the
// dialog before the lambda returns and destroys it.
main_wnd_dialogs::main_wnd_dialogs()
    : projectParams([](main_wnd *window, const model::project_ptr &project) {
          // The dialog works on the caller's own project object: after Accepted, doNewProject
          // reads the name and location from the pointer it passed in.
          project_params_wnd dialog(project, window);
          dialog.init();
          return tools::prompter::current().execDialog(&dialog);
      }),
      globalSettings([](main_wnd *window) {
          global_settings dialog(window);
          // The dialog's result code is dropped. The caller only learns whether a reload is
          // needed, and that is asked after a cancel too.
          tools::prompter::current().execDialog(&dialog);
          return dialog.getNeedToReloadProject();
      }),
      projectSettings([](main_wnd *window) {
          project_settings dialog(window);
          tools::prompter::current().execDialog(&dialog);
          return dialog.getNeedToReloadProject();
      }),
      tagProjectState([](main_wnd *window, const model::project_ptr &project) {
          tag_project_state dialog(window);
          dialog.setProject(project);
          tools::prompter::current().execDialog(&dialog);
      }),
      comment([](main_wnd *window, model::comment_ptr &comment) {
          comment_params dialog(window);
          dialog.setComment(comment);
          const int result = tools::prompter::current().execDialog(&dialog);
          // Written back whatever the result, so the caller has to look at the returned code to
          // tell an accepted comment from a cancelled one.
          comment = dialog.getComment();
          return result;
      }),
      renameNamespace([](main_wnd *window, QString &name) {
          rename_namespace dialog(window);
          dialog.setNamespaceName(name);
          // A cancel returns before name is touched, so the caller's string changes only together
          // with a true result.
          if (tools::prompter::current().execDialog(&dialog) != QDialog::Accepted)
              return false;
          name = dialog.getNamespaceName();
          return true;
      }),
      contextMenu([](main_wnd *, QMenu *menu) { menu->exec(QCursor::pos()); })
{
}

} // namespace view
