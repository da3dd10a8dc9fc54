#pragma once

#include "core/mapping/archives/kz_byte_array.h"
#include "core/mapping/members/kz_convert_variant_archive_text.h"
#include "core/mapping/members/kz_related_id.h"
#include "kzeron/registry/jz_data_member.h"

#include <QDataStream>

#include <memory>
#include <type_traits>

namespace kz::cvt::detail {

// Whether objects of class M have data-stream operators, so that a related
// object can travel whole as its byte array.
template <class M, class = void>
struct streams_as_bytes : std::false_type
{
};

template <class M>
struct streams_as_bytes<M, std::void_t<decltype(std::declval<QDataStream &>() << std::declval<const M &>()),
                                       decltype(std::declval<QDataStream &>() >> std::declval<M &>())>>
    : std::true_type
{
};

// A shared container is stored as the archive text of what it points to; a
// null pointer as an invalid variant.
template <class T>
struct KzConvert_ToVariant<std::shared_ptr<T>,
                           std::enable_if_t<trait::variant_as_archive_text<T>::value>>
{
    static QVariant toVariant(const std::shared_ptr<T> &value, const QString &format, int index,
                              context::ctx_type ctx)
    {
        if (!value)
            return QVariant();
        return KzConvert_ToVariant<T>::toVariant(*value, format, index, ctx);
    }
};

// A null value resets the pointer (false); a null pointer given a value gets a
// new, empty container first. A container already held is refilled in place,
// so every holder sees the new content.
template <class T>
struct KzConvert_FromVariant<std::shared_ptr<T>,
                             std::enable_if_t<trait::variant_as_archive_text<T>::value>>
{
    static KzBool fromVariant(const QVariant &value, std::shared_ptr<T> &member,
                              const QString &format, int index, context::ctx_type ctx)
    {
        if (value.isNull()) {
            member.reset();
            return KzBool(false);
        }
        if (!member)
            member = std::make_shared<T>();
        return KzConvert_FromVariant<T>::fromVariant(value, *member, format, index, ctx);
    }
};

// A related object is stored as its identifier, converted by the identifier
// member of its class; in the byte-array context, when its class streams, as
// its whole byte array. A null pointer, or a class without identifier, is an
// invalid variant.
template <class M>
struct KzConvert_ToVariant<std::shared_ptr<M>,
                           std::enable_if_t<!trait::variant_as_archive_text<M>::value>>
{
    static QVariant toVariant(const std::shared_ptr<M> &value, const QString &format, int index,
                              context::ctx_type ctx)
    {
        if (!value)
            return QVariant();
        if constexpr (streams_as_bytes<M>::value) {
            if (ctx == context::e_ctx_byte_array)
                return QVariant(serialization::qt::to_byte_array(*value));
        }
        JzDataMember *idMember = relatedIdMember<M>();
        if (!idMember)
            return QVariant();
        return idMember->toVariant(value.get(), format, index, ctx);
    }
};

// A foreign key read into the pointer. A null value resets it (false). The
// identifier is read into a new related object; an object already held is
// kept only when it carries that same identifier, since other owners may
// share it and must not see their object's identifier change. One column of
// a key of several (index 0 or more) is read over the other columns of the
// identifier already held. A byte array (byte-array context, a class that
// streams) refills the object held, or a new one, in place; one that does not
// read leaves the object as it was.
template <class M>
struct KzConvert_FromVariant<std::shared_ptr<M>,
                             std::enable_if_t<!trait::variant_as_archive_text<M>::value>>
{
    static KzBool fromVariant(const QVariant &value, std::shared_ptr<M> &member,
                              const QString &format, int index, context::ctx_type ctx)
    {
        if (value.isNull()) {
            member.reset();
            return KzBool(false);
        }
        if constexpr (streams_as_bytes<M>::value) {
            if (ctx == context::e_ctx_byte_array) {
                if (!member)
                    member = std::make_shared<M>();
                return serialization::qt::from_byte_array(*member, value.toByteArray());
            }
        }
        JzDataMember *idMember = relatedIdMember<M>();
        if (!idMember) {
            if (!member)
                member = std::make_shared<M>();
            return KzBool(false);
        }
        std::shared_ptr<M> related = std::make_shared<M>();
        for (int column = 0; member && index >= 0 && column < idMember->getNameCount(); ++column)
            (void)idMember->fromVariant(related.get(), idMember->toVariant(member.get(), format, column, ctx),
                                        format, column, ctx); // the same member's value
        const KzBool result = idMember->fromVariant(related.get(), value, format, index, ctx);
        if (!member || !idMember->isEqual(member.get(), related.get()))
            member = related;
        return result;
    }
};

} // namespace kz::cvt::detail
