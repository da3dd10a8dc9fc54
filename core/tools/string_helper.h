#pragma once

#include <QString>

class QTextStream;

namespace tools {

// Text functions shared by the core library and the plug-ins; none keeps state.
class string_helper
{
public:
    static QString toHtmlEscaped(const QString &text);
    // UTF-8 without byte-order mark; a null stream is left alone.
    static void initTextStream(QTextStream *stream);

    // Exact, case-sensitive tests of C++ type names.
    static bool isTypeBoolean(const QString &type);
    static bool isTypeNumber(const QString &type);
    static bool isTypeDecimal(const QString &type);
    static bool isTypeString(const QString &type);

    // The text as the inside of a C++ string literal: backslash, double
    // quote, line feed, carriage return and tab as \\ \" \n \r \t, other
    // control characters as three-digit octal escapes.
    static QString toCppString(const QString &text);
    // The text inside a "/*" comment: "*/" written "* /" so that it cannot
    // end the comment early.
    static QString toCppBlockComment(const QString &text);
    // The text of a "//" comment: line feeds and carriage returns as blanks,
    // trailing blanks and backslashes dropped, so that it stays on its line
    // and does not continue onto the next.
    static QString toCppLineComment(const QString &text);

    // Naming conventions "camelCase", "PascalCase" and "snake_case".
    static QString toLowerCamelCase(const QString &text);
    static QString toUpperCamelCase(const QString &text);
    static QString toSnakeCase(const QString &text);

    // The value of a process environment variable; empty when unset.
    static QString getEnvironmentVariable(const QString &name);
    // Replaces every "$$(NAME)" by the value of the variable NAME.
    static QString expandEnvironmentVariable(const QString &text);
};

} // namespace tools
