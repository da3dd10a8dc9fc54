#pragma once

// The two heaviest persistence operations of the model: reading a whole
// project, and writing one entity with its properties, their types and its
// relationships. A null database means the current one.

#include "core/mapping/support/kz_bool.h"
#include "core/model/support/model_fwd.h"

#include <QSqlDatabase>
#include <QSqlError>

namespace plugin {
class generic_importer;
}

namespace tools {

class model_helper
{
public:
    // Gives the project id 1, terminates it, writes its name and location to
    // its row when both are set, then reads the row with every entity (by
    // name, with properties and relationships), the enumerations, the
    // comments and the parameters (created and stored when missing). Over a
    // read-only connection nothing is written: the opened name and location
    // are kept in memory only, and so are missing parameters.
    [[nodiscard]] static QSqlError fetchByIdProject(model::project *project, QSqlDatabase *database);

    // In one session: the entity, its primary key, its properties with their
    // types, the relationships, and the deletion of the given properties (for
    // an entity already stored). `propertiesToDelete` must not be null; the
    // list it points to may be.
    [[nodiscard]] static QSqlError saveEntity(model::entity *entity,
                                model::list_of_property_ptr *propertiesToDelete,
                                QSqlDatabase *database);

    // Imports the importer's tables into the current project: the namespace
    // deletion it asks for, one entity per table, then the relationships.
    // Failing tables do not stop the others; their messages are joined by
    // blank lines. The importer's tables are released at the end.
    static kz_bool importGeneric(plugin::generic_importer *importer);
};

} // namespace tools
