#pragma once

// Mapped classes for function tables: the chain animal <- dog <- puppy, where
// dog keeps its animal part behind another base so that the addresses of an
// object and of its animal part differ, and a function object that records
// how it was called.

#include "core/mapping/support/kz_any.h"
#include "core/mapping/support/kz_bool.h"
#include "core/mapping/registration/kz_class.h"
#include "kzeron/registry/jz_function.h"

#include <QString>

#include <vector>

namespace function_test {

class animal
{
public:
    virtual ~animal() = default;

    // Sets the name to the first argument and puts the previous name in the result.
    kz::KzBool rename(const std::vector<kz::any> &params, kz::any *ret);

    QString m_name;
};

class collar
{
public:
    virtual ~collar() = default;
    int m_size = 0;
};

class dog : public collar, public animal
{
};

class puppy : public dog
{
};

// Answers a fixed result and records its calls.
class recording_function : public kz::JzFunction
{
public:
    enum call_form { none, static_text, static_list, member_text, member_list };

    explicit recording_function(const kz::KzBool &answer = kz::KzBool(true)) : m_answer(answer) {}

    kz::KzBool invokeStatic(const QString &params, kz::any *ret) const override;
    kz::KzBool invokeStatic(const std::vector<kz::any> &params, kz::any *ret) const override;
    kz::KzBool invoke(void *owner, const QString &params, kz::any *ret) const override;
    kz::KzBool invoke(void *owner, const std::vector<kz::any> &params, kz::any *ret) const override;

    mutable int calls = 0;
    mutable call_form lastForm = none;
    mutable void *lastOwner = nullptr;
    mutable QString lastText;
    mutable std::size_t lastListSize = 0;
    mutable kz::any *lastResult = nullptr;

private:
    kz::KzBool record(call_form form, void *owner, kz::any *ret) const;

    kz::KzBool m_answer;
};

} // namespace function_test

KZ_DECLARE_MAPPED_CLASS(function_test::animal, kz::trait::no_base_class_defined, 0)
KZ_DECLARE_MAPPED_CLASS(function_test::dog, function_test::animal, 0)
KZ_DECLARE_MAPPED_CLASS(function_test::puppy, function_test::dog, 0)
