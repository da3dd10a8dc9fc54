#pragma once

// A model keyed by several columns, in the setup's project in memory:
// "keys::line" keyed by a std::pair (columns "order_no|code") with a plain
// member, a many-to-one "product", a one-to-many "notes" and a many-to-many
// "tags" through "t_line_tag" (link columns "line_order_no|line_code" and
// "tag_id"); "keys::note" pointing to its line by "line_order_no|line_code";
// "keys::tag" with the inverse many-to-many "lines" in a QHash keyed by the
// line's key; "keys::product" with the one-to-many "lines" in a
// kz::KzCollection keyed by it; "keys::cell" keyed by a std::tuple of three
// columns ("x|y|sheet") and "keys::grant_row" keyed by the pair text that
// the schema import writes ("QPair<int,QString>", columns "user_id|role").

#include "cpp_export_fixture.h"

namespace cpp_test {

void addCompositeKeyModel(export_setup &setup);

} // namespace cpp_test
