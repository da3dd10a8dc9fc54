/*
 * Converts a QString into the narrow string that the XML input archive parses.
 */
#pragma once

#include <QString>

#include <string>

namespace boost::archive {
class xml_iarchive;
}

namespace kz::trait {

// Declared without a body, so using the traits of another archive type fails to compile.
template <class Archive>
struct archive_wide_traits;

// The XML archive readers parse from narrow UTF-8 text.
template <>
struct archive_wide_traits<boost::archive::xml_iarchive>
{
    template <bool isWide, int dummy>
    struct cvtQString;
};

template <>
template <>
struct archive_wide_traits<boost::archive::xml_iarchive>::cvtQString<false, 0>
{
    static void fromQString(const QString &source, std::string &target)
    {
        target = source.toStdString();
    }
};

} // namespace kz::trait
