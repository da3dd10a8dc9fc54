#pragma once

// Forward declarations of the project model and the shared-pointer and
// keyed-list names that the model, the contexts and the views share.

#include "core/mapping/support/kz_collection.h"

#include <memory>

namespace model {

class persistable;
class project;
class project_params;
class entity;
class property;
class property_type;
class relationship;
class enumeration;
class comment;
class group;
class function;
class entity_historic;
class entity_copy_request;

typedef std::shared_ptr<project> project_ptr;
typedef std::shared_ptr<project_params> project_params_ptr;
typedef std::shared_ptr<entity> entity_ptr;
typedef std::shared_ptr<property> property_ptr;
typedef std::shared_ptr<property_type> property_type_ptr;
typedef std::shared_ptr<relationship> relationship_ptr;
typedef std::shared_ptr<enumeration> enumeration_ptr;
typedef std::shared_ptr<comment> comment_ptr;
typedef std::shared_ptr<group> group_ptr;
typedef std::shared_ptr<function> function_ptr;
typedef std::shared_ptr<entity_historic> entity_historic_ptr;

// Every list of model objects is keyed by object id; a null list pointer
// means the list was not fetched.
typedef kz::KzCollection<long, entity_ptr> list_of_entity;
typedef kz::KzCollection<long, property_ptr> list_of_property;
typedef kz::KzCollection<long, enumeration_ptr> list_of_enumeration;
typedef kz::KzCollection<long, comment_ptr> list_of_comment;
typedef kz::KzCollection<long, group_ptr> list_of_group;
typedef kz::KzCollection<long, function_ptr> list_of_function;
typedef kz::KzCollection<long, entity_historic_ptr> list_of_entity_historic;

typedef std::shared_ptr<list_of_entity> list_of_entity_ptr;
typedef std::shared_ptr<list_of_property> list_of_property_ptr;
typedef std::shared_ptr<list_of_enumeration> list_of_enumeration_ptr;
typedef std::shared_ptr<list_of_comment> list_of_comment_ptr;
typedef std::shared_ptr<list_of_group> list_of_group_ptr;
typedef std::shared_ptr<list_of_function> list_of_function_ptr;
typedef std::shared_ptr<list_of_entity_historic> list_of_entity_historic_ptr;

} // namespace model
