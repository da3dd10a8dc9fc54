#pragma once

#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_validation.h"
#include "kzeron/jz_dao_helper.h"
#include "kzeron/jz_data_member.h"
#include "kzeron/kz_cvt_context.h"

namespace kz::dao::detail {

// The operation helper of one object of mapped class T: the helper itself,
// typed for the class.
template <class T>
class KzDao_Helper : public JzDao_Helper
{
public:
    KzDao_Helper(JzSqlQueryBuilder *builder, const KzSqlQuery *userQuery)
        : JzDao_Helper(builder, userQuery)
    {
    }
    ~KzDao_Helper() override = default;
};

// The operation helper of a container C of shared pointers to mapped objects.
template <class C>
class KzDao_Helper_Container : public JzDao_Helper
{
public:
    KzDao_Helper_Container(JzSqlQueryBuilder *builder, const KzSqlQuery *userQuery)
        : JzDao_Helper(builder, userQuery)
    {
    }
    ~KzDao_Helper_Container() override = default;
};

// Whether the object's id designates a row: an id member is registered and
// its column value is a non-empty text or byte array, or a non-null value
// other than 0.
template <class T>
bool JzDao_Helper::isValidPrimaryKey(const T &object)
{
    const JzDataMember *id = getDataId();
    if (!id)
        return false;
    const QVariant value = id->toVariant(&object, -1, cvt::context::e_ctx_database);
    return trait::detail::is_valid_primary_key<QVariant>::get(value);
}

// After a successful insert: writes the id the database gave the new row into
// an auto-increment id member, when the driver reports it. A value that does
// not convert leaves the id as it was and records no error.
template <class T>
void JzDao_Helper::updateLastInsertId(T &object)
{
    JzDataMember *id = getDataId();
    if (!id || !id->getAutoIncrement() || !hasFeature(QSqlDriver::LastInsertId))
        return;
    id->fromVariant(&object, query().lastInsertId(), -1, cvt::context::e_ctx_database);
}

// Validates every element of the container for the default group and turns
// the failures into the helper's error; true when there was none.
template <class C>
bool JzDao_Helper::validateInstance(C &container)
{
    const KzInvalidValueX failures =
        validator::detail::KzValidator_Helper_Container<C>::validate(container, QString());
    addInvalidValues(failures);
    return failures.count() < 1;
}

} // namespace kz::dao::detail
