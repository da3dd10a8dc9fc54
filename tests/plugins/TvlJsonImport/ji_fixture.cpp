#include "ji_fixture.h"

#include "json_import.h"
#include "json_import_process.h"

#include "core/context/ctx_project.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/model/project/project.h"
#include "kzeron/json/kz_serialize_json_registered.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace ji_test {

QByteArray projectJson(const model::project &project)
{
    const QJsonValue value = kz::cvt::detail::KzSerializeJsonRegistered_Helper::save(
        kz::KzSingleton<kz::KzClass<model::project>>::getSingleton(), &project, QString());
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Indented);
}

QJsonObject rootOf(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

QByteArray edited(const QByteArray &json, const std::function<void(QJsonObject &)> &edit)
{
    QJsonObject root = rootOf(json);
    edit(root);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void editElement(QJsonObject &root, const QString &list, int index, const std::function<void(QJsonObject &)> &edit)
{
    QJsonArray array = root.value(list).toArray();
    QJsonObject element = array.at(index).toObject();
    edit(element);
    array.replace(index, element);
    root.insert(list, array);
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

kz_bool importFile(const QString &file)
{
    plugin::json_import plugin;
    plugin.setImportFile(file);
    kz_bool result;
    {
        plugin::json_import_process process;
        result = process.import(&plugin, *context::ctx_project::getProject());
    }
    context::ctx_project::loadContext();
    return result;
}

} // namespace ji_test
