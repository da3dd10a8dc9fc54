#pragma once

// Reading the elements of archive text. A checked XML archive reads with
// boost's end-tag check off (boost compares an end tag longer than the
// expected name past that name's end), so `loadElement` compares each end
// tag itself; as every start tag matches its end tag (archiveTextFault),
// that checks both. It also reads in its own way the elements that boost
// would read by its own names, a pair's "first" and "second" and a shared
// pointer's "px", and tells the archive which classes boost enters in its
// class table, so that the archive can bound the class ids of pointers.
// Other archives read as boost does.

#include "kzeron/archives/kz_checked_xml_iarchive.h"

#include <boost/archive/xml_iarchive.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/singleton.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/type_info_implementation.hpp>
#include <boost/serialization/version.hpp>

#include <memory>
#include <type_traits>
#include <utility>

namespace kz::serialization::elements {

// The parts of a std::pair, read with std::pair's class information.
template <class First, class Second>
struct PairElement
{
    First &first;
    Second &second;
};

// A std::shared_ptr, read with std::shared_ptr's class information.
template <class T>
struct SharedPointerElement
{
    std::shared_ptr<T> &pointer;
};

} // namespace kz::serialization::elements

namespace boost::serialization {

// std::shared_ptr's class information, which boost gives it in shared_ptr.hpp.
template <class T>
struct version<kz::serialization::elements::SharedPointerElement<T>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<1> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};

template <class T>
struct tracking_level<kz::serialization::elements::SharedPointerElement<T>>
{
    typedef mpl::integral_c_tag tag;
    typedef mpl::int_<track_never> type;
    BOOST_STATIC_CONSTANT(int, value = type::value);
};

} // namespace boost::serialization

namespace kz::serialization {

template <class Archive, class T>
void loadElement(Archive &ar, const char *name, T &value);

namespace elements {

template <class T>
T &checkedForm(T &value)
{
    return value;
}

template <class First, class Second>
PairElement<First, Second> checkedForm(std::pair<First, Second> &value)
{
    return {value.first, value.second};
}

template <class T>
SharedPointerElement<T> checkedForm(std::shared_ptr<T> &value)
{
    return {value};
}

template <class T>
const boost::serialization::extended_type_info &typeInfoOf()
{
    return boost::serialization::singleton<
        typename boost::serialization::type_info_implementation<T>::type>::get_const_instance();
}

// Whether boost enters T in its class table when it reads a T by value (the
// choice its loader makes by T's implementation level and tracking).
template <class T>
constexpr bool entersClassTable()
{
    using namespace boost::serialization;
    if constexpr (std::is_pointer_v<T> || std::is_enum_v<T> || std::is_array_v<T>)
        return false;
    else if constexpr (implementation_level<T>::value == primitive_type)
        return false;
    else if constexpr (implementation_level<T>::value >= object_class_info)
        return true;
    else
        return tracking_level<T>::value != track_never;
}

template <class T>
void loadChecked(KzCheckedXmlIArchive &archive, const char *name, T &&value)
{
    using Value = std::remove_reference_t<T>;
    if constexpr (entersClassTable<Value>())
        archive.noteClassEntered(typeInfoOf<Value>());
    static_cast<boost::archive::xml_iarchive &>(archive) >> boost::serialization::make_nvp(name, value);
    archive.checkEndTag(name);
}

template <class Archive, class First, class Second>
void serialize(Archive &ar, PairElement<First, Second> &pair, const unsigned int)
{
    loadElement(ar, "first", pair.first);
    loadElement(ar, "second", pair.second);
}

// As boost reads a shared pointer: the object through the pointer "px", then
// an owner shared with every other pointer to it.
template <class Archive, class T>
void serialize(Archive &ar, SharedPointerElement<T> &element, const unsigned int)
{
    auto &archive = dynamic_cast<KzCheckedXmlIArchive &>(ar);
    constexpr bool isAbstract = boost::serialization::is_abstract<const T>::value;
    archive.expectPointer(isAbstract ? nullptr : &typeInfoOf<T>(),
                          isAbstract || std::is_polymorphic_v<T>);
    T *object = nullptr;
    ar >> boost::serialization::make_nvp("px", object);
    archive.checkEndTag("px");
    ar.template get_helper<boost::serialization::shared_ptr_helper<std::shared_ptr>>(
          boost::serialization::shared_ptr_helper_id)
        .reset(element.pointer, object);
}

} // namespace elements

// Reads `value` from the element `name`.
template <class Archive, class T>
void loadElement(Archive &ar, const char *name, T &value)
{
    if constexpr (std::is_same_v<Archive, boost::archive::xml_iarchive>) {
        if (auto *checked = dynamic_cast<KzCheckedXmlIArchive *>(&ar)) {
            elements::loadChecked(*checked, name, elements::checkedForm(value));
            return;
        }
    }
    ar >> boost::serialization::make_nvp(name, value);
}

} // namespace kz::serialization
