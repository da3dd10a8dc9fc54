#pragma once

namespace kz::dao::save_mode {

// What a recursive save writes for each object of the graph: insert or update
// by whether its row exists, insert only, or update only. Other values save
// nothing.
enum e_save_mode : int {
    e_save_none = 0,
    e_save_insert_or_update = 1,
    e_save_insert = 2,
    e_save_update = 3
};

} // namespace kz::dao::save_mode
