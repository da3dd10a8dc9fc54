#include "kzeron/registry/jz_singleton.h"

#include "kzeron/registry/jz_factory.h"
#include "kzeron/registry/kz_class_x.h"

#include <mutex>

namespace kz {

JzSingleton::JzSingleton(const QString &key) : m_key(key) {}

JzSingleton::~JzSingleton() = default;

void JzSingleton::initKzSingletonX()
{
    static std::once_flag once;
    std::call_once(once, [] {
        KzClassX::getAllClasses();
        JzFactory::getAllFactoryKeys();
    });
}

} // namespace kz
