#pragma once

// The "shop" project of the services export tests, in memory and current,
// in an installation of its own: sales::Order (long key, a string default
// holding quotes and a backslash, an optional int, a description holding
// "*/" and a line feed, triggers, a many-to-one to Customer with its
// inverse), Customer (QString key), VipCustomer (derived from Customer, no
// key of its own), ref::Country (read-only), Auditable (abstract) and
// Draft (left out through "CPP_SERVICES_EXPORT"). The entity, services and
// server folders and the mapping-library folder are siblings in one
// temporary root; the entity export's settings point at the entity folder.

#include "cpp_services_builder.h"
#include "cpp_services_export.h"

#include "context_fixtures.h"
#include "core/model/project/relationship.h"
#include "core/model/support/model_fwd.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace services_test {

class shop_fixture
{
public:
    shop_fixture();
    ~shop_fixture();

    shop_fixture(const shop_fixture &) = delete;
    shop_fixture &operator=(const shop_fixture &) = delete;

    QString root() const { return m_dir.path(); }
    QString entitiesDir() const;
    QString servicesDir() const;
    QString serverDir() const;
    QString kzeronDir() const;
    model::project_ptr project() const;

    // An entity of that id and key ("ns::Name") in the project's list.
    model::entity_ptr addEntity(long id, const QString &key);
    // A property of that id, name and C++ type; a key property becomes the
    // entity's key. Its order level is its id, its version the entity's.
    model::property_ptr addProperty(const model::entity_ptr &owner, long id, const QString &name,
                                    const QString &cppType, bool primaryKey = false);
    // A property carrying a relationship of that kind to the target (a
    // std::shared_ptr, in a std::vector for the to-many kinds); the
    // relationship's id is ten times the property's.
    model::property_ptr addRelation(const model::entity_ptr &owner, long id, const QString &name,
                                    const model::entity_ptr &target, model::relationship::type_relation kind);
    // Stores every entity of the project in its file, in list order, and
    // reads the project back as the current one.
    void saveAndReload();
    // The project's entity of that key.
    model::entity_ptr entity(const QString &key) const;

    plugin::cpp_services_export plugin;
    // A builder over the plug-in, prepared for a run.
    plugin::cpp_services_builder &builder();

private:
    std::unique_ptr<context_test::app_data_dir> m_data;
    QTemporaryDir m_dir;
    std::unique_ptr<plugin::cpp_services_builder> m_builder;
};

// The text that the placeholder of that name appends for the entity after
// `before` (the text written so far), through the dispatch.
QString placeholderText(shop_fixture &shop, model::entity &entity, const QString &name,
                        const QString &before = QString());

// The banner's date and time ("yyyy/MM/dd hh:mm") written as "<date>".
QString maskedDates(QString text);

} // namespace services_test
