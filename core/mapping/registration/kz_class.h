#pragma once

#include "core/mapping/registration/kz_class_declarations.h"
#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/members/kz_data_member_x.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/mapping/support/kz_validator.h"
#include "core/mapping/support/kz_any.h"
#include "core/mapping/support/kz_bool.h"
#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_function.h"
#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/registry/kz_root_classes.h"

#include <QMutex>

#include <boost/serialization/export.hpp>

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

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
class KzClass : public JzClass, public KzSingleton<KzClass<T>>, public KzClassDeclarations<KzClass<T>, T>
{
    friend class KzSingleton<KzClass<T>>;
    using type_declarations = KzClassDeclarations<KzClass<T>, T>;

public:
    using type_base_class = typename trait::get_base_class<T>::type;
    using type_declarations::data;
    using type_declarations::id;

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
    KzValidatorX<T> *getAllValidator() override
    {
        std::shared_ptr<JzValidatorX> &slot = getAllValidatorRef();
        if (!slot) {
            slot = std::shared_ptr<JzValidatorX>(new KzValidatorX<T>());
            JzClass::getAllValidator();
        }
        return static_cast<KzValidatorX<T> *>(slot.get());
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

    // Declarations of T's members, answered by T's member registry unchanged:
    // a Qt property by key, the identifier by key or by pointer to member.
    JzDataMember *data(const QString &key, long version = 0)
    {
        return dataMemberX()->add(key, version);
    }

    JzDataMember *id(const QString &key, long version = 0) { return dataMemberX()->id(key, version); }

    template <typename V, typename U>
    JzDataMember *id(V U::*pId, const QString &key, long version = 0)
    {
        return dataMemberX()->id(pId, key, version);
    }

    // Stores the function object under the key in the member-function table;
    // null when the key is empty or taken, or the function object is empty.
    JzFunction *insertFct(std::shared_ptr<JzFunction> fct, const QString &key)
    {
        return insertInto(getFctMemberX(), std::move(fct), key);
    }

    JzFunction *insertFctStatic(std::shared_ptr<JzFunction> fct, const QString &key)
    {
        return insertInto(getFctStaticX(), std::move(fct), key);
    }

    // Calls the member function stored under the key for T on the object, or,
    // when T has none to call, the one of the nearest mapped base class that
    // has it. A null object reaches no function; no function gives false with
    // code 0. The descriptor holds no lock during the call.
    static KzBool invoke(const QString &key, T *owner, const QString &params, any *ret = nullptr)
    {
        return invokeMember(key, owner, params, ret);
    }

    static KzBool invoke(const QString &key, T *owner, const std::vector<any> &params,
                         any *ret = nullptr)
    {
        return invokeMember(key, owner, params, ret);
    }

    // The same search among the static functions.
    static KzBool invokeStatic(const QString &key, const QString &params, any *ret = nullptr)
    {
        return invokeStaticFct(key, params, ret);
    }

    static KzBool invokeStatic(const QString &key, const std::vector<any> &params,
                               any *ret = nullptr)
    {
        return invokeStaticFct(key, params, ret);
    }

private:
    // Whether the search for a function goes on in the declared base class:
    // nothing stored for QObject or the marker type is ever called.
    static constexpr bool searches_base_class =
        !std::is_same_v<type_base_class, QObject>
        && !std::is_same_v<type_base_class, trait::no_base_class_defined>;

    static JzFunction *insertInto(type_fct_table *table, std::shared_ptr<JzFunction> fct,
                                  const QString &key)
    {
        if (!table || !fct || key.isEmpty() || table->contains(key))
            return nullptr;
        if (!table->insert(key, fct))
            return nullptr;
        fct->setKey(key);
        return fct.get();
    }

    // A share of the function stored under the key, which keeps it alive for
    // the call; empty when there is none.
    static std::shared_ptr<JzFunction> findIn(const type_fct_table *table, const QString &key)
    {
        if (!table || !table->contains(key))
            return nullptr;
        return table->getByKey(key);
    }

    template <class Params>
    static KzBool invokeMember(const QString &key, T *owner, const Params &params, any *ret)
    {
        const std::shared_ptr<JzFunction> fct =
            findIn(KzSingleton<KzClass<T>>::getSingleton()->getFctMemberX(), key);
        if (fct && owner)
            return fct->invoke(static_cast<void *>(owner), params, ret);
        if constexpr (searches_base_class)
            return KzClass<type_base_class>::invoke(key, static_cast<type_base_class *>(owner),
                                                    params, ret);
        else
            return KzBool();
    }

    template <class Params>
    static KzBool invokeStaticFct(const QString &key, const Params &params, any *ret)
    {
        const std::shared_ptr<JzFunction> fct =
            findIn(KzSingleton<KzClass<T>>::getSingleton()->getFctStaticX(), key);
        if (fct)
            return fct->invokeStatic(params, ret);
        if constexpr (searches_base_class)
            return KzClass<type_base_class>::invokeStatic(key, params, ret);
        else
            return KzBool();
    }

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

// Declares a mapped class: its name, which is also its archive export key, its
// mapped base class (another mapped class, QObject or
// kz::trait::no_base_class_defined) and its class version. The class then
// defines `kz::register_class(kz::KzClass<Class> &)`.
#define KZ_DECLARE_MAPPED_CLASS(Class, Base, Version)                                          \
    KZ_REGISTER_CLASS_NAME(Class)                                                              \
    BOOST_CLASS_EXPORT_KEY2(Class, #Class)                                                     \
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
