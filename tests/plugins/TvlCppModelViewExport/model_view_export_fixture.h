#pragma once

// Shared pieces of the model/view export tests: a project "shop" on disk in
// a temporary root that also holds the entity project's folder "entities"
// and the services folder "services" (stored as those exports' directories),
// the model/view folder "model_view" and a mapping-library folder "kz" set
// in the global settings; the plug-in exports there.

#include "cpp_model_view_export.h"
#include "cpp_model_view_builder.h"

#include "plugin_project_fixture.h"

#include <QString>

namespace model_view_test {

class export_setup : public tvltest::project_on_disk
{
public:
    export_setup();

    QString root() const { return location(); }
    QString modelViewDir() const { return folder(QStringLiteral("model_view")); }
    QString entitiesDir() const { return folder(QStringLiteral("entities")); }
    QString servicesDir() const { return folder(QStringLiteral("services")); }
    QString kzeronDir() const { return folder(QStringLiteral("kz")); }

    // An entity of that id and key ("ns::sub::Name") appended to the
    // project's list in memory.
    model::entity_ptr addEntity(long id, const QString &key);
    // Stores one setting row of the C++ entity export, or of the services
    // export; a null value removes the row.
    void setEntityExportRow(const QString &key, const QString &value);
    void setServicesExportRow(const QString &key, const QString &value);

    plugin::cpp_model_view_export plugin;

private:
    // A folder of the root, made on first use.
    QString folder(const QString &name) const;
};

// The text that the dispatch appends for one placeholder name, after
// `before`.
QString dispatchText(const plugin::cpp_model_view_builder &builder, model::project &project, model::entity &entity,
                     const QString &name, const QString &before = QString());

} // namespace model_view_test
