#pragma once

// The private copy of the project file that an import fills: made in a
// private temporary directory (gone with the object), reached through the
// custom database context (SQLite, no user name or password), and emptied
// table by table before the import writes into it.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace plugin {

class project_import_copy
{
public:
    // One table of the copy and the delete-all of its class.
    struct table
    {
        QString name;
        std::function<QSqlError()> removeAll;
    };

    project_import_copy();
    // Removes the private directory with the copy in it.
    ~project_import_copy();
    project_import_copy(const project_import_copy &) = delete;
    project_import_copy &operator=(const project_import_copy &) = delete;

    // Drops every database connection and copies the project file to
    // <project name without ".tvl">_<yyyyMMddhhmmsszzz>.tvl in a new private
    // directory. Failures: "'<file>' is read-only" (an import could not
    // replace it), "Cannot get temp directory to copy project file",
    // "Cannot copy project file to temp directory :\n" + copy path.
    kz_bool create(const model::project &current);
    // The copy's absolute path; empty before `create` succeeded.
    QString getPath() const { return m_sPath; }
    // Deletes the copy and its directory now.
    void remove();

    // Clears the custom context and points it at the copy (driver "QSQLITE",
    // loopback host, no user name, no password).
    void pointCustomContext() const;

    // The nine tables of the project model in the order the imports empty
    // them: t_project, t_project_params, t_entity, t_enumeration, t_comment,
    // t_property, t_property_type, t_relationship, t_group.
    static QList<table> projectTables();
    // Inside a scoped switch to the custom context: each table emptied in
    // order, then their rows of "sqlite_sequence" removed, then "VACUUM".
    // The first failure ends it: "Error deleting '<table>' table :\n",
    // "Error deleting 'sqlite_sequence' indexes :\n" or "Error during
    // 'VACUUM' operation to compact project file :\n", then the database text.
    kz_bool emptyTables(const QList<table> &tables) const;

    // Runs one step that writes into the copy (the current connection) in one
    // transaction: one commit for the whole step. Data-access calls inside
    // join it; a failure of any of them, or of the step, rolls it all back.
    // A step that succeeded but whose commit failed gives "Error saving
    // imported rows :\n" + the database text.
    static kz_bool writeInOneTransaction(const std::function<kz_bool()> &step);

private:
    std::unique_ptr<QTemporaryDir> m_pDir;
    QString m_sPath;
};

} // namespace plugin
