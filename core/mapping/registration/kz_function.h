#pragma once

#include "core/mapping/support/kz_any.h"
#include "core/mapping/support/kz_bool.h"
#include "kzeron/registry/jz_function.h"

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kz {

// The functions bound here take their arguments as a list of values; a text
// reaches them as a list of one QString. Called in the form they were not made
// for (a member function without object, a static function with one), they
// answer false with code 0.

// A member function of Owner, for Owner's own member-function table: the
// descriptor hands it the object as the address of an Owner.
template <class Owner>
class KzFunction : public JzFunction
{
public:
    using type_fct = std::function<KzBool(Owner &, const std::vector<any> &, any *)>;

    explicit KzFunction(type_fct fct) : m_fct(std::move(fct)) {}

    KzBool invokeStatic(const QString &, any *) const override { return KzBool(); }
    KzBool invokeStatic(const std::vector<any> &, any *) const override { return KzBool(); }

    KzBool invoke(void *owner, const QString &params, any *ret) const override
    {
        return invoke(owner, std::vector<any>{any(params)}, ret);
    }

    KzBool invoke(void *owner, const std::vector<any> &params, any *ret) const override
    {
        if (!owner || !m_fct)
            return KzBool();
        return m_fct(*static_cast<Owner *>(owner), params, ret);
    }

private:
    type_fct m_fct;
};

// A function without object, for a static-function table.
class KzFunctionStatic : public JzFunction
{
public:
    using type_fct = std::function<KzBool(const std::vector<any> &, any *)>;

    explicit KzFunctionStatic(type_fct fct) : m_fct(std::move(fct)) {}

    KzBool invokeStatic(const QString &params, any *ret) const override
    {
        return invokeStatic(std::vector<any>{any(params)}, ret);
    }

    KzBool invokeStatic(const std::vector<any> &params, any *ret) const override
    {
        return m_fct ? m_fct(params, ret) : KzBool();
    }

    KzBool invoke(void *, const QString &, any *) const override { return KzBool(); }
    KzBool invoke(void *, const std::vector<any> &, any *) const override { return KzBool(); }

private:
    type_fct m_fct;
};

// Binds a callable, a lambda or a member function of Owner taking
// (const std::vector<kz::any> &, kz::any *) and answering kz::KzBool, for
// KzClass<Owner>::insertFct.
template <class Owner, class Fct>
std::shared_ptr<JzFunction> bind_fct_member(Fct fct)
{
    return std::make_shared<KzFunction<Owner>>(typename KzFunction<Owner>::type_fct(std::move(fct)));
}

// Binds a callable taking (const std::vector<kz::any> &, kz::any *) for insertFctStatic.
template <class Fct>
std::shared_ptr<JzFunction> bind_fct_static(Fct fct)
{
    return std::make_shared<KzFunctionStatic>(KzFunctionStatic::type_fct(std::move(fct)));
}

} // namespace kz
