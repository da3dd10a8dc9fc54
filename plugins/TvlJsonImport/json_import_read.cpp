#include "json_import_read.h"

#include "core/context/project_file_access.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/project.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "core/tools/input_file.h"
#include "core/tools/json_object_keys.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <rapidjson/error/en.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace plugin::json_import_read {

namespace {

// Whether the value holds arrays or objects nested more than `levels` deep
// (the value itself being the first level).
bool nestedDeeperThan(const QJsonValue &value, int levels)
{
    if (!value.isArray() && !value.isObject())
        return false;
    if (levels <= 0)
        return true;
    if (value.isArray()) {
        for (const QJsonValue &item : value.toArray()) {
            if (nestedDeeperThan(item, levels - 1))
                return true;
        }
        return false;
    }
    const QJsonObject object = value.toObject();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (nestedDeeperThan(it.value(), levels - 1))
            return true;
    }
    return false;
}

// Follows a parse only to find keys given twice in one object.
class json_import_key_handler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, json_import_key_handler>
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

kz_bool jsonImportParseError(const QString &file, qsizetype offset, const QString &text)
{
    return kz_bool(false, 0, QStringLiteral("JSON error parsing file '") + file + QStringLiteral("' at offset '")
                                 + QString::number(offset) + QStringLiteral("' : ") + text);
}

// The syntax and the keys of the text, checked before it is read: the
// failure names the file and the offset.
kz_bool checkJsonText(const QString &file, const QByteArray &bytes)
{
    rapidjson::MemoryStream memory(bytes.constData(), static_cast<size_t>(bytes.size()));
    rapidjson::Reader reader;
    json_import_key_handler handler;
    const rapidjson::ParseResult parsed = reader.Parse<rapidjson::kParseIterativeFlag>(memory, handler);
    if (!parsed.IsError())
        return kz_bool(true);
    return jsonImportParseError(file, qsizetype(parsed.Offset()),
                                handler.keys.foundDuplicate()
                                    ? handler.keys.duplicateText()
                                    : QString::fromUtf8(rapidjson::GetParseError_En(parsed.Code())));
}

} // namespace

kz_bool readProject(const QString &file, model::project &project)
{
    QByteArray bytes;
    switch (tools::input_file::readAll(file, maxFileSize, bytes)) {
    case tools::input_file::read_status::read:
        break;
    case tools::input_file::read_status::cannot_open:
        return kz_bool(false, 0, QStringLiteral("cannot open file : ") + file);
    case tools::input_file::read_status::not_regular:
        return kz_bool(false, 0, context::notRegularFileText(file));
    case tools::input_file::read_status::too_large:
        return kz_bool(false, 0, QStringLiteral("JSON import file '") + file + QStringLiteral("' is too large"));
    }
    const kz_bool checked = checkJsonText(file, bytes);
    if (!checked)
        return checked;

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return jsonImportParseError(file, error.offset, error.errorString());
    const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    // Meta data nested deeper than the archive forms store would be lost on saving.
    if (nestedDeeperThan(value, kz::serialization::maxVariantDepth))
        return kz_bool(false, 0,
                       QStringLiteral("JSON file '%1' is nested deeper than %2 levels")
                           .arg(file)
                           .arg(kz::serialization::maxVariantDepth));
    return kz::cvt::detail::KzSerializeJsonRegistered_Helper::load(
        value, kz::KzSingleton<kz::KzClass<model::project>>::getSingleton(), &project, QString());
}

} // namespace plugin::json_import_read
