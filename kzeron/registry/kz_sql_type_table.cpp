#include "kzeron/registry/kz_sql_type_table.h"

#include <cstring>

namespace kz::trait::detail {
namespace {

struct SqlTypeEntry
{
    const char *className;
    const char *sqlType;
};

// SQLite column types of the member types the mapping layer stores.
constexpr SqlTypeEntry sqlTypes[] = {
    {"bool", "SMALLINT"},
    {"int", "INTEGER"},
    {"long", "INTEGER"},
    {"double", "DOUBLE"},
    {"QString", "TEXT"},
    {"QByteArray", "BLOB"},
    {"QVariant", "TEXT"},
    {"QColor", "TEXT"},
    {"QFont", "TEXT"},
    {"QStringList", "TEXT"},
    {"kz::KzDateTimeNeutral", "TEXT"},
};

} // namespace

const char *get_sql_type_by_class_name(const char *className, const char *defaultType)
{
    if (className) {
        for (const SqlTypeEntry &entry : sqlTypes) {
            if (std::strcmp(entry.className, className) == 0)
                return entry.sqlType;
        }
    }
    return defaultType;
}

} // namespace kz::trait::detail
