/*
 * Implements the parts of a class descriptor that reach beyond its own fields: its entry in the
 * class registry, the walk up the base-class chain, and the setters that report a layout change.
 * Publishing goes by the key, so set the key before updateClassX; destruction withdraws the
 * descriptor again.
 */
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member_x.h"

#include "kzeron/registry/jz_function.h"
#include "kzeron/registry/jz_validator_x.h"
#include "kzeron/registry/kz_class_x.h"

namespace kz {

JzClass::JzClass() = default;

JzClass::~JzClass()
{
    KzClassX::unregisterClass(this);
}

JzValidatorX *JzClass::getAllValidator()
{
    // Linked anew on each call, so the slot may be filled late; an empty slot answers null.
    if (m_allValidator)
        m_allValidator->setClass(this);
    return m_allValidator.get();
}

void JzClass::updateClassX()
{
    KzClassX::registerClass(this);
}

bool JzClass::isKindOf(const QString &className) const
{
    for (const JzClass *descriptor = this; descriptor; descriptor = descriptor->getBaseClass()) {
        if (descriptor->getKey() == className)
            return true;
    }
    return false;
}

void JzClass::setDaoStrategy(dao::strategy::inheritance strategy)
{
    m_daoStrategy = strategy;
    JzDataMemberX::noteLayoutChange();
}

void JzClass::setDataMemberX(JzDataMemberX *registry)
{
    m_pDataMemberX = registry;
    JzDataMemberX::noteLayoutChange();
}

JzDataMember *JzClass::getId(bool withBaseClasses) const
{
    // Without base classes the step yields null, which ends the loop after this class.
    for (const JzClass *descriptor = this; descriptor;
         descriptor = withBaseClasses ? descriptor->getBaseClass() : nullptr) {
        if (descriptor->getDataMemberX() && descriptor->getDataMemberX()->getId())
            return descriptor->getDataMemberX()->getId();
    }
    return nullptr;
}

} // namespace kz
