#pragma once

#include "core/mapping/kz_class_name.h"
#include "core/mapping/kz_collection.h"
#include "core/mapping/kz_data_member_x.h"
#include "core/mapping/kz_singleton.h"
#include "core/mapping/kz_validator.h"
#include "kzeron/jz_class.h"
#include "kzeron/jz_persistable.h"
#include "kzeron/kz_root_classes.h"

#include <QMutex>

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace kz {

namespace trait {

// The mapped base class that a class declares, and its class version.
template <class T>
struct get_base_class
{
    using type = no_base_class_defined;
};

template <class T>
struct get_class_version
{
    static constexpr long value = 0;
};

} // namespace trait

// The registration function of a mapped class: names its table and declares
// its members. Each class defines it for its own descriptor.
template <class T>
void register_class(T &descriptor);

// The descriptor of mapped class T, built on first use: it builds the
// descriptors of its base chain first, publishes the class and runs T's
// registration exactly once.
template <class T>
class KzClass : public JzClass, public KzSingleton<KzClass<T>>
{
    friend class KzSingleton<KzClass<T>>;

public:
    using type_base_class = typename trait::get_base_class<T>::type;

protected:
    KzClass()
        : KzSingleton<KzClass<T>>(QStringLiteral("kz::KzClass_")
                                  + QString::fromUtf8(trait::get_class_name<T>::get_xml_tag()))
    {
        init();
    }

public:
    ~KzClass() override = default;

    bool isAbstract() const override { return std::is_abstract_v<T>; }
    bool implementJzPersistable() const override { return std::is_base_of_v<JzPersistable, T>; }

    JzClass *getBaseClass() const override
    {
        if constexpr (std::is_same_v<type_base_class, trait::no_base_class_defined>)
            return nullptr;
        else
            return KzSingleton<KzClass<type_base_class>>::getSingleton();
    }

    // The class's validator set, made on first request and kept in the shared slot.
    JzValidatorX *getAllValidator() override
    {
        std::shared_ptr<JzValidatorX> &slot = getAllValidatorRef();
        if (!slot) {
            slot = std::make_shared<KzValidatorX<T>>();
            JzClass::getAllValidator();
        }
        return slot.get();
    }

    const std::type_info &typeInfo() const override { return typeid(T); }

    KzDataMemberX<T> *dataMemberX() const { return static_cast<KzDataMemberX<T> *>(getDataMemberX()); }
    type_fct_table *fctMemberX() const { return getFctMemberX(); }
    type_fct_table *fctStaticX() const { return getFctStaticX(); }

    // The one-time registration step alone.
    void beforeRegisterClass()
    {
        QMutexLocker locker(&m_registrationMutex);
        baseDescriptor();
        const bool alreadyRegistered = isRegistered();
        setRegistered(true);
        if (!alreadyRegistered)
            register_class(*this);
    }

    // Runs the registration function again, unguarded.
    void registerClass() { register_class(*this); }

private:
    static JzClass *baseDescriptor() { return KzSingleton<KzClass<type_base_class>>::getSingleton(); }

    void init()
    {
        setDataMemberX(KzSingleton<KzDataMemberX<T>>::getSingleton());
        getDataMemberX()->setClass(this);
        setFctMemberX(new type_fct_table());
        setFctStaticX(new type_fct_table());
        setVersion(trait::get_class_version<T>::value);
        setKey(QString::fromUtf8(trait::get_class_name<T>::get()));
        setDaoStrategy(baseDescriptor()->getDaoStrategy());
        setName(QString::fromUtf8(trait::get_class_name<T>::get_xml_tag()));
        updateClassX();
        beforeRegisterClass();
    }

    QMutex m_registrationMutex;
};

} // namespace kz

// Declares a mapped class: its name, its mapped base class (another mapped
// class, QObject or kz::trait::no_base_class_defined) and its class version.
// The class then defines `kz::register_class(kz::KzClass<Class> &)`.
#define KZ_DECLARE_MAPPED_CLASS(Class, Base, Version)                                          \
    KZ_REGISTER_CLASS_NAME(Class)                                                              \
    namespace kz::trait {                                                                      \
    template <>                                                                                \
    struct get_base_class<Class>                                                               \
    {                                                                                          \
        using type = Base;                                                                     \
    };                                                                                         \
    template <>                                                                                \
    struct get_class_version<Class>                                                            \
    {                                                                                          \
        static constexpr long value = Version;                                                 \
    };                                                                                         \
    }                                                                                          \
    namespace kz {                                                                             \
    template <>                                                                                \
    void register_class(KzClass<Class> &descriptor);                                           \
    }
