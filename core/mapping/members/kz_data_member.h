/*
 * Each accessor holds a pointer to member and no owner, so one accessor serves any number of
 * objects of the class. A call brings its owner as an untyped pointer; memberAddress turns that
 * into the member's address, by way of resolveOwner, and the conversion traits or the archive then
 * work on the member in place. The conversion headers stay included here because a specialisation
 * must be declared before its first use for a type.
 */
#pragma once

#include "core/mapping/support/kz_any.h"
#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/archives/kz_convert_json_collection.h"
#include "core/mapping/members/kz_convert_composite_key.h"
#include "core/mapping/members/kz_convert_flag.h"
#include "core/mapping/members/kz_convert_json_qt.h"
#include "core/mapping/members/kz_convert_optional.h"
#include "core/mapping/members/kz_convert_related_json.h"
#include "core/mapping/members/kz_convert_related_variant.h"
#include "core/mapping/members/kz_convert_text_values.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/members/kz_convert_variant_archive_text.h"
#include "core/mapping/members/kz_convert_variant_json_column.h"
#include "core/mapping/members/kz_member_equality.h"
#include "core/mapping/archives/kz_serialize_collection.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/archives/kz_archive_elements.h"
#include "kzeron/archives/kz_checked_xml_iarchive.h"
#include "kzeron/archives/kz_qt_serialization.h"

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/nvp.hpp>

#include <QMutexLocker>

namespace kz {

// The accessor of member D of mapped class O: reaches the member inside an
// owner handed over as an untyped pointer, names its type, compares it in two
// owners and converts it to and from column values, JSON and archives. The
// per-type behaviour lives in the conversion and equality traits of D.
template <class D, class O>
class KzDataMember : public JzDataMember
{
public:
    using type_data = D;
    using type_owner = O;

    // parentMember goes to the base class only and does not become m_pEnclosing. Direct data
    // access is not switched on here; KzDataMemberX::newAccessor does that afterwards.
    KzDataMember(const QString &key, long version, bool serialize, bool dao,
                 JzDataMember *parentMember, D O::*pMember)
        : JzDataMember(key, version, serialize, dao, parentMember), m_pMember(pMember)
    {
    }

    using JzDataMember::fromVariant;
    using JzDataMember::toVariant;

    QString getType() const override
    {
        // m_mutex is static, so accessors of all types share this lock and their name lookups here
        // run one at a time.
        QMutexLocker locker(&JzDataMember::m_mutex);
        return QString::fromUtf8(trait::get_class_name<D>::get());
    }

    bool isEqual(const void *owner1, const void *owner2) const override
    {
        // Null is tested before identity, so two null owners compare as unequal.
        if (!owner1 || !owner2)
            return false;
        // An object equals itself without a look at the member, even one holding a NaN, which ==
        // would call unequal.
        if (owner1 == owner2)
            return true;
        // The branch not taken is discarded at compile time, so D needs an operator== only for the
        // second. The first compares variants made in the none context, which leaves out database
        // forms: a QVariant holding a map becomes JSON text only in the database context.
        if constexpr (trait::member_compares_by_variant<D>::value) {
            const QVariant second = toVariant(owner2, QString(), -1, cvt::context::e_ctx_none);
            const QVariant first = toVariant(owner1, QString(), -1, cvt::context::e_ctx_none);
            return first == second;
        } else {
            const D *value1 = memberAddress(owner1);
            const D *value2 = memberAddress(owner2);
            if (!value1 || !value2)
                return false;
            return *value1 == *value2;
        }
    }

    QVariant toVariant(const void *owner, const QString &format, int index,
                       cvt::context::ctx_type ctx) const override
    {
        // The address is dereferenced at once, so the owner must resolve to an object;
        // KzDataMember_PImpl tests for this before it calls.
        return cvt::detail::KzConvert_ToVariant<D>::toVariant(*memberAddress(owner), format, index,
                                                             ctx);
    }

    KzBool fromVariant(void *owner, const QVariant &value, const QString &format, int index,
                       cvt::context::ctx_type ctx) override
    {
        return cvt::detail::KzConvert_FromVariant<D>::fromVariant(value, *memberAddress(owner),
                                                                 format, index, ctx);
    }

    QJsonValue toJson(const void *owner, const QString &format) const override
    {
        return cvt::detail::KzConvert_ToJson<D>::toJson(*memberAddress(owner), format);
    }

    KzBool fromJson(void *owner, const QJsonValue &value, const QString &format) override
    {
        return cvt::detail::KzConvert_FromJson<D>::fromJson(value, *memberAddress(owner), format);
    }

    // The any holds a const D* here and a D* in the overload below; JzDataMember::getValuePtr
    // casts to the const form. A null owner gives an any holding a null pointer, not an empty any.
    any getDataPtr(const void *owner) const override { return any(memberAddress(owner)); }
    any getDataPtr(void *owner) override { return any(memberAddress(owner)); }
    const void *getDataVoidPtr(const void *owner) const override { return memberAddress(owner); }
    void *getDataVoidPtr(void *owner) override { return memberAddress(owner); }

    void toArchive(const void *owner, boost::archive::binary_oarchive &ar) const override
    {
        // A Boost binary archive stores the value without its name, so members must be read back
        // in the order they were written.
        ar << boost::serialization::make_nvp(getNamePtr(), *memberAddress(owner));
    }

    void fromArchive(void *owner, boost::archive::binary_iarchive &ar) override
    {
        serialization::detail::readDiscardingOnFailure(
            ar, [&] { serialization::loadElement(ar, getNamePtr(), *memberAddress(owner)); });
    }

    void toArchive(const void *owner, boost::archive::xml_oarchive &ar) const override
    {
        // The name becomes the XML tag, so it may hold only characters that Boost accepts in one;
        // others make the archive throw.
        ar << boost::serialization::make_nvp(getNamePtr(), *memberAddress(owner));
    }

    void fromArchive(void *owner, boost::archive::xml_iarchive &ar) override
    {
        serialization::detail::readDiscardingOnFailure(
            ar, [&] { serialization::loadElement(ar, getNamePtr(), *memberAddress(owner)); });
    }

private:
    // The owner as seen through the enclosing member, when one is set.
    const void *resolveOwner(const void *owner) const
    {
        return (m_pEnclosing && owner) ? m_pEnclosing->getDataVoidPtr(owner) : owner;
    }

    void *resolveOwner(void *owner) const
    {
        return (m_pEnclosing && owner) ? m_pEnclosing->getDataVoidPtr(owner) : owner;
    }

    const D *memberAddress(const void *owner) const
    {
        const void *resolved = resolveOwner(owner);
        // The untyped pointer must have been made from an O*, as this cast shifts nothing: if O
        // had bases A of 8 bytes and then B, a B* passed in would give an address 8 bytes too far.
        return resolved ? &(static_cast<const O *>(resolved)->*m_pMember) : nullptr;
    }

    D *memberAddress(void *owner) const
    {
        void *resolved = resolveOwner(owner);
        return resolved ? &(static_cast<O *>(resolved)->*m_pMember) : nullptr;
    }

    D O::*m_pMember;
    // The member whose value holds this member, when the owner's member lies
    // inside another member's value; every accessor is built without one.
    JzDataMember *m_pEnclosing = nullptr;
};

} // namespace kz
