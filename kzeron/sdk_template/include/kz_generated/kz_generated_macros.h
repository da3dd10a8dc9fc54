#pragma once

// The macros that generated headers write: shared-library export, the
// friend declaration of the registration, an abstract class, and the
// registration of a class under its full name, its mapped base, its version
// and its file name.

#include "kz_generated/kz_generated_triggers.h"

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"

#include <QtGlobal>

#include <boost/serialization/assume_abstract.hpp>

#include <memory>

#define KZ_DLL_EXPORT_HELPER Q_DECL_EXPORT
#define KZ_DLL_IMPORT_HELPER Q_DECL_IMPORT

// In the class body: the registration reaches the protected members, and the
// mapping layer's operations reach the class's trigger. A generated class
// does not derive from std::enable_shared_from_this, so the persistable
// interface's getThis() finds no owning pointer and answers null.
#define KZ_REGISTER_FRIEND_CLASS(Class)                                                        \
    friend void kz::register_class<kz::KzClass<Class>>(kz::KzClass<Class> &);                  \
    std::weak_ptr<Class> weak_from_this() const { return std::weak_ptr<Class>(); }             \
    KZ_GENERATED_TRIGGER_HOOKS(Class)

// After an abstract class, outside any namespace: archives never make one.
#define KZ_REGISTER_ABSTRACT_CLASS(Class) BOOST_SERIALIZATION_ASSUME_ABSTRACT(Class)

// After the class, outside any namespace: its name, base and version and
// its archive form; its descriptor is the mapping layer's, whose
// declarations the generated registration body calls.
#define KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_EXPORT_DLL(Class, Base, Version, Name)              \
    KZ_DECLARE_MAPPED_CLASS(Class, Base, Version)                                              \
    KZ_DECLARE_MAPPED_ARCHIVE(Class)

#define KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_IMPORT_DLL(Class, Base, Version, Name)              \
    KZ_REGISTER_COMPLEX_CLASS_NAME_HPP_EXPORT_DLL(Class, Base, Version, Name)

// In the class's source: its archive form and its object factory, a global
// named after the class's file name and keyed by its full name.
#define KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_EXPORT_DLL(Class, Name)                             \
    KZ_IMPLEMENT_MAPPED_ARCHIVE(Class)                                                         \
    kz::KzFactory<Class> G_KZ_REGISTER_FACTORY_##Name(QStringLiteral(#Class));

#define KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_IMPORT_DLL(Class, Name)                             \
    KZ_REGISTER_COMPLEX_CLASS_NAME_CPP_EXPORT_DLL(Class, Name)
