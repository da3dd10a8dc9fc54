/*
 * Turns registration calls on a mapped class into stored checks that later run against its
 * objects. Each call that names a member wraps a lambda in a validator bound to that member. When
 * the validator runs, it reads the member's current value from the object as a QVariant and passes
 * it to the lambda, which appends to a shared failure list and returns nothing. A member must
 * therefore be known to the class before a check on it is registered.
 */
#pragma once

#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_validator.h"
#include "kzeron/registry/jz_validator_x.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QRegularExpression>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace kz {

// A validator registered on class T. The first function that is set decides:
// a check of the whole object, or a check of the attached member's value.
template <class T>
class KzValidator : public JzValidator
{
public:
    using type_fct_object = std::function<void(T *, KzInvalidValueX &)>;
    using type_fct_value = std::function<void(const QVariant &, KzInvalidValueX &)>;
    using type_fct_value_validator =
        std::function<void(const QVariant &, const JzValidator *, KzInvalidValueX &)>;

    // Setting one function does not clear the others: with both an object and a value function
    // set, the object one runs, whichever was set first.
    void setFunctionObject(const type_fct_object &fct) { m_fctObject = fct; }
    void setFunctionValue(const type_fct_value &fct) { m_fctValue = fct; }
    void setFunctionValueValidator(const type_fct_value_validator &fct) { m_fctValueValidator = fct; }

    void validate(void *owner, KzInvalidValueX &failures) const override
    {
        if (m_fctObject) {
            // The cast from void is unchecked, so owner must come from a T pointer, as
            // validateWithClass<T> passes it.
            m_fctObject(static_cast<T *>(owner), failures);
        } else if (m_fctValue) {
            if (JzDataMember *member = getDataMember())
                m_fctValue(member->toVariant(owner, -1, cvt::context::e_ctx_none), failures);
        } else if (m_fctValueValidator) {
            // Passing this lets one function serve several validators and tell which is running.
            if (JzDataMember *member = getDataMember())
                m_fctValueValidator(member->toVariant(owner, -1, cvt::context::e_ctx_none), this,
                                    failures);
        }
    }

private:
    type_fct_object m_fctObject;
    type_fct_value m_fctValue;
    type_fct_value_validator m_fctValueValidator;
};

// The validator set of class T, with the calls that a generated
// registration body makes to fill it. Each call attaches one validator of
// the default group to the member of that key; a member that the class does
// not know adds nothing.
template <class T>
class KzValidatorX : public JzValidatorX
{
public:
    void add_NotNull(const QString &key)
    {
        // The key is captured by value because the lambda outlives this call.
        addValue(key, [key](const QVariant &value, KzInvalidValueX &failures) {
            // In Qt 6 a variant that holds a null QString is not itself null, so the text is
            // tested too. An empty but non-null text passes.
            if (value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().isNull()))
                failures.insert(QStringLiteral("'%1' cannot be null").arg(key), key);
        });
    }

    void add_MinLength(const QString &key, long minimum)
    {
        addValue(key, [key, minimum](const QVariant &value, KzInvalidValueX &failures) {
            // A null value converts to an empty text of length 0, so it fails any minimum above 0.
            // With minimum 3, "ab" fails and "abc" passes.
            if (value.toString().length() < minimum)
                failures.insert(QStringLiteral("'%1' is shorter than %2").arg(key).arg(minimum), key);
        });
    }

    void add_MaxLength(const QString &key, long maximum)
    {
        addValue(key, [key, maximum](const QVariant &value, KzInvalidValueX &failures) {
            if (value.toString().length() > maximum)
                failures.insert(QStringLiteral("'%1' is longer than %2").arg(key).arg(maximum), key);
        });
    }

    void add_MinDecimal(const QString &key, double minimum)
    {
        addValue(key, [key, minimum](const QVariant &value, KzInvalidValueX &failures) {
            // Null passes, leaving its refusal to add_NotNull; without the test it would convert
            // to 0.0 and fail a minimum of 1. The bound itself passes.
            if (!value.isNull() && value.toDouble() < minimum)
                failures.insert(QStringLiteral("'%1' is less than %2").arg(key).arg(minimum), key);
        });
    }

    void add_MaxDecimal(const QString &key, double maximum)
    {
        addValue(key, [key, maximum](const QVariant &value, KzInvalidValueX &failures) {
            if (!value.isNull() && value.toDouble() > maximum)
                failures.insert(QStringLiteral("'%1' is greater than %2").arg(key).arg(maximum), key);
        });
    }

    void add_RegExp(const QString &key, const QString &pattern)
    {
        // Anchoring makes the pattern cover the whole text: "[0-9]+" accepts "12" but not "12a".
        // The expression is built once here and reused by each validation.
        const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
        addValue(key, [key, expression](const QVariant &value, KzInvalidValueX &failures) {
            // A null value is matched as an empty text, so it fails unless the pattern accepts
            // one.
            if (!expression.match(value.toString()).hasMatch())
                failures.insert(QStringLiteral("'%1' does not match its pattern").arg(key), key);
        });
    }

    // A check of the whole object by one of its member functions.
    void add_CustomValidator(const std::function<void(T *, KzInvalidValueX &)> &check)
    {
        // No data member is attached, since the object branch of validate never asks for one.
        auto validator = std::make_shared<KzValidator<T>>();
        validator->setFunctionObject(check);
        insertIntoGroup(QString(), validator);
    }

private:
    void addValue(const QString &key, const typename KzValidator<T>::type_fct_value &check)
    {
        JzDataMember *member = getDataMember(key);
        if (!member)
            return;
        auto validator = std::make_shared<KzValidator<T>>();
        validator->setDataMember(member);
        validator->setFunctionValue(check);
        insertIntoGroup(QString(), validator);
    }
};

} // namespace kz
