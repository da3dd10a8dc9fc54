// The JSON values and text of the source-control tree.

#include "source_control_export_builder.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace plugin {

QString source_control_export_builder::cvtJsonDocToQString(const type_json_doc &doc)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 4);
    doc.Accept(writer);
    // GetSize counts bytes of UTF-8, not characters, which is the length that fromUtf8 expects.
    return QString::fromUtf8(buffer.GetString(), static_cast<int>(buffer.GetSize()));
}

// The constructor with an allocator copies the bytes into the document. That copy is needed
// because utf8 is gone when the method returns. The length is given in bytes, so "é" counts as 2.
// The value must not outlive doc, whose allocator holds the text.
source_control_export_builder::type_json_val source_control_export_builder::cvtQStringToJsonVal(const QString &text,
                                                                                                 type_json_doc &doc)
{
    const QByteArray utf8 = text.toUtf8();
    return type_json_val(utf8.constData(), static_cast<rapidjson::SizeType>(utf8.size()), doc.GetAllocator());
}

// Uses Qt's own text form of a font, which QFont::fromString can read back.
source_control_export_builder::type_json_val source_control_export_builder::cvtQFontToJsonVal(const QFont &font,
                                                                                                type_json_doc &doc)
{
    return cvtQStringToJsonVal(font.toString(), doc);
}

source_control_export_builder::type_json_val source_control_export_builder::cvtQColorToJsonVal(const QColor &color,
                                                                                                 type_json_doc &doc)
{
    // Converted once up front, so colors kept as HSV or CMYK also give their RGB parts. Each part
    // is a number from 0 to 255: opaque red is 255, 0, 0 with alpha 255.
    const QColor rgb = color.toRgb();
    type_json_val value(rapidjson::kObjectType);
    value.AddMember("red", rgb.red(), doc.GetAllocator());
    value.AddMember("green", rgb.green(), doc.GetAllocator());
    value.AddMember("blue", rgb.blue(), doc.GetAllocator());
    value.AddMember("alpha", rgb.alpha(), doc.GetAllocator());
    return value;
}

} // namespace plugin
