#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QString>

namespace kz {

class JzDataMember;
class KzInvalidValueX;

// One validator registered on a class, in a group, possibly attached to a member.
class KZERON_EXPORT JzValidator
{
public:
    // Kinds of validator in their stored numbering; the system registers only
    // validators that check a whole object.
    enum validator_type { custom_object_validator = 13 };

    JzValidator() = default;
    virtual ~JzValidator();

    virtual void validate(void *owner, KzInvalidValueX &failures) const = 0;

    validator_type getType() const { return m_type; }
    void setType(validator_type type) { m_type = type; }
    QString getGroup() const { return m_group; }
    void setGroup(const QString &group) { m_group = group; }
    JzDataMember *getDataMember() const { return m_pDataMember; }
    void setDataMember(JzDataMember *member) { m_pDataMember = member; }

private:
    validator_type m_type = custom_object_validator;
    QString m_group;
    JzDataMember *m_pDataMember = nullptr;
};

} // namespace kz
