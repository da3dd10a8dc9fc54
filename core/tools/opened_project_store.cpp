/*
 * Writes what opening a project changed into its file and turns a failure into one debug line, so
 * the caller gets no error to handle. The parameters go in first, then the name and location; a
 * failed insert skips the second write. A read-only file is sorted out before either is tried.
 */
#include "core/tools/opened_project_store.h"

#include "core/mapping/data_access/kz_dao.h"
#include "core/model/project/project.h"
#include "core/model/project/project_params.h"
#include "kzeron/database/kz_file_fault.h"

#include <QtDebug>

namespace tools {

namespace {

void tellReadOnly(const QString &file)
{
    qDebug("[Tavrelo] %s: the project's location and parameters are not stored",
           qPrintable(kz::readOnlyFileText(file)));
}

void tellNotStored(const QString &file, const QSqlError &error)
{
    qDebug("[Tavrelo] The project's location and parameters are not stored in '%s': %s", qPrintable(file),
           qPrintable(error.text()));
}

// The name and location record where the file lies now: the checks that a
// new project's name must pass are no reason to refuse them.
[[nodiscard]] QSqlError storeNameAndLocation(model::project &project, QSqlDatabase *database)
{
    // The switch is static, not held per project, so its earlier state is put back: a caller that
    // had already disabled validation keeps it disabled.
    const bool validationWasDisabled = model::persistable::isValidationDisabled();
    model::persistable::setDisableValidation(true);
    const QSqlError error =
        kz::dao::update(project, database, QList<QString>{QStringLiteral("name"), QStringLiteral("location")});
    model::persistable::setDisableValidation(validationWasDisabled);
    return error;
}

} // namespace

void storeOpenedProject(model::project &project, const opened_project_changes &changes, QSqlDatabase *database,
                        bool readOnly)
{
    if (!changes.newParams && !changes.moved)
        return;
    if (readOnly) {
        tellReadOnly(project.getKey());
        return;
    }
    QSqlError error;
    if (changes.newParams && project.getParams())
        error = kz::dao::insert(*project.getParams(), database);
    // A QSqlError is valid when it holds an error, so with no parameters to insert the untouched
    // one lets this update run.
    if (!error.isValid() && changes.moved)
        error = storeNameAndLocation(project, database);
    if (error.isValid())
        tellNotStored(project.getKey(), error);
}

} // namespace tools
