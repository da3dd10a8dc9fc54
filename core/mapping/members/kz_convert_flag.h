#pragma once

// Members of type kz_bool: the flag alone is stored, as a bool column, a
// JSON boolean and the archive element "value"; the code and the message of
// a result are not kept.

#include "core/mapping/members/kz_convert_json.h"
#include "core/mapping/members/kz_convert_variant.h"
#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_class_name.h"

#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_free.hpp>

KZ_REGISTER_CLASS_NAME_AS(kz::KzBool, "kz_bool")

namespace kz::cvt::detail {

template <>
struct KzConvert_ToVariant<KzBool>
{
    static QVariant toVariant(const KzBool &value, const QString &format, int index, context::ctx_type ctx)
    {
        return KzConvert_ToVariant<bool>::toVariant(value.getValue(), format, index, ctx);
    }
};

template <>
struct KzConvert_FromVariant<KzBool>
{
    static KzBool fromVariant(const QVariant &value, KzBool &member, const QString &format, int index,
                              context::ctx_type ctx)
    {
        bool flag = false;
        const KzBool result = KzConvert_FromVariant<bool>::fromVariant(value, flag, format, index, ctx);
        member = KzBool(flag);
        return result;
    }
};

template <>
struct KzConvert_ToJson<KzBool>
{
    static QJsonValue toJson(const KzBool &value, const QString &) { return QJsonValue(value.getValue()); }
};

template <>
struct KzConvert_FromJson<KzBool>
{
    static KzBool fromJson(const QJsonValue &value, KzBool &member, const QString &)
    {
        member = KzBool(value.toBool(false));
        return KzBool(true);
    }
};

} // namespace kz::cvt::detail

namespace boost::serialization {

template <class Archive>
void save(Archive &ar, const kz::KzBool &value, const unsigned int)
{
    const bool flag = value.getValue();
    ar << make_nvp("value", flag);
}

template <class Archive>
void load(Archive &ar, kz::KzBool &value, const unsigned int)
{
    bool flag = false;
    ar >> make_nvp("value", flag);
    value = kz::KzBool(flag);
}

template <class Archive>
void serialize(Archive &ar, kz::KzBool &value, const unsigned int version)
{
    split_free(ar, value, version);
}

} // namespace boost::serialization
