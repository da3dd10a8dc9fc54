/*
 * Registers the base model class with the mapping and runs its bookkeeping around data access.
 * Registration names the stored members and installs a validator that leads back to the object's
 * own kzIsValid. The insert, update and fetch hooks first bring the meta data to its current form,
 * then, unless triggers are disabled, set stamps and emit a signal; the other hooks only emit. The
 * static switches are shared by all objects. Comparison and streaming complete the class.
 */
#include "core/model/support/persistable.h"

#include "core/mapping/registration/kz_register.h"
#include "core/mapping/support/kz_validator.h"
#include "kzeron/archives/kz_serialize_registered.h"
#include "kzeron/registry/jz_data_member.h"

#include <QDataStream>

#include <algorithm>

namespace {

// The present local time as a stamp. A read or a save stamps every object it
// touches; those stamped within one millisecond share one value, whose
// local time and text are worked out once.
const kz::KzDateTimeNeutral &nowStamp()
{
    // No present-day clock reading equals -1, so the first call on each thread fills the stamp.
    // Being per thread, the pair needs no lock; the returned reference is overwritten by a later
    // call, so callers copy it.
    thread_local qint64 stampedAt = -1;
    thread_local kz::KzDateTimeNeutral stamp;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now != stampedAt) {
        stamp.setDateTime(QDateTime::fromMSecsSinceEpoch(now, Qt::LocalTime));
        stampedAt = now;
    }
    return stamp;
}

} // namespace

template <>
void kz::register_class(kz::KzClass<model::persistable> &descriptor)
{
    using model::persistable;
    descriptor.setPropertyBag(QStringLiteral("KZ_DO_NOT_CREATE_TABLE"),
                              QVariant(QStringLiteral("1")));
    kz::KzDataMemberX<persistable> *members = descriptor.dataMemberX();
    members->id(&persistable::m_id, QStringLiteral("id"));
    members->add(&persistable::m_dt_creation, QStringLiteral("dt_creation"));
    members->add(&persistable::m_dt_modification, QStringLiteral("dt_modification"));
    members->add(&persistable::m_user_id_creation, QStringLiteral("user_id_creation"));
    members->add(&persistable::m_user_id_modification, QStringLiteral("user_id_modification"));
    members->add(&persistable::m_app_version, QStringLiteral("app_version"));
    // The old form stays mapped so that a fetch can still fill it; checkMetaData then moves it
    // into the member mapped to list_meta_data_new.
    members->add(&persistable::m_lstMetaDataOld, QStringLiteral("list_meta_data"));
    if (kz::JzDataMember *metaData =
            members->add(&persistable::m_lstMetaData, QStringLiteral("list_meta_data_new")))
        metaData->setSqlType(QStringLiteral("TEXT"));

    auto validator = std::make_shared<kz::KzValidator<persistable>>();
    validator->setType(kz::JzValidator::custom_object_validator);
    // The lambda goes through kzIsValidInternal, whose virtual call reaches the derived class, so
    // one validator registered on the base serves derived objects too.
    validator->setFunctionObject([](persistable *object, kz::KzInvalidValueX &failures) {
        object->kzIsValidInternal(failures);
    });
    descriptor.getAllValidator()->insertIntoGroup(QString(), validator);
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, persistable)

namespace model {

bool persistable::m_bDisableTriggers = false;
bool persistable::m_bDisableValidation = false;
bool persistable::m_bDisableUpdateDateTimeModif = false;
bool persistable::m_bDisableCheckProjectVersion = false;
bool persistable::m_bDisableCreateInverseRelation = false;

persistable::persistable() = default;

persistable::persistable(long id) : m_id(id) {}

// The destructor is pure virtual in the class yet needs this body, because every derived
// destructor calls it.
persistable::~persistable() = default;

void persistable::init() {}

// Empty here, so a class that holds shared pointers to other model objects must override it to
// break the cycles; graph_owner relies on this call when it drops an object.
void persistable::terminate() {}

void persistable::setDisableTriggers(bool disable)
{
    m_bDisableTriggers = disable;
}

void persistable::setDisableValidation(bool disable)
{
    m_bDisableValidation = disable;
}

void persistable::setDisableUpdateDateTimeModif(bool disable)
{
    m_bDisableUpdateDateTimeModif = disable;
}

void persistable::setDisableCheckProjectVersion(bool disable)
{
    m_bDisableCheckProjectVersion = disable;
}

void persistable::setDisableCreateInverseRelation(bool disable)
{
    m_bDisableCreateInverseRelation = disable;
}

// The base adds no failure of its own; it only brings the meta data to its current form, so
// derived checks that call it first see the collection and not the old hash.
void persistable::kzIsValid(kz::KzInvalidValueX &)
{
    checkMetaData();
}

void persistable::kzIsValidInternal(kz::KzInvalidValueX &invalidValues)
{
    kzIsValid(invalidValues);
}

// A first insert stamps both date-times alike, keeping a creation date-time
// set beforehand.
void persistable::kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *)
{
    // This runs before the trigger test, so even an import with triggers disabled stores meta data
    // in the current form.
    checkMetaData();
    if (m_bDisableTriggers)
        return;
    if (!m_dt_creation.isValid())
        m_dt_creation = nowStamp();
    // Copying the creation stamp, rather than asking for the time again, keeps the two equal even
    // when the millisecond changes between the lines. With a creation date in 2015 set beforehand
    // and no modification date, both become 2015; a modification date already set is kept.
    if (!m_dt_modification.isValid())
        m_dt_modification = m_dt_creation;
    // The hook and the signal share a name; the persistable pointer as argument selects the
    // signal, so this does not call the hook again.
    Q_EMIT kzOnBeforeInsert(this);
}

