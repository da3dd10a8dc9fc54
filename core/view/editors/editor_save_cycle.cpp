/*
 * Runs a save as one undoable step: copy the project, save, let the caller react, copy the project
 * again, then offer the step to the undo host. saveEditedProperty() is this cycle for a property,
 * with its key in the step's text. The order matters, because the two copies are the states before
 * and after the change.
 */
#include "core/view/editors/editor_save_cycle.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/tools/prompter.h"
#include "core/view/editors/editor_panel_tools.h"
#include "core/tools/scoped_in_event.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_project.h"

#include <memory>

namespace view::detail {

namespace {

const QString editor_save_title = QStringLiteral("Tavrelo");

// A refused copy is only logged; the save itself goes on.
void logRefusedCopy(const char *scope, const char *copy, const kz_bool &result)
{
    if (!result.getValue())
        qDebug("[Tavrelo] %s - %s() : %s", scope, copy, qPrintable(result.getDescription()));
}

} // namespace

void showEditorValidationFailures(QWidget *parent, const QString &heading,
                                  const kz::KzInvalidValueX &failures)
{
    QString text = heading;
    // Each failure goes on a line of its own under the heading, so two failures give three lines
    // if the heading has one.
    for (long index = 0; index < failures.count(); ++index)
        text += QStringLiteral("\n- ") + failures.at(index).getMessage();
    tools::prompter::current().warning(parent, editor_save_title, text);
}

bool runEditorSave(QWidget *parent, const model::project_ptr &project, const QString &stepText,
                   const char *scope, const std::function<QSqlError()> &save,
                   const std::function<void()> &saved, const QString &errorHeading)
{
    auto step = std::make_unique<undo_redo::undo_project>();
    step->setText(stepText);
    logRefusedCopy(scope, "backupUndoProject", step->backupUndoProject(project));
    QSqlError error;
    {
        // The flag is raised around the save alone; the braces end the guard before a message box
        // opens or the callback runs.
        const tools::scoped_in_event creating(undo_redo::undo_base::m_bCreateUndoRedoInEvent, true, -1);
        error = save();
    }
    // On failure the step is destroyed with its pointer: nothing reaches the undo stack, and the
    // callback is not called.
    if (error.isValid()) {
        tools::prompter::current().warning(parent, editor_save_title, errorHeading + error.text());
        return false;
    }
    // Runs before the second copy, so that what the callback changes in the project becomes part
    // of the redo state.
    if (saved)
        saved();
    logRefusedCopy(scope, "backupRedoProject", step->backupRedoProject(project));
    undo_redo::undo_host *pHost = undo_redo::undo_host::instance();
    // Ownership passes to the host only when it accepts the step; otherwise the unique pointer
    // deletes it. The result is true either way, since the data is stored.
    if (pHost && step->canBePushedToUndoStack() && pHost->addUndoRedoCommand(step.get()))
        step.release();
    return true;
}

bool saveEditedProperty(QWidget *parent, const model::property_ptr &property, const QString &prefix,
                        const char *scope)
{
    if (!property)
        return false;
    const model::project_ptr pProject = context::ctx_project::getProject();
    return runEditorSave(parent, pProject, prefix + propertyKeyInProject(*property, pProject), scope,
                         [property] { return property->kzSave(nullptr); }, nullptr);
}

// Null when the property or the project is missing, so callers have to check the result.
model::entity_ptr entityInProject(const model::property_ptr &property)
{
    const model::project_ptr pProject = context::ctx_project::getProject();
    return property && pProject ? pProject->getEntityById(property->getEntityId()) : nullptr;
}

} // namespace view::detail
