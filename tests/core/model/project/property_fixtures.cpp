/*
 * Sets up a temporary model database with a current project, fills it with entities and reads the
 * stored rows back as text that tests can compare. The fixture makes its project current for as
 * long as it lives, and storing an entity writes to the database and also adds the entity to that
 * project. The free functions build unsaved properties in memory; the relation builder starts from
 * the plain one, and entity storage uses the plain one too. Entities and properties point at each
 * other, so they are registered for termination at the end of the test class.
 */
#include "core/model/project/property_fixtures.h"

#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/model_test_fixture.h"
#include "core/model/model_test_helpers.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "support/end_of_class.h"

#include <QSqlError>

namespace property_test {

namespace {

// Only logs a failed step and lets the caller go on, so a storage error shows up as a warning
// ahead of the failing comparison.
void warnOn(const QSqlError &error, const char *step)
{
    if (error.isValid())
        qWarning("%s: %s", step, qPrintable(error.text()));
}

// Entities are stored before they have a valid property list.
class ValidationOff
{
public:
    ValidationOff() { model::persistable::setDisableValidation(true); }
    ~ValidationOff() { model::persistable::setDisableValidation(false); }
};

} // namespace

ProjectFile::ProjectFile()
    : m_database(std::make_unique<model_test::model_database>()),
      m_project(std::make_shared<model::project>())
{
    m_project->setVersion(1);
    // A new project has no entity list, and storeEntity() inserts into this one without checking
    // for null.
    m_project->setListOfAllEntities(std::make_shared<model::list_of_entity>());
    context::ctx_project::setProject(m_project);
}

ProjectFile::~ProjectFile()
{
    // The project stops being the current one before it is terminated, so nobody can fetch it half
    // released. The database member is declared first and therefore destroyed last.
    context::ctx_project::setProject(model::project_ptr());
    m_project->terminate();
}

// The order of steps matters because entity and primary key refer to each other: the entity is
// inserted first to get an id, then the properties that point to it are saved, and at last the
// entity row is updated with the id of its key.
model::entity_ptr ProjectFile::storeEntity(const QString &name)
{
    const ValidationOff validationOff;
    auto stored = std::make_shared<model::entity>();
    tvltest::terminateAtEndOfClass(stored);
    stored->setName(name);
    warnOn(kz::dao::insert(*stored), "insert entity");
    // Id 0 marks a property that is not stored yet; the true flag makes it a primary key.
    auto key = std::make_shared<model::property>(0, true);
    tvltest::terminateAtEndOfClass(key);
    key->setName(QStringLiteral("id"));
    key->setEntity(stored);
    warnOn(key->kzSave(static_cast<QSqlDatabase *>(nullptr)), "save primary key");
    const model::property_ptr label = plainProperty(stored, QStringLiteral("label"), QStringLiteral("QString"));
    warnOn(label->kzSave(static_cast<QSqlDatabase *>(nullptr)), "save label");
    // The list is keyed by id, so it can be filled only after both saves have assigned the ids.
    auto properties = std::make_shared<model::list_of_property>();
    properties->insert(key->getId(), key);
    properties->insert(label->getId(), label);
    stored->setListOfProperty(properties);
    stored->setPropertyId(key);
    // Writes just this column; the key had no id yet when the entity row was inserted.
    warnOn(kz::dao::update(*stored, nullptr, {QStringLiteral("property_id")}), "update entity");
    m_project->getListOfAllEntities()->insert(stored->getId(), stored);
    return stored;
}

QStringList ProjectFile::properties(const QString &entityName) const
{
    // In SQL, joining text with NULL gives NULL, so the outer COALESCE drops a whole type or
    // relation part when its row is missing. The inner ones keep the part and show an empty text
    // or "-" instead. The joins test the link in both directions, so a type row whose property_id
    // names another property does not appear.
    return texts(QStringLiteral(
                      "SELECT p.name || ' order=' || p.order_level"
                      " || COALESCE(' type=' || t.decoration || '/' || t.collection || '/'"
                      "    || COALESCE(te.name, '-'), '')"
                      " || COALESCE(' relation ' || CASE r.type_relation WHEN 0 THEN '1-1'"
                      "    WHEN 1 THEN '1-n' WHEN 2 THEN 'n-1' WHEN 3 THEN 'n-n' END"
                      "    || ' fk=' || COALESCE(r.foreign_key, '')"
                      "    || ' owner=' || COALESCE(r.foreign_key_owner, '')"
                      "    || ' table=' || COALESCE(r.extra_table, '')"
                      "    || ' inverse=' || COALESCE(ip.name, '-'), '')"
                      " FROM t_property p JOIN t_entity e ON e.id = p.entity_id"
                      " LEFT JOIN t_property_type t ON t.id = p.property_type_id"
                      "   AND t.property_id = p.id"
                      " LEFT JOIN t_entity te ON te.id = t.entity_id"
                      " LEFT JOIN t_relationship r ON r.id = p.relation_id AND r.property_id = p.id"
                      " LEFT JOIN t_property ip ON ip.id = r.inverse_property_id"
                      " WHERE e.name = '%1' ORDER BY p.id")
                      .arg(entityName));
}

int ProjectFile::rows(const QString &table) const
{
    // An empty result reads as 0, because value(0) then gives an empty string.
    return texts(QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toInt();
}

QStringList ProjectFile::relationshipLinks() const
{
    // The left joins keep relationships whose property or inverse is not found, with "-" in that
    // place.
    return texts(QStringLiteral(
        "SELECT COALESCE(p.name, '-') || '->' || COALESCE(ip.name, '-') FROM t_relationship r"
        " LEFT JOIN t_property p ON p.id = r.property_id"
        " LEFT JOIN t_property ip ON ip.id = r.inverse_property_id ORDER BY r.id"));
}

QStringList ProjectFile::texts(const QString &sql) const
{
    return model_test::textsOf(m_database->column(sql));
}

model::property_ptr relationProperty(const model::entity_ptr &owner, const QString &name,
                                     const model::entity_ptr &target,
                                     model::relationship::type_relation kind,
                                     model::property_type::enum_decoration decoration,
                                     model::property_type::enum_collection collection)
{
    // The primitive type stays empty because the type points to an entity instead.
    model::property_ptr carrier = plainProperty(owner, name, QString());
    carrier->getType()->setEntity(target);
    carrier->getType()->setDecoration(decoration);
    carrier->getType()->setCollection(collection);
    auto relation = std::make_shared<model::relationship>();
    relation->setType(kind);
    // Property and relationship are linked both ways by hand; neither setter is relied on to set
    // the other side.
    relation->setProperty(carrier);
    carrier->setRelation(relation);
    return carrier;
}

// Sets the owner on the property only. The owner's own property list is left alone, so a caller
// that needs the property there has to insert it.
model::property_ptr plainProperty(const model::entity_ptr &owner, const QString &name,
                                  const QString &primitiveType)
{
    auto plain = std::make_shared<model::property>(0, false);
    tvltest::terminateAtEndOfClass(plain);
    plain->setName(name);
    plain->setEntity(owner);
    plain->getType()->setPrimitiveType(primitiveType);
    return plain;
}

} // namespace property_test
