#pragma once

namespace kz::dao::strategy {

// How a mapped class's members combine with those of its mapped base class.
enum inheritance {
    no_inheritance = 0,
    single_table_inheritance = 1,
    concrete_table_inheritance = 2
};

} // namespace kz::dao::strategy
