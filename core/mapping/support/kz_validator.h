#pragma once

#include "kzeron/jz_data_member.h"
#include "kzeron/jz_validator.h"
#include "kzeron/jz_validator_x.h"
#include "kzeron/kz_invalid_value_x.h"

#include <QVariant>

#include <functional>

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

    void setFunctionObject(const type_fct_object &fct) { m_fctObject = fct; }
    void setFunctionValue(const type_fct_value &fct) { m_fctValue = fct; }
    void setFunctionValueValidator(const type_fct_value_validator &fct) { m_fctValueValidator = fct; }

    void validate(void *owner, KzInvalidValueX &failures) const override
    {
        if (m_fctObject) {
            m_fctObject(static_cast<T *>(owner), failures);
        } else if (m_fctValue) {
            if (JzDataMember *member = getDataMember())
                m_fctValue(member->toVariant(owner, -1, cvt::context::e_ctx_none), failures);
        } else if (m_fctValueValidator) {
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

// The validator set of class T.
template <class T>
class KzValidatorX : public JzValidatorX
{
};

} // namespace kz
