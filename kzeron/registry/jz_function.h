#pragma once

#include "core/mapping/support/kz_bool.h"
#include "kzeron/support/kzeron_export.h"

#include <QString>

#include <vector>

namespace kz {

class any;

// A function stored by name in a class descriptor's function tables, callable
// with its arguments as one text or as a list of values; the result, if any,
// goes to the given holder. A member function receives its object as the
// untyped address of the class whose table holds it.
class KZERON_EXPORT JzFunction
{
public:
    JzFunction() = default;
    virtual ~JzFunction() = default;

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }

    virtual KzBool invokeStatic(const QString &params, any *ret) const = 0;
    virtual KzBool invokeStatic(const std::vector<any> &params, any *ret) const = 0;
    virtual KzBool invoke(void *owner, const QString &params, any *ret) const = 0;
    virtual KzBool invoke(void *owner, const std::vector<any> &params, any *ret) const = 0;

private:
    QString m_key;
};

} // namespace kz
