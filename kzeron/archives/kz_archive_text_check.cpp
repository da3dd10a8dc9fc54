/*
 * Decides whether the text of an XML archive has the form that boost's writer produces, and
 * returns a message for the first fault or an empty string. A hand-written scan over string views
 * runs first and can only accept; when it declines, QXmlStreamReader parses the whole text again
 * and gives the verdict and the message. The scan must therefore accept nothing that the reader
 * pass would refuse. The attribute rules exist twice, as regular expressions for the reader pass
 * and as character tests for the scan, so a change to one set has to be matched in the other. The
 * scan's helpers share one position, which they move forward past what they have taken.
 */
#include "kzeron/archives/kz_archive_text_check.h"

#include "kzeron/archives/kz_checked_xml_iarchive.h"

#include <boost/archive/basic_archive.hpp>

#include <QByteArray>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdint>
#include <string_view>
#include <vector>

namespace kz {

namespace {

// The largest class id boost can hold (a 16-bit signed integer); -1 marks a
// null pointer.
constexpr int maxClassId = 32767;

// The attributes boost writes, each with the form of its value; null for
// any other attribute.
const QRegularExpression *attributeForm(QStringView name)
{
    // The expressions are static, so the returned pointers stay valid after the call. Five digits
    // still admit 99999; attributeFault applies the upper bound.
    static const QRegularExpression classId(QStringLiteral("^(-1|\\d{1,5})$"));
    // Nine digits at most keep the value within a 32-bit int, so a later toInt cannot overflow.
    static const QRegularExpression count(QStringLiteral("^\\d{1,9}$"));
    static const QRegularExpression objectId(QStringLiteral("^_\\d{1,9}$"));
    static const QRegularExpression className(QStringLiteral("^[^\\s<>&\"']{1,127}$"));
    if (name == QLatin1String("class_id") || name == QLatin1String("class_id_reference"))
        return &classId;
    if (name == QLatin1String("tracking_level") || name == QLatin1String("version"))
        return &count;
    if (name == QLatin1String("object_id") || name == QLatin1String("object_id_reference"))
        return &objectId;
    if (name == QLatin1String("class_name"))
        return &className;
    return nullptr;
}

QString attributeFault(const QXmlStreamAttributes &attributes, bool headerElement)
{
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QStringView name = attribute.name();
        // On the header element these two attributes pass with any value; its other attributes go
        // through the same table as everywhere else.
        if (headerElement && (name == QLatin1String("signature") || name == QLatin1String("version")))
            continue;
        const QRegularExpression *form = attributeForm(name);
        if (!form)
            return QStringLiteral("unknown attribute '%1'").arg(name);
        const QString value = attribute.value().toString();
        // The form is tested before the number because toInt returns 0 for text it cannot convert,
        // which would pass the bounds. class_id="32768" has the right form but exceeds 32767 and
        // is refused, while "-1" passes. The prefix test also covers class_id_reference, but not
        // class_name.
        if (!form->match(value).hasMatch()
            || (name.startsWith(QLatin1String("class_id")) && value.toInt() > maxClassId)
            || (name == QLatin1String("tracking_level") && value.toInt() > 1))
            return QStringLiteral("attribute %1=\"%2\" out of range").arg(name, value);
    }
    return QString();
}

// What boost's XML writer puts before the header element.
constexpr std::string_view boostDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";
constexpr std::string_view boostDocumentType = "<!DOCTYPE boost_serialization>";
constexpr std::string_view headerRoot = "boost_serialization";
// boost writes at most this many attributes on one element.
constexpr int plainAttributesPerElement = 4;

bool isXmlSpace(char c)
{
    // Just the four characters that XML counts as white space; std::isspace would also take form
    // feed and vertical tab.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isAsciiNameStart(char c)
{
    // Colons and non-ASCII letters are left out, so a name that uses them makes the scan decline
    // and the reader decide.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool isAsciiNameChar(char c)
{
    return isAsciiNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

void skipSpaces(std::string_view text, std::size_t &at)
{
    while (at < text.size() && isXmlSpace(text[at]))
        ++at;
}

// The ASCII name at `at`, moved past; empty when none starts there.
std::string_view asciiName(std::string_view text, std::size_t &at)
{
    // The returned view points into `text` and is valid only as long as that buffer is.
    const std::size_t start = at;
    if (at >= text.size() || !isAsciiNameStart(text[at]))
        return {};
    while (at < text.size() && isAsciiNameChar(text[at]))
        ++at;
    return text.substr(start, at - start);
}

// The number written with one to `most` ASCII digits, else -1.
int digitsValue(std::string_view value, std::size_t most)
{
    // The length is checked before the loop: callers pass 5 or 9 as `most`, so the sum stays at or
    // below 999999999 and cannot overflow an int.
    if (value.empty() || value.size() > most)
        return -1;
    int number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

// Printable ASCII without the characters an attribute form refuses.
bool isPlainValueText(std::string_view value)
{
    for (const char c : value) {
        // Bytes from 0x80 up are refused whether char is signed (they are negative, so below ' ')
        // or unsigned (they are above 0x7F). A double quote needs no test, since plainAttributes
        // ends the value at the first one.
        if (c <= ' ' || c >= 0x7F || c == '<' || c == '>' || c == '&' || c == '\'')
            return false;
    }
    return true;
}

// The forms of attributeForm, on ASCII values.
bool isPlainAttribute(std::string_view name, std::string_view value, bool headerElement)
{
    if (headerElement && (name == "signature" || name == "version"))
        return isPlainValueText(value);
    // "-1" is compared as text because digitsValue takes digits only and uses -1 to report
    // failure.
    if (name == "class_id" || name == "class_id_reference")
        return value == "-1" || (digitsValue(value, 5) >= 0 && digitsValue(value, 5) <= maxClassId);
    if (name == "tracking_level")
        return digitsValue(value, 9) >= 0 && digitsValue(value, 9) <= 1;
    if (name == "version")
        return digitsValue(value, 9) >= 0;
    // The size test comes first, so front() is not called on an empty value and a lone "_" is
    // refused.
    if (name == "object_id" || name == "object_id_reference")
        return value.size() > 1 && value.front() == '_' && digitsValue(value.substr(1), 9) >= 0;
    if (name == "class_name")
        return !value.empty() && value.size() <= 127 && isPlainValueText(value);
    return false;
}

// The length of the UTF-8 sequence at `at` when it encodes a character that
// XML takes in character data (C1 controls left to the reader), else 0.
std::size_t xmlCharacterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    std::size_t length = 0;
    std::uint32_t point = 0;
    // Lead bytes 0xC0 and 0xC1 could only start overlong forms, and those above 0xF4 only points
    // past 0x10FFFF, so both fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0u) != 0x80u)
            return 0;
        // Each following byte adds six bits. For E2 82 AC the point goes from 0x2 to 0x82 to
        // 0x20AC.
        point = (point << 6) | (next & 0x3Fu);
    }
    // Refuses overlong forms, surrogates, the two noncharacters U+FFFE and U+FFFF, and points up
    // to 0x9F: C2 85 decodes to 0x85 and yields 0.
    if ((length == 3 && point < 0x800) || (length == 4 && (point < 0x10000 || point > 0x10FFFF))
        || (point >= 0xD800 && point <= 0xDFFF) || point == 0xFFFE || point == 0xFFFF || point <= 0x9F)
        return 0;
    return length;
}

// Moves `at` to the end of the character data starting there (the next
// "<" or the text's end); false when the data is not plain. `blank` tells
// whether it was whitespace only.
bool plainCharacters(std::string_view text, std::size_t &at, bool &blank)
{
    // Numeric references such as "&#10;" are not in the list, so text that holds one goes to the
    // reader.
    static constexpr std::string_view entities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"};
    const std::size_t start = at;
    blank = true;
    while (at < text.size() && text[at] != '<') {
        const char c = text[at];
        blank = blank && isXmlSpace(c);
        if (c == '&') {
            bool known = false;
            for (const std::string_view entity : entities)
                known = known || text.compare(at, entity.size(), entity) == 0;
            if (!known)
                return false;
            // A known entity ends in ";", so the find succeeds. Without the check above, a failed
            // find would wrap to 0 and restart the scan from the beginning of the text.
            at = text.find(';', at) + 1;
            continue;
        }
        // XML forbids "]]>" in character data. The bound on `start` keeps the look back inside
        // this run, away from the markup before it.
        if (c == '>' && at >= start + 2 && text[at - 1] == ']' && text[at - 2] == ']')
            return false;
        const std::size_t length = xmlCharacterLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

// The attributes of a start tag after its name, up to and past its ">" or
// "/>"; false when they are not plain. `empty` tells whether it was "/>".
bool plainAttributes(std::string_view text, std::size_t &at, bool headerElement, bool &empty)
{
    std::string_view names[plainAttributesPerElement];
    int count = 0;
    for (;;) {
        const std::size_t spaced = at;
        skipSpaces(text, at);
        if (at >= text.size())
            return false;
        if (text[at] == '>' || text.compare(at, 2, "/>") == 0) {
            empty = text[at] == '/';
            at += empty ? 2 : 1;
            return true;
        }
        // An unmoved position means no white space came before this attribute, as in a="1"b="2".
        // The count test also keeps the write to `names` within its four places.
        if (at == spaced || count == plainAttributesPerElement)
            return false;
        const std::string_view name = asciiName(text, at);
        if (name.empty() || text.compare(at, 2, "=\"") != 0)
            return false;
        at += 2;
        const std::size_t close = text.find('"', at);
        if (close == std::string_view::npos)
            return false;
        const std::string_view value = text.substr(at, close - at);
        at = close + 1;
        // XML forbids the same attribute twice on one element.
        for (int i = 0; i < count; ++i) {
            if (names[i] == name)
                return false;
        }
        names[count++] = name;
        if (!isPlainAttribute(name, value, headerElement))
            return false;
    }
}

} // namespace

// False means only that the scan cannot vouch for the text, not that the text is faulty. `open`
// holds the names of the elements not yet closed, as views into `text`.
bool detail::isPlainArchiveText(std::string_view text, std::string_view rootTag, bool header)
{
    std::size_t at = 0;
    if (header) {
        if (text.compare(0, boostDeclaration.size(), boostDeclaration) != 0)
            return false;
        at = boostDeclaration.size();
        skipSpaces(text, at);
        if (text.compare(at, boostDocumentType.size(), boostDocumentType) != 0)
            return false;
        at += boostDocumentType.size();
    } else if (text.empty() || text.front() != '<') {
        return false;
    }
    const std::string_view root = header ? headerRoot : rootTag;
    std::vector<std::string_view> open;
    int roots = 0;
    while (at < text.size()) {
        if (text[at] != '<') {
            bool blank = true;
            // Outside the root element only white space may stand; this also takes the line breaks
            // between the document type and the root.
            if (!plainCharacters(text, at, blank) || (open.empty() && !blank))
                return false;
            continue;
        }
        ++at;
        if (at < text.size() && text[at] == '/') {
            ++at;
            const std::string_view name = asciiName(text, at);
            skipSpaces(text, at);
            // The empty test must precede back(), which is undefined on an empty vector.
            if (open.empty() || name != open.back() || at >= text.size() || text[at] != '>')
                return false;
            ++at;
            open.pop_back();
            continue;
        }
        const std::string_view name = asciiName(text, at);
        const std::size_t depth = open.size() + 1;
        // The depth is that of the element being opened. With a header, depth 1 must be
        // boost_serialization and depth 2 the value's tag; without one, the value's tag is the
        // root. Comments, CDATA sections and processing instructions have no name after "<", so
        // they end the scan here.
        if (name.empty() || (depth == 1 && (++roots > 1 || name != root))
            || (header && depth == 2 && name != rootTag))
            return false;
        bool empty = false;
        if (!plainAttributes(text, at, header && depth == 1, empty))
            return false;
        if (!empty)
            open.push_back(name);
    }
    return roots == 1 && open.empty();
}

QString detail::archiveTextReaderFault(const std::string &text, const char *rootTag, unsigned int flags)
{
    const bool header = (flags & boost::archive::no_header) == 0;
    // An XML parser would skip white space before the root, but here the very first byte has to be
    // "<".
    if (!header && (text.empty() || text.front() != '<'))
        return QStringLiteral("the text does not start with its root element");
    const QLatin1String root(header ? "boost_serialization" : rootTag);
    // fromRawData does not copy, so the reader works directly on the buffer of `text`, which must
    // stay unchanged while it runs.
    QXmlStreamReader reader(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    int depth = 0;
    int roots = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            ++depth;
            if (depth == 1 && (++roots > 1 || reader.name() != root))
                return QStringLiteral("the root element is not '%1'").arg(root);
            if (header && depth == 2 && reader.name() != QLatin1String(rootTag))
                return QStringLiteral("the value element is not '%1'").arg(QLatin1String(rootTag));
            const QString fault = attributeFault(reader.attributes(), header && depth == 1);
            if (!fault.isEmpty())
                return fault;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                return QStringLiteral("character data section in an archive");
            break;
        case QXmlStreamReader::DTD:
            if (!header)
                return QStringLiteral("document type in an archive without header");
            break;
        case QXmlStreamReader::Comment:
        // The five predefined entities arrive as Characters; EntityReference is reported for a
        // name the reader cannot resolve.
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            return QStringLiteral("comment, processing instruction or entity in an archive");
        default:
            break;
        }
    }
    // A parse error makes atEnd() true and ends the loop, so malformed or cut-off text is reported
    // here, after any fault found earlier in the text.
    if (reader.hasError())
        return QStringLiteral("%1 (line %2, column %3)")
            .arg(reader.errorString())
            .arg(reader.lineNumber())
            .arg(reader.columnNumber());
    if (roots == 0)
        return QStringLiteral("the text holds no element");
    return QString();
}

QString archiveTextFault(const std::string &text, const char *rootTag, unsigned int flags)
{
    const bool header = (flags & boost::archive::no_header) == 0;
    if (detail::isPlainArchiveText(text, rootTag, header))
        return QString();
    // Text that was not plain may still be accepted here, for example when a nested element has a
    // non-ASCII name.
    return detail::archiveTextReaderFault(text, rootTag, flags);
}

} // namespace kz
