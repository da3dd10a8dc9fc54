#include "kzeron/registry/jz_factory.h"

#include "kzeron/registry/keyed_registry.h"

namespace kz {
namespace {

detail::KeyedRegistry<JzFactory> &factories()
{
    static detail::KeyedRegistry<JzFactory> registry;
    return registry;
}

} // namespace

JzFactory::JzFactory(const QString &key) : m_key(key)
{
    factories().insert(key, this);
}

JzFactory::~JzFactory()
{
    factories().remove(this);
}

JzFactory *JzFactory::getFactory(const QString &key)
{
    return factories().value(key);
}

QList<QString> JzFactory::getAllFactoryKeys()
{
    return factories().sortedKeys();
}

} // namespace kz
