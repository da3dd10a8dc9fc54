#pragma once

// The two steps that every element editor shares: the validation of the
// edited object with its failures in one warning box, and the save cycle
// that makes the save one undoable step.

#include "core/mapping/support/kz_validation.h"
#include "core/model/support/model_fwd.h"

#include <QSqlError>
#include <QString>

#include <functional>

class QWidget;

namespace view::detail {

// Shows `heading` and one line "\n- " + message per failure, titled "Tavrelo".
void showEditorValidationFailures(QWidget *parent, const QString &heading,
                                  const kz::KzInvalidValueX &failures);

// Runs the validation of T's class on the object; true when nothing failed,
// else the failures are shown under `heading`.
template <class T>
bool isValidForEditor(QWidget *parent, T *object, const QString &heading)
{
    if (!object)
        return false;
    kz::KzInvalidValueX failures;
    kz::validator::detail::validateWithClass<T>(failures, object, QString());
    if (failures.isEmpty())
        return true;
    showEditorValidationFailures(parent, heading, failures);
    return false;
}

// An undo step named `stepText` takes the project file's copy before, `save`
// writes while undo steps cannot be created; a database error is shown
// after `errorHeading` and the step dropped (false). After a save, `saved` tells the other
// views, the copy after is taken and the step goes to the window's undo
// stack when it can; `scope` names the caller in the debug lines of a
// refused copy. True after every successful save.
bool runEditorSave(QWidget *parent, const model::project_ptr &project, const QString &stepText,
                   const char *scope, const std::function<QSqlError()> &save,
                   const std::function<void()> &saved, const QString &errorHeading = QString());

// Saves a stored property (with its type and relationship) as one step
// named `prefix` + its key; false when nothing was saved.
bool saveEditedProperty(QWidget *parent, const model::property_ptr &property, const QString &prefix,
                        const char *scope);
// The current project's entity that owns the property; null when none.
model::entity_ptr entityInProject(const model::property_ptr &property);

} // namespace view::detail
