/*
 * Answers whether a name is one of a fixed set of words that generated C++ code cannot use as an
 * identifier.
 */
#include "core/tools/cpp_reserved_words.h"

#include <QSet>

namespace tools {

// The match is exact and case-sensitive: "class" gives true, while "Class" and the empty string
// give false. Blanks are not trimmed, so the caller passes the bare identifier.
bool isCppReservedWord(const QString &name)
{
    // Built on the first call and kept for later ones, so each further call costs one hash lookup.
    // Words such as "final", "override" and "import" are absent because C++ gives them a special
    // meaning in certain contexts and otherwise accepts them as names.
    static const QSet<QString> words{
        "alignas",    "alignof",     "and",          "and_eq",        "asm",          "auto",
        "bitand",     "bitor",       "bool",         "break",         "case",         "catch",
        "char",       "char8_t",     "char16_t",     "char32_t",      "class",        "compl",
        "concept",    "const",       "consteval",    "constexpr",     "constinit",    "const_cast",
        "continue",   "co_await",    "co_return",    "co_yield",      "decltype",     "default",
        "delete",     "do",          "double",       "dynamic_cast",  "else",         "enum",
        "explicit",   "export",      "extern",       "false",         "float",        "for",
        "friend",     "goto",        "if",           "inline",        "int",          "long",
        "mutable",    "namespace",   "new",          "noexcept",      "not",          "not_eq",
        "nullptr",    "operator",    "or",           "or_eq",         "private",      "protected",
        "public",     "register",    "reinterpret_cast", "requires",  "return",       "short",
        "signed",     "sizeof",      "static",       "static_assert", "static_cast",  "struct",
        "switch",     "template",    "this",         "thread_local",  "throw",        "true",
        "try",        "typedef",     "typeid",       "typename",      "union",        "unsigned",
        "using",      "virtual",     "void",         "volatile",      "wchar_t",      "while",
        "xor",        "xor_eq",
        "slots",      "signals",     "emit",         "foreach",       "forever"};
    return words.contains(name);
}

} // namespace tools
