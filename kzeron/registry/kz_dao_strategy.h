#pragma once

namespace kz::dao::strategy {

// How a mapped class's members combine with those of its mapped base class.
// Stored as an int: values other than these three are legal and make a class
// describe no member.
enum inheritance : int {
    no_inheritance = 0,
    single_table_inheritance = 1,
    concrete_table_inheritance = 2
};

} // namespace kz::dao::strategy
