#pragma once

// A small hierarchy of mapped classes whose registrations record their order.

#include "core/mapping/registration/kz_class.h"

#include <QObject>
#include <QStringList>

namespace descriptor_test {

// Names of the classes whose registration ran, in order.
QStringList &registrationLog();

class base_object : public QObject, public kz::JzPersistable
{
public:
    virtual void describe() = 0;
};

class derived_object : public base_object
{
public:
    void describe() override {}
};

class leaf_object : public derived_object
{
};

class standalone
{
};

} // namespace descriptor_test

KZ_DECLARE_MAPPED_CLASS(descriptor_test::base_object, QObject, 0)
KZ_DECLARE_MAPPED_CLASS(descriptor_test::derived_object, descriptor_test::base_object, 4)
KZ_DECLARE_MAPPED_CLASS(descriptor_test::leaf_object, descriptor_test::derived_object, 1)
KZ_DECLARE_MAPPED_CLASS(descriptor_test::standalone, kz::trait::no_base_class_defined, 0)
