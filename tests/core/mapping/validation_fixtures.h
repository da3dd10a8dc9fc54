#pragma once

// Small mapped classes for validation: a record with a base class whose one
// object validator calls the virtual check of whatever record it is given.

#include "core/mapping/registration/kz_class.h"

#include <QString>

namespace validation_test {

class record
{
public:
    virtual ~record() = default;
    virtual void kzIsValid(kz::KzInvalidValueX &failures) const;

    QString name;
};

class item : public record
{
public:
    void kzIsValid(kz::KzInvalidValueX &failures) const override;

    long quantity = 1;
};

// Never validated through the container helpers, so that a test can tell
// whether its descriptor was ever built.
class untouched : public record
{
};

// Carries validators in a named group and one attached to a member value.
class grouped : public record
{
};

} // namespace validation_test

KZ_DECLARE_MAPPED_CLASS(validation_test::record, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(validation_test::item, validation_test::record, 0)
KZ_DECLARE_MAPPED_CLASS(validation_test::untouched, validation_test::record, 0)
KZ_DECLARE_MAPPED_CLASS(validation_test::grouped, validation_test::record, 0)
