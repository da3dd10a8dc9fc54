#include "core/context/table_registry.h"

namespace context::schema {

namespace {

// Built on first use: registrations run while the library's statics start.
std::vector<registered_table> &tablesOf(database_kind kind)
{
    static std::vector<registered_table> global;
    static std::vector<registered_table> project;
    return kind == database_kind::global ? global : project;
}

} // namespace

void registerTable(database_kind kind, registered_table table)
{
    tablesOf(kind).push_back(std::move(table));
}

const std::vector<registered_table> &registeredTables(database_kind kind)
{
    return tablesOf(kind);
}

} // namespace context::schema
