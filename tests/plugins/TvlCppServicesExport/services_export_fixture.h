#pragma once

// Shared pieces of the services export tests: a project "shop" on disk in
// a temporary root that also holds the entity project's folder "entities"
// (stored as the C++ entity export's directory), the services folder
// "services", the sample server's folder "server" and a mapping-library
// folder "kz" set in the global settings; the plug-in exports there with
// small custom templates.

#include "cpp_services_export.h"

#include "plugin_project_fixture.h"

#include <QString>
#include <QStringList>

namespace services_test {

// The custom templates of the setup: a banner, plain text, a read-only
// section, a custom placeholder and a run of four line feeds; no
// placeholder that writes a text of its own.
QString headerTemplate();
QString sourceTemplate();

class export_setup : public tvltest::project_on_disk
{
public:
    export_setup();

    QString root() const { return location(); }
    QString servicesDir() const { return folder(QStringLiteral("services")); }
    QString entitiesDir() const { return folder(QStringLiteral("entities")); }
    QString serverDir() const { return folder(QStringLiteral("server")); }
    QString kzeronDir() const { return folder(QStringLiteral("kz")); }

    // An entity of that id and key ("ns::sub::Name") appended to the
    // project's list in memory.
    model::entity_ptr addEntity(long id, const QString &key);
    // Stores one setting row of the C++ entity export.
    void setEntityExportRow(const QString &key, const QString &value);

    plugin::cpp_services_export plugin;

private:
    // A folder of the root, made on first use.
    QString folder(const QString &name) const;
};

// The sixteen project files, the plug-in interface header and the two
// custom files that every run writes, relative to the services folder.
QStringList projectFiles(const QString &projectName = QStringLiteral("shop"));
// The files written for an entity of that flat key: the services and
// asynchronous pairs, with or without the custom pair.
QStringList entityFiles(const QString &flatKey, bool custom);

} // namespace services_test
