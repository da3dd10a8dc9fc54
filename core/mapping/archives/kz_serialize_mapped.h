#pragma once

// Archive layout of every mapped class, driven by its registration: the base
// part first (an element named by the base descriptor's registered name, in
// XML), then the class's own archived members in registration order, each
// written by its accessor. Reading skips the members newer than the class
// version stored in the archive. docs/formats.md describes the layout.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_checked_xml_iarchive.h"
#include "kzeron/archives/kz_qt_serialization.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/version.hpp>

#include <QByteArray>

#include <type_traits>

namespace kz::serialization::detail {

// The registered name of T's descriptor as 8-bit text, kept for the life of
// the process: the element name of T's part inside a derived class.
template <class T>
const char *registeredElementName()
{
    static const QByteArray name = KzSingleton<KzClass<T>>::getSingleton()->getName().toUtf8();
    return name.constData();
}

template <class T>
const JzDataMemberX::type_list_data_member &memberList()
{
    const JzDataMemberX *registry = KzSingleton<KzClass<T>>::getSingleton()->getDataMemberX();
    return registry->getListDataMemberRef();
}

template <class Archive, class T>
void save(Archive &ar, const T &object, const unsigned int)
{
    using Base = typename trait::get_base_class<T>::type;
    if constexpr (!std::is_same_v<Base, trait::no_base_class_defined>)
        ar << boost::serialization::make_nvp(registeredElementName<Base>(),
                                             boost::serialization::base_object<Base>(object));
    const JzDataMemberX::type_list_data_member &members = memberList<T>();
    const auto end = members.end();
    for (auto it = members.begin(); it != end; ++it)
        if (it->second->getSerialize())
            it->second->toArchive(&object, ar);
}

template <class Archive, class T>
void load(Archive &ar, T &object, const unsigned int version)
{
    using Base = typename trait::get_base_class<T>::type;
    if constexpr (!std::is_same_v<Base, trait::no_base_class_defined>)
        loadElement(ar, registeredElementName<Base>(), boost::serialization::base_object<Base>(object));
    const JzDataMemberX::type_list_data_member &members = memberList<T>();
    const auto end = members.end();
    for (auto it = members.begin(); it != end; ++it) {
        JzDataMember *member = it->second;
        if (member->getSerialize() && member->getVersion() <= static_cast<qint64>(version))
            member->fromArchive(&object, ar);
    }
}

template <class Archive, class T>
void serialize(Archive &ar, T &object, const unsigned int version)
{
    if constexpr (Archive::is_saving::value)
        save(ar, static_cast<const T &>(object), version);
    else
        load(ar, object, version);
}

} // namespace kz::serialization::detail

// Declares the archive form of a mapped class (after KZ_DECLARE_MAPPED_CLASS):
// its class version in the archive library, its serialize function and how
// an object read through a pointer is built.
#define KZ_DECLARE_MAPPED_ARCHIVE(Class)                                                       \
    BOOST_CLASS_VERSION(Class, kz::trait::get_class_version<Class>::value)                      \
    namespace boost::serialization {                                                           \
    template <class Archive>                                                                   \
    void serialize(Archive &ar, Class &object, const unsigned int version);                     \
    template <class Archive>                                                                   \
    void load_construct_data(Archive &ar, Class *object, const unsigned int)                   \
    {                                                                                          \
        kz::serialization::detail::constructForPointer(ar, object);                            \
    }                                                                                          \
    }

// Defines the archive form declared above for the four archive kinds and
// registers the class under its export key; in one source file per class.
#define KZ_IMPLEMENT_MAPPED_ARCHIVE(Class)                                                     \
    namespace boost::serialization {                                                           \
    template <class Archive>                                                                   \
    void serialize(Archive &ar, Class &object, const unsigned int version)                      \
    {                                                                                          \
        kz::serialization::detail::serialize(ar, object, version);                            \
    }                                                                                          \
    template void serialize(archive::xml_oarchive &, Class &, const unsigned int);             \
    template void serialize(archive::xml_iarchive &, Class &, const unsigned int);             \
    template void serialize(archive::binary_oarchive &, Class &, const unsigned int);          \
    template void serialize(archive::binary_iarchive &, Class &, const unsigned int);          \
    }                                                                                          \
    BOOST_CLASS_EXPORT_IMPLEMENT(Class)
