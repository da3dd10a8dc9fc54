#pragma once

#include "kzeron/registry/kz_invalid_value_x.h"
#include "kzeron/support/kzeron_export.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>

namespace kz {

class JzClass;
class JzDataMember;
class JzValidator;

// The validator set of one class, grouped by name. Validating an object runs
// the set of each mapped base class first (root first), then this class's own
// validators of the group.
class KZERON_EXPORT JzValidatorX
{
public:
    JzValidatorX();
    virtual ~JzValidatorX();

    JzValidatorX(const JzValidatorX &) = delete;
    JzValidatorX &operator=(const JzValidatorX &) = delete;

    JzClass *getClass() const { return m_pClass; }
    void setClass(JzClass *descriptor) { m_pClass = descriptor; }

    void insertIntoGroup(const QString &group, const std::shared_ptr<JzValidator> &validator);
    // The class's member with that key (inherited members included), or null.
    JzDataMember *getDataMember(const QString &key) const;
    long count(const QString &group) const;

    [[nodiscard]] KzInvalidValueX validate(void *owner, const QString &group) const;

private:
    JzClass *m_pClass = nullptr;
    QHash<QString, QList<std::shared_ptr<JzValidator>>> m_groups;
};

} // namespace kz
