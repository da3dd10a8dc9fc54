#pragma once

// ODBC connection strings as they may be logged or stored: without their
// password attributes.

#include <QString>

namespace tools {

class connection_string_helper
{
public:
    // The text without every attribute whose key, trimmed, is PWD or
    // PASSWORD in any case, each with the ";" that ends it (the attribute
    // goes, not only its value). Attributes end at ";" outside braces;
    // inside braces "}}" stands for "}". A data source name without "=" is
    // returned unchanged.
    static QString withoutPassword(const QString &text);
};

} // namespace tools
