#include "json_import_tree.h"

#include "core/tools/json_object_keys.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>

namespace plugin::json_import_tree {

namespace {

// The nesting that QJsonDocument refuses beyond.
constexpr int maxNesting = 1024;

constexpr unsigned parseFlags = rapidjson::kParseIterativeFlag;

// Follows a parse for the syntax, the nesting and the number of keys given
// in all objects.
class shape_handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, shape_handler>
{
public:
    bool StartObject() { return enter(); }
    bool Key(const char *, rapidjson::SizeType, bool)
    {
        ++keys;
        return true;
    }
    bool EndObject(rapidjson::SizeType) { return leave(); }
    bool StartArray() { return enter(); }
    bool EndArray(rapidjson::SizeType) { return leave(); }

    qsizetype keys = 0;
    int depth = 0;
    bool tooDeep = false;

private:
    bool enter()
    {
        if (m_open >= maxNesting) {
            tooDeep = true;
            return false;
        }
        depth = std::max(depth, ++m_open);
        return true;
    }
    bool leave()
    {
        --m_open;
        return true;
    }

    int m_open = 0;
};

// Follows a parse only to find a key given twice in one object.
class repeated_key_handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, repeated_key_handler>
{
public:
    bool StartObject()
    {
        keys.enterObject();
        return true;
    }
    bool Key(const char *text, rapidjson::SizeType length, bool) { return keys.addKey(text, length); }
    bool EndObject(rapidjson::SizeType)
    {
        keys.leaveObject();
        return true;
    }

    tools::json_object_keys keys;
};

// The keys of every object in the value: fewer than the text gives when
// QJsonDocument kept one of a repeated key's values.
qsizetype keysIn(const QJsonValue &value)
{
    qsizetype count = 0;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray())
            count += keysIn(item);
    } else if (value.isObject()) {
        const QJsonObject object = value.toObject();
        count = object.size();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            count += keysIn(it.value());
    }
    return count;
}

read_tree faultAt(qsizetype offset, const QString &text)
{
    read_tree tree;
    tree.offset = offset;
    tree.fault = text;
    return tree;
}

read_tree repeatedKey(const QByteArray &bytes)
{
    rapidjson::MemoryStream memory(bytes.constData(), static_cast<size_t>(bytes.size()));
    rapidjson::Reader reader;
    repeated_key_handler handler;
    const rapidjson::ParseResult parsed = reader.Parse<parseFlags>(memory, handler);
    return faultAt(qsizetype(parsed.Offset()), handler.keys.duplicateText());
}

} // namespace

read_tree read(const QByteArray &bytes)
{
    // Parsed in place, on a copy of the text: no text is copied out of it.
    QByteArray scratch(bytes.constData(), bytes.size());
    rapidjson::InsituStringStream text(scratch.data());
    rapidjson::Reader reader;
    shape_handler shape;
    const rapidjson::ParseResult parsed = reader.Parse<parseFlags | rapidjson::kParseInsituFlag>(text, shape);
    if (parsed.IsError() && shape.tooDeep) {
        // The parse stops at the bracket that nests too deep; QJsonDocument
        // names the offset past it.
        QJsonParseError tooDeep;
        tooDeep.error = QJsonParseError::DeepNesting;
        return faultAt(qsizetype(parsed.Offset()) + 1, tooDeep.errorString());
    }
    if (parsed.IsError())
        return faultAt(qsizetype(parsed.Offset()), QString::fromUtf8(rapidjson::GetParseError_En(parsed.Code())));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return faultAt(error.offset, error.errorString());
    read_tree tree;
    tree.value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    if (keysIn(tree.value) != shape.keys)
        return repeatedKey(bytes);
    tree.depth = shape.depth;
    return tree;
}

} // namespace plugin::json_import_tree
