/*
 * Works as an adapter in two steps: impl follows the owner's std::unique_ptr to the Impl object,
 * and m_inner, an ordinary accessor whose owner type is Impl, does the work on it. The null test
 * sits between the two, because most conversions of m_inner dereference the member's address
 * without testing it.
 */
#pragma once

// A member of the private implementation of a generated class T: the member
// of type V of the struct Impl that T holds through a std::unique_ptr. Every
// operation goes to the mapping layer's accessor of V in Impl, with the
// owner's implementation struct in place of the owner; an owner without one
// is treated as no owner (nothing read, nothing written).

#include "core/mapping/members/kz_data_member.h"

#include <memory>

namespace kz {

template <class V, class Impl, class T>
class KzDataMember_PImpl : public JzDataMember
{
public:
    KzDataMember_PImpl(const QString &key, long version, bool serialize, bool dao,
                       std::unique_ptr<Impl> T::*pImpl, V Impl::*pMember)
        : JzDataMember(key, version, serialize, dao, nullptr), m_pImpl(pImpl),
          m_inner(key, version, serialize, dao, nullptr, pMember)
    {
        // JzDataMember::getValuePtr refuses access unless this flag is set. Setting it on the
        // outer accessor is enough, since getDataPtr below calls m_inner directly and does not ask
        // for the flag.
        setAccessDataPointer(true);
    }

    QString getType() const override { return m_inner.getType(); }
    bool isEqual(const void *owner1, const void *owner2) const override
    {
        // No test is needed here, as m_inner handles null itself. Owners without an Impl compare
        // as unequal, even an owner with itself, because null is tested before identity.
        return m_inner.isEqual(impl(owner1), impl(owner2));
    }
    QVariant toVariant(const void *owner, const QString &format, int index,
                       cvt::context::ctx_type ctx) const override
    {
        const Impl *resolved = impl(owner);
        return resolved ? m_inner.toVariant(resolved, format, index, ctx) : QVariant();
    }
    KzBool fromVariant(void *owner, const QVariant &value, const QString &format, int index,
                       cvt::context::ctx_type ctx) override
    {
        Impl *resolved = impl(owner);
        return resolved ? m_inner.fromVariant(resolved, value, format, index, ctx) : KzBool(false);
    }
    QJsonValue toJson(const void *owner, const QString &format) const override
    {
        const Impl *resolved = impl(owner);
        return resolved ? m_inner.toJson(resolved, format) : QJsonValue();
    }
    KzBool fromJson(void *owner, const QJsonValue &value, const QString &format) override
    {
        Impl *resolved = impl(owner);
        return resolved ? m_inner.fromJson(resolved, value, format) : KzBool(false);
    }
    any getDataPtr(const void *owner) const override
    {
        const Impl *resolved = impl(owner);
        // Without an Impl the any is empty, whereas KzDataMember would wrap a typed null pointer.
        return resolved ? m_inner.getDataPtr(static_cast<const void *>(resolved)) : any();
    }
    any getDataPtr(void *owner) override
    {
        Impl *resolved = impl(owner);
        return resolved ? m_inner.getDataPtr(static_cast<void *>(resolved)) : any();
    }
    const void *getDataVoidPtr(const void *owner) const override
    {
        const Impl *resolved = impl(owner);
        return resolved ? m_inner.getDataVoidPtr(static_cast<const void *>(resolved)) : nullptr;
    }
    void *getDataVoidPtr(void *owner) override
    {
        Impl *resolved = impl(owner);
        return resolved ? m_inner.getDataVoidPtr(static_cast<void *>(resolved)) : nullptr;
    }
    void toArchive(const void *owner, boost::archive::binary_oarchive &ar) const override
    {
        // A missing Impl leaves no marker in the archive, so the owner read later must have an
        // Impl exactly when the written one had, or the following binary values are read out of
        // place.
        if (const Impl *resolved = impl(owner))
            m_inner.toArchive(resolved, ar);
    }
    void fromArchive(void *owner, boost::archive::binary_iarchive &ar) override
    {
        if (Impl *resolved = impl(owner))
            m_inner.fromArchive(resolved, ar);
    }
    void toArchive(const void *owner, boost::archive::xml_oarchive &ar) const override
    {
        if (const Impl *resolved = impl(owner))
            m_inner.toArchive(resolved, ar);
    }
    void fromArchive(void *owner, boost::archive::xml_iarchive &ar) override
    {
        if (Impl *resolved = impl(owner))
            m_inner.fromArchive(resolved, ar);
    }

private:
    const Impl *impl(const void *owner) const
    {
        // The pointer is only borrowed: T keeps ownership, and the address holds until T's
        // unique_ptr is reset or destroyed.
        return owner ? (static_cast<const T *>(owner)->*m_pImpl).get() : nullptr;
    }
    Impl *impl(void *owner) const { return owner ? (static_cast<T *>(owner)->*m_pImpl).get() : nullptr; }

    std::unique_ptr<Impl> T::*m_pImpl;
    // A separate JzDataMember with its own copy of the constructor's settings; setters called
    // later on the outer accessor, as in KzDataMemberX::initPImpl, do not reach it.
    KzDataMember<V, Impl> m_inner;
};

} // namespace kz
