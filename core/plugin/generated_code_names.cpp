#include "core/plugin/generated_code_names.h"

#include <QSet>

namespace plugin {

bool isGlobalCName(const QString &name)
{
    static const QSet<QString> names{
        // C library functions and objects at global scope.
        "abort", "abs", "alarm", "atoi", "atol", "basename", "bsearch", "calloc", "ceil", "chown", "clock",
        "close", "cos", "daylight", "div", "dup", "environ", "errno", "exit", "exp", "fabs", "floor", "fopen",
        "fork", "free", "getenv", "index", "labs", "ldiv", "link", "log", "malloc", "memcpy", "nan", "nice",
        "pause", "pipe", "pow", "printf", "puts", "qsort", "rand", "random", "read", "realloc", "remove",
        "rename", "rint", "rmdir", "round", "select", "setenv", "sin", "sleep", "sqrt", "srand", "stderr",
        "stdin", "stdout", "strcpy", "strlen", "strtok", "sync", "system", "tan", "time", "timezone",
        "truncate", "trunc", "tzname", "unlink", "write",
        // C types at global scope.
        "div_t", "FILE", "fpos_t", "lconv", "max_align_t", "nullptr_t", "ptrdiff_t", "size_t", "timespec",
        "timeval", "tm", "va_list", "wint_t"};
    return names.contains(name);
}

bool isGeneratedCodeName(const QString &name)
{
    static const QSet<QString> names{
        // Namespaces and classes that a registration sees.
        "access", "archive", "base_object", "boost", "detail", "exception", "extended_type_info", "factory",
        "guid", "hash", "kz", "nvp", "optional", "serialization", "singleton", "std", "type", "version",
        // The parameters of the member functions that the registration
        // macros define, which would hide a class of that name there.
        "asList", "columns", "count", "database", "format", "groups", "id", "json", "list", "query", "relation",
        "saveMode",
        // Qt's own.
        "Qt", "QString"};
    return isGlobalCName(name) || names.contains(name);
}

} // namespace plugin
