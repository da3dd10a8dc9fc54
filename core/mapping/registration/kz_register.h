#pragma once

// What the .cpp of a mapped class writes once, at namespace scope outside any
// namespace, to make the class known while its library loads: the archive
// export of the class (its pointer serializers for the XML and binary archives,
// under the export key that KZ_DECLARE_MAPPED_CLASS declares) and its object
// factory, a global named G_KZ_REGISTER_FACTORY_<namespace>_<class> and keyed
// by the qualified class name, the descriptor's key. Nothing here builds a
// descriptor: that happens on first use.

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/export.hpp>

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_factory.h"

#include <QString>

#define KZ_DEFINE_MAPPED_CLASS_FACTORY(Namespace, Class)                                       \
    kz::KzFactory<Namespace::Class> G_KZ_REGISTER_FACTORY_##Namespace##_##Class(               \
        QStringLiteral(#Namespace "::" #Class));

// For a class that brings its own serialize function.
#define KZ_REGISTER_MAPPED_CLASS_FACTORY(Namespace, Class)                                     \
    BOOST_CLASS_EXPORT_IMPLEMENT(Namespace::Class)                                             \
    KZ_DEFINE_MAPPED_CLASS_FACTORY(Namespace, Class)

// For a class whose archive form is the mapped one (KZ_DECLARE_MAPPED_ARCHIVE
// in its header).
#define KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(Namespace, Class)                                \
    KZ_IMPLEMENT_MAPPED_ARCHIVE(Namespace::Class)                                              \
    KZ_DEFINE_MAPPED_CLASS_FACTORY(Namespace, Class)
