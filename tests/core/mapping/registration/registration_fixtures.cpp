/*
 * Defines the mapped fixture classes so that their construction and registration leave traces
 * which tests can compare. Constructors raise counters or append to one shared log, and the
 * registration functions append to the same log, so the order between the two kinds of event is
 * visible. The log keeps growing until a test clears it.
 */
#include "core/mapping/registration/registration_fixtures.h"

#include "core/mapping/registration/kz_register.h"

namespace registration_test {

QStringList &eventLog()
{
    // A local static is created on first use, so the log is ready even for code that runs while
    // other static objects are still being set up.
    static QStringList log;
    return log;
}

int shape::constructed = 0;
int circle::constructed = 0;
int note::constructed = 0;

// Raises the counter without a log entry, so building a circle logs the single line "construct
// circle" while both counters go up by one.
shape::shape()
{
    ++constructed;
}

circle::circle()
{
    ++constructed;
    eventLog().append(QStringLiteral("construct circle"));
}

note::note()
{
    ++constructed;
    eventLog().append(QStringLiteral("construct note"));
}

late_record::late_record()
{
    eventLog().append(QStringLiteral("construct late_record"));
}

unused_with_validators::unused_with_validators()
{
    eventLog().append(QStringLiteral("construct unused_with_validators"));
}

unused_without_validators::unused_without_validators()
{
    eventLog().append(QStringLiteral("construct unused_without_validators"));
}

} // namespace registration_test

using namespace registration_test;

// An explicit specialization has to be declared before any use that would instantiate the general
// template, so these stand ahead of the factory macros at the end.
template <>
void kz::register_class(kz::KzClass<shape> &)
{
    eventLog().append(QStringLiteral("register shape"));
}

template <>
void kz::register_class(kz::KzClass<circle> &descriptor)
{
    eventLog().append(QStringLiteral("register circle"));
    descriptor.setName(QStringLiteral("t_circle"));
}

template <>
void kz::register_class(kz::KzClass<note> &descriptor)
{
    eventLog().append(QStringLiteral("register note"));
    descriptor.setName(QStringLiteral("t_note"));
}

template <>
void kz::register_class(kz::KzClass<late_record> &)
{
    eventLog().append(QStringLiteral("register late_record"));
}

template <>
void kz::register_class(kz::KzClass<unused_with_validators> &)
{
    eventLog().append(QStringLiteral("register unused_with_validators"));
}

template <>
void kz::register_class(kz::KzClass<unused_without_validators> &)
{
    eventLog().append(QStringLiteral("register unused_without_validators"));
}

// shape gets a factory although it is abstract; the tests rely on it to see creation refused.
KZ_REGISTER_MAPPED_CLASS_FACTORY(registration_test, shape)
KZ_REGISTER_MAPPED_CLASS_FACTORY(registration_test, circle)
KZ_REGISTER_MAPPED_CLASS_FACTORY(registration_test, note)
