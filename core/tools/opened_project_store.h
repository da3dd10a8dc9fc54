#pragma once

// What opening a project finds out and writes into its file: new default
// parameters when the file holds none, and the file's own name and location
// when it was moved or renamed. A file that cannot take them (read-only, a
// full disk) keeps them unwritten: one line says so and the project opens
// all the same, with the values in memory.

#include "core/model/support/model_fwd.h"

class QSqlDatabase;

namespace tools {

struct opened_project_changes
{
    bool newParams = false; // the parameters were made, not read
    bool moved = false;     // the file's name or location differs from the stored one
};

// Writes the changes through `database` (null: the current one), unless the
// file is open read-only; returns nothing, as the open goes on either way.
void storeOpenedProject(model::project &project, const opened_project_changes &changes, QSqlDatabase *database,
                        bool readOnly);

} // namespace tools
