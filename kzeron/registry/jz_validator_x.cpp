#include "kzeron/registry/jz_validator_x.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_validator.h"

namespace kz {

JzValidatorX::JzValidatorX() = default;

JzValidatorX::~JzValidatorX() = default;

void JzValidatorX::insertIntoGroup(const QString &group,
                                   const std::shared_ptr<JzValidator> &validator)
{
    if (!validator)
        return;
    validator->setGroup(group);
    m_groups[group].append(validator);
}

JzDataMember *JzValidatorX::getDataMember(const QString &key) const
{
    if (key.isEmpty() || !m_pClass || !m_pClass->getDataMemberX())
        return nullptr;
    return m_pClass->getDataMemberX()->get_WithDaoStrategy(key);
}

long JzValidatorX::count(const QString &group) const
{
    return m_groups.value(group).count();
}

KzInvalidValueX JzValidatorX::validate(void *owner, const QString &group) const
{
    KzInvalidValueX failures;
    JzClass *base = m_pClass ? m_pClass->getBaseClass() : nullptr;
    if (JzValidatorX *baseSet = base ? base->getAllValidator() : nullptr)
        failures.insert(baseSet->validate(owner, group));
    // A shared copy, walked as const: a non-const walk would detach it and
    // copy the whole list for every object validated.
    const QList<std::shared_ptr<JzValidator>> validators = m_groups.value(group);
    for (const std::shared_ptr<JzValidator> &validator : validators)
        validator->validate(owner, failures);
    return failures;
}

} // namespace kz
