#pragma once

namespace kz::cvt::context {

// What a member's value is converted for.
enum ctx_type {
    e_ctx_none = 0,       // the plain form
    e_ctx_database = 1,   // a column value
    e_ctx_byte_array = 2  // related model objects as byte arrays
};

} // namespace kz::cvt::context
