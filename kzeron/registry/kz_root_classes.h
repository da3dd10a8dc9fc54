#pragma once

// The descriptors and member registries at the top of every chain of mapped
// base classes: one for QObject, one for classes that declare no mapped base.
// They declare no member and carry the inheritance strategy that every mapped
// class copies from its base.

#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QObject>

#include <typeinfo>

namespace kz {

template <class T>
class KzClass;
template <class T>
class KzDataMemberX;

namespace detail {

template <class Root>
class KzRootDataMemberX : public JzDataMemberX, public KzSingleton<KzDataMemberX<Root>>
{
protected:
    KzRootDataMemberX()
        : KzSingleton<KzDataMemberX<Root>>(
              QStringLiteral("kz::KzDataMemberX_")
              + QString::fromUtf8(trait::get_class_name<Root>::get_xml_tag()))
    {
    }
};

template <class Root>
class KzRootClass : public JzClass, public KzSingleton<KzClass<Root>>
{
public:
    bool isAbstract() const override { return false; }
    bool implementJzPersistable() const override { return false; }
    JzClass *getBaseClass() const override { return nullptr; }
    const std::type_info &typeInfo() const override { return typeid(Root); }

protected:
    KzRootClass()
        : KzSingleton<KzClass<Root>>(QStringLiteral("kz::KzClass_")
                                     + QString::fromUtf8(trait::get_class_name<Root>::get_xml_tag()))
    {
        JzDataMemberX *registry = KzSingleton<KzDataMemberX<Root>>::getSingleton();
        setDataMemberX(registry);
        registry->setClass(this);
        setKey(QString::fromUtf8(trait::get_class_name<Root>::get()));
        setName(QString::fromUtf8(trait::get_class_name<Root>::get_xml_tag()));
        setDaoStrategy(dao::strategy::concrete_table_inheritance);
        setRegistered(true);
    }
};

} // namespace detail

#define KZ_DECLARE_ROOT_CLASS(Root)                                                            \
    template <>                                                                                \
    class KZERON_EXPORT KzDataMemberX<Root> : public detail::KzRootDataMemberX<Root>           \
    {                                                                                          \
        friend class KzSingleton<KzDataMemberX<Root>>;                                         \
        KzDataMemberX() = default;                                                             \
    };                                                                                         \
    template <>                                                                                \
    class KZERON_EXPORT KzClass<Root> : public detail::KzRootClass<Root>                       \
    {                                                                                          \
        friend class KzSingleton<KzClass<Root>>;                                               \
        KzClass() = default;                                                                   \
    };

KZ_DECLARE_ROOT_CLASS(QObject)
KZ_DECLARE_ROOT_CLASS(trait::no_base_class_defined)

#undef KZ_DECLARE_ROOT_CLASS

} // namespace kz
