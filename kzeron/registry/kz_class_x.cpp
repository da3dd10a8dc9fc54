#include "kzeron/registry/kz_class_x.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/registry/jz_factory.h"
#include "kzeron/registry/keyed_registry.h"

namespace kz {
namespace {

detail::KeyedRegistry<JzClass> &classes()
{
    static detail::KeyedRegistry<JzClass> registry;
    return registry;
}

} // namespace

void KzClassX::registerAllClasses(bool initAllRelations, bool initValidator)
{
    for (const QString &key : JzFactory::getAllFactoryKeys()) {
        if (const JzFactory *factory = JzFactory::getFactory(key))
            factory->registerClass();
    }
    if (!initValidator)
        return;
    for (JzClass *descriptor : getAllClasses())
        descriptor->getAllValidator();
}

void KzClassX::registerClass(JzClass *descriptor)
{
    if (descriptor)
        classes().insert(descriptor->getKey(), descriptor);
}

void KzClassX::unregisterClass(JzClass *descriptor)
{
    classes().remove(descriptor);
}

JzClass *KzClassX::getClass(const QString &key)
{
    return classes().value(key);
}

JzDataMember *KzClassX::getDataMember(const QString &classKey, const QString &memberKey)
{
    JzClass *descriptor = getClass(classKey);
    JzDataMemberX *registry = descriptor ? descriptor->getDataMemberX() : nullptr;
    return registry ? registry->get_WithDaoStrategy(memberKey) : nullptr;
}

QList<JzClass *> KzClassX::getAllClasses()
{
    QList<JzClass *> all;
    for (const QString &key : classes().sortedKeys()) {
        if (JzClass *descriptor = classes().value(key))
            all.append(descriptor);
    }
    return all;
}

} // namespace kz
