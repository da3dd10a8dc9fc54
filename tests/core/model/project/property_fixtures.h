#pragma once

// A project file with a current project for the property, property type and
// relationship tests: entities stored with a primary key "id" and a plain
// property "label", relationship properties made in memory, and the stored
// rows described as text.

#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "core/model/support/model_fwd.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace model_test {
class model_database;
} // namespace model_test

namespace property_test {

// The temporary project file of the model fixture, with a current project of
// version 1 (default parameters) that holds the entities stored through it.
class ProjectFile
{
public:
    ProjectFile();
    ~ProjectFile();

    ProjectFile(const ProjectFile &) = delete;
    ProjectFile &operator=(const ProjectFile &) = delete;

    model::project_ptr project() const { return m_project; }

    // Stores an entity of that name with its primary key "id" (long) and a
    // plain property "label" (QString), and adds it to the project.
    model::entity_ptr storeEntity(const QString &name);

    // One line per stored property of the entity, in id order:
    // "<name> order=<n> type=<decoration>/<collection>/<entity target>
    // [relation <short kind> fk=<..> owner=<..> table=<..> inverse=<name>]",
    // where the type and the relationship appear only when they point back
    // to the property.
    QStringList properties(const QString &entityName) const;
    // The number of rows of a table.
    int rows(const QString &table) const;
    // "<property>-><inverse property>" of every stored relationship, by id;
    // "-" for an empty link.
    QStringList relationshipLinks() const;

private:
    QStringList texts(const QString &sql) const;

    std::unique_ptr<model_test::model_database> m_database;
    model::project_ptr m_project;
};

// A new property named `name` of the owner (not stored) that carries a new
// relationship of that kind towards the target, with that decoration and
// collection.
model::property_ptr relationProperty(const model::entity_ptr &owner, const QString &name,
                                     const model::entity_ptr &target,
                                     model::relationship::type_relation kind,
                                     model::property_type::enum_decoration decoration =
                                         model::property_type::decoration_std_shared_ptr,
                                     model::property_type::enum_collection collection =
                                         model::property_type::collection_none);

// A new plain property of the owner (not stored) of that primitive type.
model::property_ptr plainProperty(const model::entity_ptr &owner, const QString &name,
                                  const QString &primitiveType);

} // namespace property_test
