/*
 * Tells whether a name is already used by what surrounds generated code. Three fixed sets are
 * searched: global C names, registration parameters, and the namespaces and classes in reach;
 * isGeneratedCodeName() answers for their union, while the other two functions answer for their
 * own set alone.
 */
#include "core/plugin/generated_code_names.h"

#include <QSet>

namespace plugin {

bool isGlobalCName(const QString &name)
{
    // Built at the first call and shared afterwards. The comparison is exact and case-sensitive:
    // "time" is found, "Time" is not.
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

bool isRegistrationParameterName(const QString &name)
{
    // A list, not a test of the prefix: "kz__query" is found, but another name starting with
    // "kz__" is not. A parameter added to the registration needs its entry here.
    static const QSet<QString> names{"kz__asList", "kz__columns", "kz__count",  "kz__database",     "kz__format",
                                     "kz__groups", "kz__id",      "kz__json",   "kz__list",         "kz__object",
                                     "kz__query",  "kz__relation", "kz__saveMode", "kz__stream", "kz__useExecBatch"};
    return names.contains(name);
}

bool isGeneratedCodeName(const QString &name)
{
    static const QSet<QString> names{
        // Namespaces and classes that a registration sees.
        "access", "archive", "base_object", "boost", "detail", "exception", "extended_type_info", "factory",
        "guid", "hash", "kz", "nvp", "optional", "serialization", "singleton", "std", "type", "version",
        // Qt's own.
        "Qt", "QString"};
    // "select" is caught by the first test, "kz__id" by the second and "std" by the third.
    return isGlobalCName(name) || isRegistrationParameterName(name) || names.contains(name);
}

} // namespace plugin
