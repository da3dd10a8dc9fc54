#include "core/model/project/entity.h"

#include "core/mapping/support/kz_validation.h"
#include "core/model/project/property.h"
#include "core/model/support/qualified_name.h"
#include "core/model/validation/qualified_name_once.h"
#include "core/tools/validator_helper.h"

namespace model {

namespace {

// Whether another stored entity, or an enumeration, already carries this
// entity's namespace and name.
bool isKeyTaken(const entity &self)
{
    if (const qualified_name_answers *answers = qualified_name_answers::current())
        return answers->isTaken(self.getNamespace(), self.getName(), self.getId());
    return isQualifiedNameStored(self.getNamespace(), self.getName(), self.getId());
}

QString repeatedNameMessage(const QString &name)
{
    return QStringLiteral("Property name '") + name + QStringLiteral("' must be unique in the list");
}

} // namespace

void entity::kzIsValid(kz::KzInvalidValueX &invalid)
{
    persistable::kzIsValid(invalid);
    if (m_bDisableValidation)
        return;

    // The texts are made for a failure only.
    if (m_name.isEmpty())
        invalid.insert(QStringLiteral("Entity name cannot be empty"));
    else if (!tools::validator_helper::isMatch_ClassName(m_name))
        invalid.insert(QStringLiteral("Entity name '") + m_name + QStringLiteral("' is not valid"));
    if (!m_tableName.isEmpty() && !tools::validator_helper::isMatch_TableName(m_tableName))
        invalid.insert(QStringLiteral("Entity table name '") + m_tableName
                       + QStringLiteral("' is not valid"));
    // Characters and separators alike give the one text.
    const bool namespaceCharacters =
        m_namespace.isEmpty() || tools::validator_helper::isMatch_Namespace(m_namespace);
    if (!namespaceCharacters || !hasValidNamespaceParts(m_namespace))
        invalid.insert(QStringLiteral("Entity namespace '") + m_namespace
                       + QStringLiteral("' is not valid (example : 'my_app::my_namespace')"));

    if (isKeyTaken(*this))
        invalid.insert(QStringLiteral("Entity name '") + getKey()
                       + QStringLiteral("' already exists in the project"));

    // The property list follows the bases: with an invalid base, stop here.
    if (!canInheritFrom(m_parent)) {
        invalid.insert(QStringLiteral("Invalid inheritance base entity"));
        return;
    }

    const list_of_property_ptr properties = getListOfProperty(true, true, false);
    QSet<QString> names;
    for (long i = 0; properties && i < properties->count(); ++i) {
        const property_ptr item = properties->getByPosition(i);
        if (!item || item->getName().isEmpty())
            continue;
        // Column names compare without case in SQL.
        const QString folded = item->getName().toCaseFolded();
        if (names.contains(folded))
            invalid.insert(repeatedNameMessage(item->getName()));
        else
            names.insert(folded);
    }

    if (m_abstract)
        return;

    const property_ptr key = getPropertyId(true);
    if (!key)
        invalid.insert(QStringLiteral("Primary key property is empty"));
    else
        invalid.insert(
            kz::validator::detail::KzValidator_Helper_Generic<model::property>::validate(*key, QString()));

    bool hasOtherProperty = false;
    for (long i = 0; properties && i < properties->count() && !hasOtherProperty; ++i) {
        const property_ptr item = properties->getByPosition(i);
        hasOtherProperty = item && !isKeyProperty(item, key);
    }
    if (!hasOtherProperty)
        invalid.insert(QStringLiteral(
            "An entity must contain at least 1 property (without taking into account the primary "
            "key)"));
    else
        invalid.insert(kz::validator::detail::KzValidator_Helper_Container<list_of_property>::validate(
            *properties, QString()));
}

void entity::validateAddedProperty(const property_ptr &added, kz::KzInvalidValueX &invalid) const
{
    if (m_bDisableValidation || !added)
        return;
    // The whole check walks the same list: a property it does not hold
    // adds nothing, and a name held once before is reported once.
    const list_of_property_ptr properties = getListOfProperty(true, true, false);
    bool listed = false;
    bool repeated = false;
    for (long i = 0; properties && i < properties->count(); ++i) {
        const property_ptr item = properties->getByPosition(i);
        if (item == added)
            listed = true;
        else if (item && !added->getName().isEmpty() && item->getName() == added->getName())
            repeated = true;
    }
    if (!listed)
        return;
    if (repeated)
        invalid.insert(repeatedNameMessage(added->getName()));
    if (m_abstract)
        return;
    invalid.insert(kz::validator::detail::KzValidator_Helper_Generic<model::property>::validate(*added, QString()));
}

} // namespace model
