#include "json_import_read.h"

#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/project.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <QFile>
#include <QFileInfo>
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

} // namespace

kz_bool readProject(const QString &file, model::project &project)
{
    if (QFileInfo(file).size() > maxFileSize)
        return kz_bool(false, 0, QStringLiteral("JSON import file '") + file + QStringLiteral("' is too large"));
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return kz_bool(false, 0, QStringLiteral("cannot open file : ") + file);
    // The size is bounded again on the read itself: the file may have grown.
    const QByteArray bytes = input.read(maxFileSize + 1);
    input.close();
    if (bytes.size() > maxFileSize)
        return kz_bool(false, 0, QStringLiteral("JSON import file '") + file + QStringLiteral("' is too large"));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return kz_bool(false, long(error.error), error.errorString());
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
