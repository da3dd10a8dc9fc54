#pragma once

// The type table's model, in the setup's project in memory: for each member
// type of the property editor's list an entity "types::value_<type>" (other
// characters than letters and digits become "_") with a member "plain" of
// the type, and an entity "types::optional_<type>" with a member "maybe" of
// boost::optional of it; for each collection that the editor offers for
// relationships a parent "types::parent_<collection>" holding its children
// in that collection (one-to-many) and a child "types::child_<collection>"
// with its parent (many-to-one); a one-to-one pair "types::parent_one"
// (the side drawn, member "child") and "types::child_one" (member
// "parent"); an abstract "types::item" with a many-to-one "shelf" to
// "types::shelf" and the derived "types::book" with a member of its own;
// "types::tag" and "types::label" linked many-to-many through
// "t_tag_label"; the read-only "types::view_only" (table "t_view_only").
// The collection table's model holds only a parent and child pair per
// collection of the relationship editor's list.

#include "cpp_export_fixture.h"

#include "core/model/project/property_type.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace cpp_test {

// The 26 member types of the property editor's list, in its order.
const QStringList &editorMemberTypes();

// The collections of the relationship editor's list, in its order.
const std::vector<std::pair<QString, model::property_type::enum_collection>> &editorCollections();

void addTypeTableModel(export_setup &setup);
void addCollectionTableModel(export_setup &setup);

} // namespace cpp_test
