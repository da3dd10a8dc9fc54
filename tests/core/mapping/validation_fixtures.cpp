/*
 * Implements the name and quantity checks and registers the descriptors of four mapped classes.
 * The validator registered for record calls the virtual kzIsValid, so an item passed to it gets
 * its quantity check by dynamic dispatch, and item registers no validator of its own. The class
 * grouped fills two named groups with checks that fail whenever they run, so a test can tell from
 * the messages which ones ran.
 */
#include "core/mapping/validation_fixtures.h"

namespace validation_test {

void record::kzIsValid(kz::KzInvalidValueX &failures) const
{
    if (name.isEmpty())
        failures.insert(QStringLiteral("name is empty"), QStringLiteral("name"));
}

void item::kzIsValid(kz::KzInvalidValueX &failures) const
{
    // The base check runs first and does not stop this one: an item with an empty name and
    // quantity 0 reports two failures.
    record::kzIsValid(failures);
    if (quantity <= 0)
        failures.insert(QStringLiteral("quantity must be positive"), QStringLiteral("quantity"));
}

} // namespace validation_test

using namespace validation_test;

template <>
void kz::register_class(kz::KzClass<record> &descriptor)
{
    auto validator = std::make_shared<kz::KzValidator<record>>();
    validator->setFunctionObject(
        [](record *object, kz::KzInvalidValueX &failures) { object->kzIsValid(failures); });
    descriptor.getAllValidator()->insertIntoGroup(QString(), validator);
}

template <>
void kz::register_class(kz::KzClass<item> &descriptor)
{
    descriptor.setName(QStringLiteral("t_item"));
}

template <>
void kz::register_class(kz::KzClass<untouched> &descriptor)
{
    descriptor.setName(QStringLiteral("t_untouched"));
}

template <>
void kz::register_class(kz::KzClass<grouped> &descriptor)
{
    descriptor.setName(QStringLiteral("t_grouped"));

    auto strict = std::make_shared<kz::KzValidator<grouped>>();
    strict->setFunctionObject([](grouped *, kz::KzInvalidValueX &failures) {
        failures.insert(QStringLiteral("strict check failed"));
    });
    // This validator holds an object function and a value function; the message shows up only if
    // the value one is run.
    strict->setFunctionValue([](const QVariant &, kz::KzInvalidValueX &failures) {
        failures.insert(QStringLiteral("value check must not run"));
    });
    descriptor.getAllValidator()->insertIntoGroup(QStringLiteral("strict"), strict);

    auto detached = std::make_shared<kz::KzValidator<grouped>>();
    detached->setFunctionValue([](const QVariant &, kz::KzInvalidValueX &failures) {
        failures.insert(QStringLiteral("value check without a member"));
    });
    descriptor.getAllValidator()->insertIntoGroup(QStringLiteral("detached"), detached);
}
