#pragma once

#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_validation.h"
#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/database/kz_transaction_scope.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/kz_cvt_context.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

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

// Whether T can say which shared pointers own it (std::enable_shared_from_this).
template <class T, class = void>
struct KzDao_HasWeakSelf : std::false_type
{
};

template <class T>
struct KzDao_HasWeakSelf<T, std::void_t<decltype(std::declval<T &>().weak_from_this())>>
    : std::true_type
{
};

// The step that gives the object back the id it had before an insert. An
// object owned by shared pointers is reached through a weak one, so the step
// does nothing once the object is gone; any other object must outlive the
// transaction of its insert.
template <class T>
std::function<void()> restoreIdStep(JzDataMember *id, T &object, const QVariant &before)
{
    void *address = &object;
    auto restore = [id, address, before] {
        // The member's own earlier value: it takes it back.
        (void)id->fromVariant(address, before, -1, cvt::context::e_ctx_database);
    };
    if constexpr (KzDao_HasWeakSelf<T>::value) {
        std::weak_ptr<const void> owner = object.weak_from_this();
        if (!owner.expired())
            return [owner = std::move(owner), restore] {
                if (const std::shared_ptr<const void> alive = owner.lock())
                    restore();
            };
    }
    return restore;
}

// After a successful insert: writes the id the database gave the new row into
// an auto-increment id member that had none: the id the statement returned
// (RETURNING), else the driver's last inserted id when it reports one. A
// value that does not convert leaves the id as it was and records no error. When the insert
// runs inside a transaction that later rolls back, the object gets its
// previous id back: its row is gone, and a later save must insert it again.
// The id is noted as the table's last (see KzInsertedIds).
template <class T>
void JzDao_Helper::updateLastInsertId(T &object)
{
    JzDataMember *id = getDataId();
    const bool returned = query().isSelect();
    if (!id || !id->getAutoIncrement() || (!returned && !hasFeature(QSqlDriver::LastInsertId)))
        return;
    const QVariant before = id->toVariant(&object, -1, cvt::context::e_ctx_database);
    // A given id is the row's own: the driver is not asked (PostgreSQL's
    // driver would read a sequence that the insert did not use, and that
    // failure ends the transaction).
    if (trait::detail::is_valid_primary_key<QVariant>::get(before)) {
        noteInsertedId(before.toLongLong());
        return;
    }
    const QVariant inserted = !returned                ? query().lastInsertId()
                              : query().next()         ? query().value(0)
                                                       : QVariant();
    // The driver's id is a number, which every auto-increment id member takes.
    (void)id->fromVariant(&object, inserted, -1, cvt::context::e_ctx_database);
    noteInsertedId(inserted.toLongLong());
    KzTransactionScope::onRollback(database(), restoreIdStep(id, object, before));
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
