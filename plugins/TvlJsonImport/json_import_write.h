#pragma once

// Refilling the emptied model tables of the import's working copy (the
// current database) from the objects that passed validation, each row with
// the id it had in the file.

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/support/model_fwd.h"

namespace plugin::json_import_write {

// The objects written, in the order in which their rows are inserted.
struct accepted_rows
{
    kz::KzCollection<long, model::entity_ptr> entities;
    kz::KzCollection<long, model::enumeration_ptr> enumerations;
    kz::KzCollection<long, model::comment_ptr> comments;
    kz::KzCollection<long, model::property_ptr> properties;
    kz::KzCollection<long, model::property_type_ptr> propertyTypes;
    kz::KzCollection<long, model::relationship_ptr> relationships;
};

// Inserts the project row, its parameters and the accepted rows; stops at
// the first failure, whose text names the table. Expects the ids kept and
// the persistence steps silenced by the caller.
kz_bool insertRows(model::project &project, accepted_rows &rows);

// Deletes the diagram boxes ("ITEM_<id>" rows) of entities, enumerations and
// comments that the refilled tables no longer hold; a failure names the
// table and ends with the database's text.
kz_bool removeBoxesOfMissingElements();

} // namespace plugin::json_import_write
