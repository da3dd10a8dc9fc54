#pragma once

// Mapped classes made known at load time by the registration macro: an
// abstract persistable base, a concrete class derived from it, and a class
// that is neither persistable nor a QObject. Also classes that no load-time
// factory names, for tests that need a class nobody has used yet.

#include "core/mapping/registration/kz_class.h"

#include <QObject>
#include <QStringList>

#include <boost/serialization/base_object.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/string.hpp>

#include <memory>
#include <string>

namespace registration_test {

// What happened, in order: "register <class>" from a registration function,
// "construct <class>" from a constructor.
QStringList &eventLog();

class shape : public QObject, public kz::JzPersistable
{
public:
    shape();
    virtual double area() const = 0;

    static int constructed;
    long m_id = 0;

    template <class Archive>
    void serialize(Archive &archive, unsigned int)
    {
        archive &boost::serialization::make_nvp("id", m_id);
    }
};

class circle : public shape, public std::enable_shared_from_this<circle>
{
public:
    circle();
    double area() const override { return 3.0 * m_radius * m_radius; }

    static int constructed;
    double m_radius = 0.0;

    template <class Archive>
    void serialize(Archive &archive, unsigned int)
    {
        archive &BOOST_SERIALIZATION_BASE_OBJECT_NVP(shape);
        archive &boost::serialization::make_nvp("radius", m_radius);
    }
};

class note
{
public:
    note();
    virtual ~note() = default;

    static int constructed;
    std::string m_text;

    template <class Archive>
    void serialize(Archive &archive, unsigned int)
    {
        archive &boost::serialization::make_nvp("text", m_text);
    }
};

// Classes without a load-time factory; tests give them a factory of their own.
class late_record
{
public:
    late_record();
};

class unused_with_validators
{
public:
    unused_with_validators();
};

class unused_without_validators
{
public:
    unused_without_validators();
};

} // namespace registration_test

KZ_DECLARE_MAPPED_CLASS(registration_test::shape, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(registration_test::circle, registration_test::shape, 2)
KZ_DECLARE_MAPPED_CLASS(registration_test::note, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(registration_test::late_record, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(registration_test::unused_with_validators, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(registration_test::unused_without_validators, kz::trait::no_base_class_defined, 0)
