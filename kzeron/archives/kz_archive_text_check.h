#pragma once

// The two halves of archiveTextFault (kz_checked_xml_iarchive.h): a quick
// scan that accepts the plain form boost's XML writer gives archive text,
// and the full check by an XML reader, which decides every other text and
// words the fault.

#include "kzeron/support/kzeron_export.h"

#include <QString>

#include <string>
#include <string_view>

namespace kz::detail {

// Whether the text is archive text for the root element `rootTag` (inside
// boost's header element when `header`) in a plain form: boost's own
// declaration and document type, elements and attributes named in ASCII,
// attributes in double quotes, character data of XML characters with only
// the five predefined entities. Such a text passes the full check; false
// says nothing either way.
KZERON_EXPORT bool isPlainArchiveText(std::string_view text, std::string_view rootTag, bool header);

// The full check of archiveTextFault, by an XML reader.
KZERON_EXPORT QString archiveTextReaderFault(const std::string &text, const char *rootTag,
                                             unsigned int flags);

} // namespace kz::detail
