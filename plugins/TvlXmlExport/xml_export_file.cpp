/*
 * Turns a project into one JSON or XML text and puts it at the given path. The JSON is built whole
 * in memory before the file is opened, while the XML goes through the archive helper, which takes
 * the path itself.
 */
#include "xml_export_file.h"

#include "core/mapping/archives/kz_archive_file.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/project.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace plugin::xml_export_file {

QByteArray projectJson(const model::project &project)
{
    const QJsonValue value = kz::cvt::detail::KzSerializeJsonRegistered_Helper::save(
        kz::KzSingleton<kz::KzClass<model::project>>::getSingleton(), &project, QString());
    // A JSON document has an array or an object at its top. toObject() gives an empty object for a
    // value of any other kind, so null or a plain number would be written as "{}".
    const QJsonDocument document = value.isArray() ? QJsonDocument(value.toArray())
                                                   : QJsonDocument(value.toObject());
    return document.toJson(QJsonDocument::Indented);
}

kz_bool writeJson(const model::project &project, const QString &path)
{
    const QByteArray bytes = projectJson(project);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return kz_bool(false, 0, QStringLiteral("cannot open file : ") + path + QStringLiteral(" : ") + file.errorString());
    // After a short write commit() is not reached, and the destructor of the QSaveFile discards
    // the temporary file.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return kz_bool(false, 0, QStringLiteral("cannot write file : ") + path);
    return kz_bool(true);
}

kz_bool writeXml(const model::project &project, const QString &path)
{
    return kz::KzArchive_ToFile<model::project, boost::archive::xml_iarchive,
                                boost::archive::xml_oarchive>::toFile(project, path, 1);
}

} // namespace plugin::xml_export_file
