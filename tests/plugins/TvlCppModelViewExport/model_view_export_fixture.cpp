/*
 * Sets up a project in a temporary root so that a model/view export can run on it, and lets a test
 * run a single placeholder on its own. The constructor writes folder paths and a namespace into
 * the global settings and into two other exports' rows, then points the plug-in at its output
 * folder. Both row setters go through storeRow, which loads a plug-in's rows, changes one key and
 * saves them all.
 */
#include "model_view_export_fixture.h"

#include "cpp_model_view_builder_helper.h"

#include "core/context/ctx_global.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/settings/global_params.h"
#include "core/plugin/accepted_guids.h"
#include "core/plugin/plugin_settings_rows.h"

#include <QDir>
#include <QTest>

namespace model_view_test {

namespace {

void storeRow(const char *guidText, const QString &key, const QString &value)
{
    const QString guid = QString::fromLatin1(guidText);
    plugin::settings_rows::type_rows rows;
    QTest::qVerify(!plugin::settings_rows::load(guid, rows).isValid(), "load", "", __FILE__, __LINE__);
    // Old rows of the key go first, so storing a key twice leaves one row. A null value ends there
    // and the row is gone, while an empty but non-null string is still stored.
    rows.removeIf([&key](const auto &row) { return row.first == key; });
    if (!value.isNull())
        rows.append({key, value});
    const QSqlError error = plugin::settings_rows::save(guid, rows);
    if (error.isValid())
        qWarning("storing %s: %s", qPrintable(key), qPrintable(error.text()));
}

} // namespace

export_setup::export_setup()
{
    (void)context::ctx_global::getGlobalParams()->setKzeronPath(kzeronDir());
    setEntityExportRow(QStringLiteral("CPP_EXPORT_PATH"), entitiesDir());
    setServicesExportRow(QStringLiteral("CPP_SERVICES_EXPORT_PATH"), servicesDir());
    setServicesExportRow(QStringLiteral("CPP_SERVICES_NAMESPACE"), QStringLiteral("services"));
    // addEntity inserts through this list without a null check, so the list has to exist once
    // construction ends.
    if (!project()->getListOfAllEntities())
        project()->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    plugin.setCppExportPath(modelViewDir());
}

QString export_setup::folder(const QString &name) const
{
    const QString path = QDir(location()).filePath(name);
    QDir().mkpath(path);
    return path;
}

model::entity_ptr export_setup::addEntity(long id, const QString &key)
{
    auto made = std::make_shared<model::entity>(id);
    // The split is at the last separator: "ns::sub::Name" gives namespace "ns::sub" and name
    // "Name". A key without "::" gives -1, so the whole key is the name and the namespace stays
    // empty.
    const qsizetype last = key.lastIndexOf(QStringLiteral("::"));
    made->setNamespace(last < 0 ? QString() : key.left(last));
    made->setName(last < 0 ? key : key.mid(last + 2));
    made->setListOfProperty(std::make_shared<model::list_of_property>());
    made->setProject(project());
    project()->getListOfAllEntities()->insert(id, made);
    return made;
}

void export_setup::setEntityExportRow(const QString &key, const QString &value)
{
    storeRow(plugin::guid::cpp_export, key, value);
}

void export_setup::setServicesExportRow(const QString &key, const QString &value)
{
    storeRow(plugin::guid::cpp_services_export, key, value);
}

QString dispatchText(const plugin::cpp_model_view_builder &builder, model::project &project, model::entity &entity,
                     const QString &name, const QString &before)
{
    // The template holds nothing but the placeholder, and entry 1 of the parser's two lists is
    // what gets dispatched.
    const tools::cpp_model_view_template_parser parser(QStringLiteral("@@") + name + QStringLiteral("@@"));
    QString text = before;
    tools::cpp_model_view_builder_invoker<model::entity>::invoke(builder, text, project, entity,
                                                                 parser.getListOfText().at(1),
                                                                 parser.getListOfAction().at(1));
    return text;
}

} // namespace model_view_test
