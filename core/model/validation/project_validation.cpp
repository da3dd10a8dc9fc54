#include "core/model/project/project.h"

#include "core/mapping/support/kz_validation.h"
#include "core/model/project/entity.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/tools/validator_helper.h"

#include <QDir>
#include <QFileInfo>

namespace model {

namespace {

// Whether the list holds a stored property of that name.
bool holdsStoredProperty(const list_of_property &properties, const QString &name)
{
    for (long i = 0; i < properties.count(); ++i) {
        const property_ptr candidate = properties.getByPosition(i);
        if (candidate && candidate->getId() != 0 && candidate->getName() == name)
            return true;
    }
    return false;
}

} // namespace

void project::kzIsValid(kz::KzInvalidValueX &invalid)
{
    persistable::kzIsValid(invalid);
    if (m_bDisableValidation)
        return;

    if (m_params)
        invalid.insert(
            kz::validator::detail::KzValidator_Helper_Generic<project_params>::validate(*m_params,
                                                                                        QString()));

    const QString location = QDir::toNativeSeparators(m_location);
    if (m_location.isEmpty())
        invalid.insert(QStringLiteral("Project location cannot be empty"));
    else if (!QDir().exists(m_location))
        invalid.insert(QStringLiteral("Project location '") + location
                       + QStringLiteral("' doesn't exist"));
    else if (!QFileInfo(QDir().absoluteFilePath(m_location)).isWritable())
        invalid.insert(QStringLiteral("Project location '") + location
                       + QStringLiteral("' is not writable"));

    const kz::KzBool name = tools::validator_helper::isValid_Name(
        m_name, QStringLiteral("Project name '") + m_name + QStringLiteral("' is not valid"),
        QStringLiteral("Project name cannot be empty"));
    if (!name.getValue())
        invalid.insert(name.getDescription());
}

kz::KzInvalidValueX project::checkSchema() const
{
    kz::KzInvalidValueX problems;
    if (!m_listOfAllEntities)
        return problems;
    for (long i = 0; i < m_listOfAllEntities->count(); ++i) {
        const entity_ptr owner = m_listOfAllEntities->getByPosition(i);
        if (!owner || owner->getId() == 0)
            continue;
        const auto relations = owner->getListOfRelation();
        for (long j = 0; relations && j < relations->count(); ++j) {
            const relationship_ptr relation = relations->getByPosition(j);
            if (!relation)
                continue;
            const property_ptr carrier = relation->getProperty();
            const entity_ptr target = relation->getEntityTarget();
            if (!carrier || !target || relation->getType() != relationship::one_to_many)
                continue;
            // The target's table carries its bases' plain and many-to-one
            // columns: an inherited many-to-one is a foreign key too.
            const QString foreignKey = relation->getForeignKey();
            const list_of_property_ptr candidates = target->getListOfTableProperty();
            if (!candidates || holdsStoredProperty(*candidates, foreignKey))
                continue;
            problems.insert(QStringLiteral("Relationship 1-n '") + owner->getName()
                            + QStringLiteral("::") + carrier->getName() + QStringLiteral("' to '")
                            + target->getName() + QStringLiteral("' : foreign key '") + foreignKey
                            + QStringLiteral("' not found in entity target"));
        }
    }
    return problems;
}

} // namespace model
