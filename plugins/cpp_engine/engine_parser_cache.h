#pragma once

// The parser of a user's custom template, kept while its text stays the
// same.

#include <QString>

#include <memory>

namespace tools::cpp_engine {

// `cached` while `text` equals the text it was made from (`parsedText`);
// otherwise a new parser of `text` replaces it.
template <class Parser>
std::shared_ptr<Parser> customParser(std::shared_ptr<Parser> &cached, QString &parsedText, const QString &text)
{
    if (!cached || text != parsedText) {
        parsedText = text;
        cached = std::make_shared<Parser>(text);
    }
    return cached;
}

} // namespace tools::cpp_engine
