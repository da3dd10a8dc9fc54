/*
 * Implements a renaming method that hands back the old name, a function object that writes down
 * each call, and the registrations of a three-class chain. The four invoke overloads note their
 * text or list size first and then go through one recorder, which stores form, owner and result
 * pointer and gives the fixed answer.
 */
#include "core/mapping/registration/function_fixtures.h"

namespace function_test {

kz::KzBool animal::rename(const std::vector<kz::any> &params, kz::any *ret)
{
    if (params.size() != 1 || params.front().type() != typeid(QString))
        return kz::KzBool(false, 1, QStringLiteral("one text expected"));
    // The old name must be copied out before the assignment below, or the caller would get the new
    // name. A null result pointer just skips this step.
    if (ret)
        *ret = m_name;
    m_name = kz::any_cast<QString>(params.front());
    return kz::KzBool(true);
}

kz::KzBool recording_function::record(call_form form, void *owner, kz::any *ret) const
{
    ++calls;
    lastForm = form;
    lastOwner = owner;
    lastResult = ret;
    return m_answer;
}

kz::KzBool recording_function::invokeStatic(const QString &params, kz::any *ret) const
{
    lastText = params;
    return record(static_text, nullptr, ret);
}

kz::KzBool recording_function::invokeStatic(const std::vector<kz::any> &params, kz::any *ret) const
{
    lastListSize = params.size();
    return record(static_list, nullptr, ret);
}

kz::KzBool recording_function::invoke(void *owner, const QString &params, kz::any *ret) const
{
    lastText = params;
    return record(member_text, owner, ret);
}

kz::KzBool recording_function::invoke(void *owner, const std::vector<kz::any> &params,
                                      kz::any *ret) const
{
    lastListSize = params.size();
    return record(member_list, owner, ret);
}

} // namespace function_test

using namespace function_test;

template <>
void kz::register_class(kz::KzClass<animal> &descriptor)
{
    descriptor.setName(QStringLiteral("t_animal"));
}

template <>
void kz::register_class(kz::KzClass<dog> &descriptor)
{
    descriptor.setName(QStringLiteral("t_dog"));
}

template <>
void kz::register_class(kz::KzClass<puppy> &descriptor)
{
    descriptor.setName(QStringLiteral("t_puppy"));
}
