/*
 * Prepares a project on disk for export tests and lists the files an export is expected to write.
 * Constructing export_setup stores the folders in the global settings, the entity export's rows
 * and the plug-in; addEntity then extends the project in memory. projectFiles and entityFiles give
 * relative paths to compare with the services folder.
 */
#include "services_export_fixture.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"

#include <QDir>
#include <QTest>

namespace services_test {

QString headerTemplate()
{
    return QStringLiteral("/* header banner ****/\n\n// header\n"
                          "@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@write;\n@@#_IF_NOT_IS_READ_ONLY_END_#@@"
                          "// @@CUSTOM_A@@\n\n\n\nend\n");
}

// Unlike the header template, this one ends directly on a section marker, with no line feed after
// it, and has no custom placeholder.
QString sourceTemplate()
{
    return QStringLiteral("/* source banner ****/\n\n// source\n@@#_IF_NOT_IS_READ_ONLY_BEGIN_#@@save;\n"
                          "@@#_IF_NOT_IS_READ_ONLY_END_#@@");
}

export_setup::export_setup()
{
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(kzeronDir());
    // The services export has no setting of its own here for the entity folder, so the row goes
    // under the entity export's guid.
    setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), entitiesDir());
    // addEntity inserts into this list without a null check, so it must exist before the first
    // call.
    if (!project()->getListOfAllEntities())
        project()->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    // The folder getters also create their folders, so these exist on disk before an export
    // starts.
    plugin.setCppExportPath(servicesDir());
    plugin.setServerAppLocation(serverDir());
    plugin.setCppTemplate(plugin::cpp_services_template::custom);
    plugin.setCustomCppTemplate_HPP(headerTemplate());
    plugin.setCustomCppTemplate_CPP(sourceTemplate());
}

QString export_setup::folder(const QString &name) const
{
    // mkpath also succeeds for an existing folder, so repeated calls are harmless.
    const QString path = QDir(location()).filePath(name);
    QDir().mkpath(path);
    return path;
}

model::entity_ptr export_setup::addEntity(long id, const QString &key)
{
    auto made = std::make_shared<model::entity>(id);
    // The last "::" splits the key: in "ns::sub::Name" it is at 7, so left(7) gives ns::sub and
    // mid(9) gives Name. Without "::" the index is -1 and the whole key is the name.
    const qsizetype last = key.lastIndexOf(QStringLiteral("::"));
    made->setNamespace(last < 0 ? QString() : key.left(last));
    made->setName(last < 0 ? key : key.mid(last + 2));
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    made->setProject(project());
    // The list is keyed by id, so each entity needs an id of its own.
    project()->getListOfAllEntities()->insert(id, made);
    return made;
}

// Loads all rows, replaces one and saves the whole set, so the export's other settings survive.
void export_setup::setEntityExportRow(const QString &key, const QString &value)
{
    const QString guid = QString::fromLatin1(plugin::guid::cpp_export);
    plugin::settings_rows::type_rows rows;
    // A valid QSqlError means that an error occurred, hence the negation.
    QTest::qVerify(!plugin::settings_rows::load(guid, rows).isValid(), "load", "", __FILE__, __LINE__);
    // Dropping the old row first keeps a single row per key.
    rows.removeIf([&key](const auto &row) { return row.first == key; });
    rows.append({key, value});
    const QSqlError error = plugin::settings_rows::save(guid, rows);
    if (error.isValid())
        qWarning("storing %s: %s", qPrintable(key), qPrintable(error.text()));
}

// For "shop" the first entry is shop_include.services.gen.pri. The CMakeLists.txt files and
// plugin_interface.h do not carry the project name.
QStringList projectFiles(const QString &projectName)
{
    const QString &p = projectName;
    return {p + QStringLiteral("_include.services.gen.pri"),
            QStringLiteral("custom/") + p + QStringLiteral(".services.pri"),
            p + QStringLiteral("_common.services.gen.pri"),
            QStringLiteral("client/") + p + QStringLiteral(".services.client.gen.pro"),
            QStringLiteral("server/") + p + QStringLiteral(".services.server.gen.pro"),
            p + QStringLiteral(".services.gen.pro"),
            QStringLiteral("client/CMakeLists.txt"),
            QStringLiteral("server/CMakeLists.txt"),
            QStringLiteral("CMakeLists.txt"),
            QStringLiteral("src/") + p + QStringLiteral("_all.services.gen.cpp"),
            QStringLiteral("include/") + p + QStringLiteral("_precompiled_header.services.gen.h"),
            QStringLiteral("custom/include/") + p + QStringLiteral("_precompiled_header.services.h"),
            QStringLiteral("include/") + p + QStringLiteral("_export.services.gen.h"),
            QStringLiteral("src/") + p + QStringLiteral("_main.services.gen.cpp"),
            QStringLiteral("include/") + p + QStringLiteral("_all_include.services.gen.h"),
            p + QStringLiteral("_plugin.services.gen.json"),
            QStringLiteral("include/") + p + QStringLiteral("_plugin.services.gen.h"),
            QStringLiteral("include/plugin_interface.h"),
            QStringLiteral("src/") + p + QStringLiteral("_plugin.services.gen.cpp")};
}

QStringList entityFiles(const QString &flatKey, bool custom)
{
    QStringList files{QStringLiteral("include/") + flatKey + QStringLiteral(".services.gen.h"),
                      QStringLiteral("src/") + flatKey + QStringLiteral(".services.gen.cpp"),
                      QStringLiteral("include/") + flatKey + QStringLiteral(".services_async.gen.h"),
                      QStringLiteral("src/") + flatKey + QStringLiteral(".services_async.gen.cpp")};
    // The custom pair lacks ".gen" in its names and has no asynchronous variant.
    if (custom)
        files << QStringLiteral("custom/include/") + flatKey + QStringLiteral(".services.h")
              << QStringLiteral("custom/src/") + flatKey + QStringLiteral(".services.cpp");
    return files;
}

} // namespace services_test
