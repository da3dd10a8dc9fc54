#pragma once

// The project's lists of entities, enumerations and comments and an entity's
// list of properties are written to JSON as plain arrays of their objects
// and keyed back by id when read (docs/formats.md). Included by every source
// file that converts these lists, before the conversion is used.

#include "core/mapping/members/kz_convert_related_json.h"
#include "core/model/support/model_fwd.h"

#include <type_traits>

namespace kz::trait {

template <>
struct json_collection_as_list<model::entity> : std::true_type
{
};

template <>
struct json_collection_as_list<model::property> : std::true_type
{
};

template <>
struct json_collection_as_list<model::enumeration> : std::true_type
{
};

template <>
struct json_collection_as_list<model::comment> : std::true_type
{
};

} // namespace kz::trait
