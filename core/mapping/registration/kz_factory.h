#pragma once

#include "core/mapping/support/kz_any.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/registry/jz_factory.h"
#include "kzeron/persistable/jz_persistable.h"

#include <QString>
#include <QtDebug>

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace kz {

// The object factory of mapped class T, registered in the core under T's
// class name: the core creates objects of T through it when it knows the class
// only by name. Every creation first makes sure T's descriptor exists, so each
// object belongs to a registered class. An abstract class creates nothing.
template <class T>
class KzFactory : public JzFactory
{
public:
    explicit KzFactory(const QString &key) : JzFactory(key) {}
    ~KzFactory() override = default;

    // Raw: the holder keeps a T* that the caller owns. Otherwise it keeps a
    // std::shared_ptr<T>, made in one allocation, the object's only owner.
    any createObject(bool rawPointer) const override
    {
        registerClass();
        if constexpr (std::is_abstract_v<T>) {
            reportAbstractClass();
            return any();
        } else {
            if (!rawPointer)
                return any(std::make_shared<T>());
            // Owned here until the holder has it, so a failing holder leaks nothing.
            std::unique_ptr<T> object(new T());
            any result(object.get());
            object.release();
            return result;
        }
    }

    // A new object owned by the caller: the address of its persistable part
    // for a persistable class, of the object itself otherwise.
    void *createObjectNudePtr() const override
    {
        registerClass();
        if constexpr (std::is_abstract_v<T>) {
            reportAbstractClass();
            return nullptr;
        } else {
            T *object = new T();
            if constexpr (std::is_base_of_v<JzPersistable, T>)
                return static_cast<JzPersistable *>(object);
            else
                return object;
        }
    }

    const std::type_info &typeInfo() const override { return typeid(T); }

    // Builds T's descriptor, which registers T, without creating an object.
    void registerClass() const override { KzSingleton<KzClass<T>>::getSingleton(); }

private:
    static void reportAbstractClass()
    {
        qDebug("[Kzeron] kz::KzFactory<T> ---> cannot instantiate abstract class '%s'",
               trait::get_class_name<T>::get());
    }
};

} // namespace kz
