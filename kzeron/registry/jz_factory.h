#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QList>
#include <QString>

#include <typeinfo>

namespace kz {

class any;

// An object factory of one mapped class, registered under the class name for
// as long as it lives.
class KZERON_EXPORT JzFactory
{
public:
    explicit JzFactory(const QString &key);
    virtual ~JzFactory();

    JzFactory(const JzFactory &) = delete;
    JzFactory &operator=(const JzFactory &) = delete;

    // A new object: a raw pointer the caller owns, or its only shared owner.
    virtual any createObject(bool rawPointer) const = 0;
    virtual void *createObjectNudePtr() const = 0;
    virtual const std::type_info &typeInfo() const = 0;
    // Builds and registers the class's descriptor without creating an object.
    virtual void registerClass() const = 0;

    QString getKey() const { return m_key; }

    static JzFactory *getFactory(const QString &key);
    // Registered keys in sorted order.
    static QList<QString> getAllFactoryKeys();

private:
    QString m_key;
};

} // namespace kz
