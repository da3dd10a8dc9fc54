/*
 * Supplies registration functions for four test classes that each append the class's name to one
 * shared log, so that tests can read which registrations ran, in what order and how often.
 */
#include "core/mapping/descriptor_fixtures.h"

namespace descriptor_test {

QStringList &registrationLog()
{
    static QStringList log;
    return log;
}

} // namespace descriptor_test

using namespace descriptor_test;

// Sets nothing on the descriptor, which is why the parameter has no name; the log entry is the
// sole effect.
template <>
void kz::register_class(kz::KzClass<base_object> &)
{
    registrationLog().append(QStringLiteral("base_object"));
}

template <>
void kz::register_class(kz::KzClass<derived_object> &descriptor)
{
    registrationLog().append(QStringLiteral("derived_object"));
    descriptor.setName(QStringLiteral("t_derived_object"));
}

template <>
void kz::register_class(kz::KzClass<leaf_object> &descriptor)
{
    registrationLog().append(QStringLiteral("leaf_object"));
    descriptor.setName(QStringLiteral("t_leaf_object"));
}

template <>
void kz::register_class(kz::KzClass<standalone> &descriptor)
{
    registrationLog().append(QStringLiteral("standalone"));
    descriptor.setName(QStringLiteral("t_standalone"));
    descriptor.setPropertyBag(QStringLiteral("KZ_GLOBAL_DATABASE"), QStringLiteral("1"));
}