void persistable::kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *)
{
    checkMetaData();
    if (m_bDisableTriggers)
        return;
    // With this switch set the stored modification stamp survives the update, while the signal is
    // still emitted.
    if (!m_bDisableUpdateDateTimeModif)
        m_dt_modification = nowStamp();
    Q_EMIT kzOnBeforeUpdate(this);
}

void persistable::kzOnAfterFetch(kz::dao::detail::JzDao_Helper *)
{
    checkMetaData();
    if (m_bDisableTriggers)
        return;
    // The fetch stamp is not registered as a member and not compared by operator==, so it lives
    // only in the object.
    m_dt_fetched = nowStamp();
    Q_EMIT kzOnAfterFetch(this);
}

void persistable::kzOnBeforeDelete(kz::dao::detail::JzDao_Helper *)
{
    if (!m_bDisableTriggers)
        Q_EMIT kzOnBeforeDelete(this);
}

void persistable::kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *)
{
    if (!m_bDisableTriggers)
        Q_EMIT kzOnBeforeFetch(this);
}

void persistable::kzOnAfterInsert(kz::dao::detail::JzDao_Helper *)
{
    if (!m_bDisableTriggers)
        Q_EMIT kzOnAfterInsert(this);
}

void persistable::kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *)
{
    if (!m_bDisableTriggers)
        Q_EMIT kzOnAfterUpdate(this);
}

void persistable::kzOnAfterDelete(kz::dao::detail::JzDao_Helper *)
{
    if (!m_bDisableTriggers)
        Q_EMIT kzOnAfterDelete(this);
}

namespace {

// Pairs equal position by position; equal pairs give equal key indexes. Each
// copy is taken under its collection's own lock.
bool sameMetaData(const persistable::type_meta_data &one, const persistable::type_meta_data &other)
{
    const persistable::type_meta_data first(one);
    const persistable::type_meta_data second(other);
    // The counts must match before std::equal runs, since it steps through the second range for as
    // long as the first lasts. Order counts: the pairs a, b differ from b, a.
    if (first.count() != second.count())
        return false;
    return std::equal(first.begin(), first.end(), second.begin());
}

} // namespace

bool persistable::operator==(const persistable &other) const
{
    if (this == &other)
        return true;
    // The fetch stamp and any old-form meta data are left out, so two objects differing only in
    // these compare equal.
    if (m_id != other.m_id || m_dt_creation != other.m_dt_creation
        || m_dt_modification != other.m_dt_modification
        || m_user_id_creation != other.m_user_id_creation
        || m_user_id_modification != other.m_user_id_modification
        || m_app_version != other.m_app_version)
        return false;
    // A missing collection equals only another missing one; against an empty collection the result
    // is false.
    if (!m_lstMetaData || !other.m_lstMetaData)
        return !m_lstMetaData && !other.m_lstMetaData;
    // Objects sharing one collection are equal here without the two copies that sameMetaData
    // takes.
    if (m_lstMetaData == other.m_lstMetaData)
        return true;
    return sameMetaData(*m_lstMetaData, *other.m_lstMetaData);
}

QDataStream &operator<<(QDataStream &stream, const persistable &object)
{
    // The descriptor passed is that of persistable itself, whatever the object's derived class;
    // loading uses the same one, so both directions must stay paired.
    kz::KzSerializeRegistered_Helper::save(
        stream, kz::KzSingleton<kz::KzClass<persistable>>::getSingleton(), &object);
    return stream;
}

QDataStream &operator>>(QDataStream &stream, persistable &object)
{
    // A failed read sets the stream's status, which the caller reads.
    (void)kz::KzSerializeRegistered_Helper::load(
        stream, kz::KzSingleton<kz::KzClass<persistable>>::getSingleton(), &object);
    return stream;
}

} // namespace model
