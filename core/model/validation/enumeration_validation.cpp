#include "core/model/project/enumeration.h"

#include "core/model/project/entity.h"
#include "core/model/support/qualified_name.h"
#include "core/tools/validator_helper.h"

#include <QSet>

namespace model {

namespace {

// Another stored enumeration or any stored entity has the qualified name. A
// failed read counts as finding nothing.
bool isKeyTaken(const enumeration &self)
{
    list_of_enumeration enumerations;
    if (fetchByQualifiedName<enumeration>(self.getNamespace(), self.getName(), enumerations,
                                          nullptr)
            .isValid())
        enumerations.clear();
    list_of_entity entities;
    if (fetchByQualifiedName<entity>(self.getNamespace(), self.getName(), entities, nullptr)
            .isValid())
        entities.clear();
    if (enumerations.count() == 0 && entities.count() == 0)
        return false;
    const bool foundItself = enumerations.count() == 1 && self.getId() != 0
                             && enumerations.getByPosition(0)
                             && enumerations.getByPosition(0)->getId() == self.getId();
    return !foundItself;
}

} // namespace

void enumeration::kzIsValid(kz::KzInvalidValueX &invalid)
{
    persistable::kzIsValid(invalid);
    if (m_bDisableValidation)
        return;

    const kz::KzBool name = tools::validator_helper::isValid_ClassName(
        m_name, QStringLiteral("Enumeration name '") + m_name + QStringLiteral("' is not valid"),
        QStringLiteral("Enumeration name cannot be empty"));
    if (!name.getValue())
        invalid.insert(name.getDescription());

    const QString namespaceMessage = QStringLiteral("Enumeration namespace '") + m_namespace
                                     + QStringLiteral("' is not valid (example : 'my_app::my_namespace')");
    const kz::KzBool nameSpace =
        tools::validator_helper::isValid_Namespace(m_namespace, namespaceMessage, QString());
    if (!nameSpace.getValue())
        invalid.insert(nameSpace.getDescription());
    else if (!hasValidNamespaceParts(m_namespace))
        invalid.insert(namespaceMessage);

    if (isKeyTaken(*this))
        invalid.insert(QStringLiteral("Enumeration name '") + getKey()
                       + QStringLiteral("' already exists in the project"));

    if (m_listOfKeyValue.count() == 0)
        invalid.insert(QStringLiteral("An enumeration must have at least one value"));

    QSet<QString> keys;
    QSet<QString> values;
    for (long i = 0; i < m_listOfKeyValue.count(); ++i) {
        const QString key = m_listOfKeyValue.getKeyByPosition(i);
        const QString value = m_listOfKeyValue.getByPosition(i);
        if (keys.contains(key))
            invalid.insert(QStringLiteral("Enum key '") + key
                           + QStringLiteral("' must be unique in the list"));
        else
            keys.insert(key);
        if (values.contains(value))
            invalid.insert(QStringLiteral("Enum value '") + value
                           + QStringLiteral("' must be unique in the list"));
        else
            values.insert(value);
        const QString prefix = QStringLiteral("Enumeration '") + getKey()
                               + QStringLiteral("' : enum key '") + key + QStringLiteral("', enum value ");
        const kz::KzBool number = tools::validator_helper::isValid_LongOrHex(
            value,
            prefix + QStringLiteral("'") + value
                + QStringLiteral("' is not valid (value can be a number base 10 or hexa base 16)"),
            prefix + QStringLiteral("cannot be empty"));
        if (!number.getValue())
            invalid.insert(number.getDescription());
    }
}

} // namespace model
