/*
 * Builds the archive text by appending to one string: the root with its count, then an item for
 * each pair with the key's text and the value's type and content. The class ids are fixed numbers
 * rather than looked up, which works because a plain collection brings in its classes in one known
 * order. write checks that all values are plain before anything is appended, and the helpers rely
 * on that.
 */
#include "kzeron/archives/kz_plain_meta_data_text.h"

#include "kzeron/archives/kz_qt_serialization.h"

#include <string>

namespace kz {

namespace {

// Class attributes of an element's first appearance in the archive.
std::string classAttributes(int classId, bool tracked = false)
{
    // For id 0 and tracked, this gives class_id 0, tracking_level 1, version 0 and object_id _0;
    // the root is the only tracked object, so its object id is the first.
    return " class_id=\"" + std::to_string(classId) + "\" tracking_level=\"" + (tracked ? "1" : "0")
           + "\" version=\"0\"" + (tracked ? " object_id=\"_0\"" : "");
}

// The XML archive's escapes of a text's form.
void appendEscaped(std::string &out, const std::string &text)
{
    for (const char each : text) {
        switch (each) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += each;
        }
    }
}

void appendText(std::string &out, const char *element, const std::string &attributes, const QString &text)
{
    out += '<';
    out += element;
    out += attributes;
    out += '>';
    // The text is put in its XML form first and escaped after, so a&b within that form becomes
    // a&amp;b.
    appendEscaped(out, serialization::xmlFormOfText(text));
    out += "</";
    out += element;
    out += ">\n";
}

// The variant as the archive writes it: its type's name, then its value.
void appendVariant(std::string &out, const QVariant &value)
{
    out += "\t\t\t<type>";
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        out += "bool</type>\n\t\t\t<value>";
        out += value.toBool() ? '1' : '0';
        out += "</value>\n";
        return;
    case QMetaType::Int:
        out += "int</type>\n\t\t\t<value>" + std::to_string(value.toInt()) + "</value>\n";
        return;
    case QMetaType::LongLong:
        out += "qlonglong</type>\n\t\t\t<value>" + std::to_string(value.toLongLong()) + "</value>\n";
        return;
    // Only text is left here, because write has turned away types that isPlain does not list. It
    // needs no class attributes, since the first key has already introduced the text class.
    default:
        out += "QString</type>\n\t\t\t";
        appendText(out, "value", std::string(), value.toString());
    }
}

} // namespace

bool KzPlainMetaDataText::isPlain(const QVariant &value)
{
    // A type added here also needs its own case in appendVariant, or it would be written as a
    // QString.
    switch (value.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return true;
    default:
        return false;
    }
}

bool KzPlainMetaDataText::isPlain(const meta_data &value)
{
    // An empty collection counts as plain, and write gives it a root with count 0 and no items.
    for (long position = 0; position < value.count(); ++position) {
        if (!isPlain(value.getByPosition(position)))
            return false;
    }
    return true;
}

QString KzPlainMetaDataText::write(const meta_data &value, const char *rootTag, bool rootTracked)
{
    if (!isPlain(value))
        return QString();
    // Ids in order of first appearance: the collection, its pair, the key's
    // text, the value's variant.
    std::string out;
    // This is only an estimate to save reallocations, 736 bytes for 3 pairs; a longer text still
    // grows the string.
    out.reserve(static_cast<std::size_t>(256 + 160 * value.count()));
    out += '<';
    out += rootTag;
    out += classAttributes(0, rootTracked) + ">\n\t<count>" + std::to_string(value.count()) + "</count>\n";
    for (long position = 0; position < value.count(); ++position) {
        // Class attributes belong to a class's first appearance, so the first pair carries ids 1,
        // 2 and 3 and later pairs have bare tags.
        const bool first = position == 0;
        out += "\t<item" + (first ? classAttributes(1) : std::string()) + ">\n\t\t";
        appendText(out, "first", first ? classAttributes(2) : std::string(), value.getKeyByPosition(position));
        out += "\t\t<second" + (first ? classAttributes(3) : std::string()) + ">\n";
        appendVariant(out, value.getByPosition(position));
        out += "\t\t</second>\n\t</item>\n";
    }
    out += "</";
    out += rootTag;
    out += ">\n\n";
    return QString::fromStdString(out);
}

} // namespace kz
