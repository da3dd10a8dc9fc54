#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_date_time_neutral.h"
#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QDataStream;

namespace kz {
namespace dao::detail {
class JzDao_Helper;
} // namespace dao::detail
} // namespace kz

namespace model {

// Base of every model class: the row id, creation and modification stamps,
// user ids, program version and free key-value meta data, the hooks that the
// data access runs around every insert, update, delete and fetch, and the
// process-wide switches with which importers turn that bookkeeping off.
// Objects are owned through std::shared_ptr.
class persistable : public QObject, public kz::JzPersistable
{
    Q_OBJECT
    Q_INTERFACES(kz::JzPersistable)

    friend void kz::register_class<kz::KzClass<model::persistable>>(
        kz::KzClass<model::persistable> &descriptor);

public:
    typedef kz::KzCollection<QString, QVariant> type_meta_data;
    typedef QHash<QString, QVariant> type_meta_data_old;

    persistable();
    explicit persistable(long id);
    ~persistable() override = 0;

    long getId() const { return m_id; }
    void setId(long id) { m_id = id; }

    QDateTime getDateCreation() const { return m_dt_creation.toDateTime(); }
    QDateTime getDateModification() const { return m_dt_modification.toDateTime(); }
    QDateTime getDateFetched() const { return m_dt_fetched.toDateTime(); }
    void setDateCreation(const QDateTime &dateTime) { m_dt_creation.setDateTime(dateTime); }
    void setDateModification(const QDateTime &dateTime) { m_dt_modification.setDateTime(dateTime); }

    long getUserIdCreation() const { return m_user_id_creation; }
    long getUserIdModification() const { return m_user_id_modification; }
    void setUserIdCreation(long userId) { m_user_id_creation = userId; }
    void setUserIdModification(long userId) { m_user_id_modification = userId; }

    long getAppVersion() const { return m_app_version; }

    virtual void init();
    // Lets go of the objects that the class holds; called before a tree of
    // objects is dropped.
    virtual void terminate();

    static void setDisableTriggers(bool disable);
    static void setDisableValidation(bool disable);
    static bool isValidationDisabled() { return m_bDisableValidation; }
    static void setDisableUpdateDateTimeModif(bool disable);
    static void setDisableCheckProjectVersion(bool disable);
    static void setDisableCreateInverseRelation(bool disable);

    // Meta data: key-value pairs in insertion order, one pair per key.
    QVariant getMetaData(const QString &key) const;
    // Replaces the value of a key in place, or appends the pair.
    void setMetaData(const QString &key, const QVariant &value);
    // Removes every pair of the key.
    void removeMetaData(const QString &key);
    long countMetaData() const;
    QList<QString> getAllMetaDataKeys() const;
    std::shared_ptr<type_meta_data> getAllMetaData() const { return m_lstMetaData; }
    void clearMetaData();
    void initMetaData();
    // Moves the old stored form of the meta data into the collection (when
    // the collection is empty) and drops the old form.
    void checkMetaData();

    // Converts the old-form meta data stored in the table of one class into
    // the current column; an empty text on success, else the error text.
    [[nodiscard]] static QString migrateMetaData(kz::JzClass *descriptor);

    // Adds the object's validation failures; derived classes call the base
    // first.
    virtual void kzIsValid(kz::KzInvalidValueX &invalidValues);
    // The class validator of every model class: runs the most derived kzIsValid.
    void kzIsValidInternal(kz::KzInvalidValueX &invalidValues);

    virtual void kzOnBeforeInsert(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnBeforeUpdate(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnBeforeDelete(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnBeforeFetch(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnAfterInsert(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnAfterUpdate(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnAfterDelete(kz::dao::detail::JzDao_Helper *dao);
    virtual void kzOnAfterFetch(kz::dao::detail::JzDao_Helper *dao);

    bool operator==(const persistable &other) const;

Q_SIGNALS:
    void kzOnBeforeInsert(model::persistable *object);
    void kzOnBeforeUpdate(model::persistable *object);
    void kzOnBeforeDelete(model::persistable *object);
    void kzOnBeforeFetch(model::persistable *object);
    void kzOnAfterInsert(model::persistable *object);
    void kzOnAfterUpdate(model::persistable *object);
    void kzOnAfterDelete(model::persistable *object);
    void kzOnAfterFetch(model::persistable *object);

protected:
    long m_id = 0;
    kz::KzDateTimeNeutral m_dt_creation;
    kz::KzDateTimeNeutral m_dt_modification;
    kz::KzDateTimeNeutral m_dt_fetched;
    long m_user_id_creation = 0;
    long m_user_id_modification = 0;
    std::shared_ptr<type_meta_data> m_lstMetaData;
    std::shared_ptr<type_meta_data_old> m_lstMetaDataOld;
    long m_app_version = 0;

    static bool m_bDisableTriggers;
    static bool m_bDisableValidation;
    static bool m_bDisableUpdateDateTimeModif;
    static bool m_bDisableCheckProjectVersion;
    static bool m_bDisableCreateInverseRelation;
};

QDataStream &operator<<(QDataStream &stream, const persistable &object);
QDataStream &operator>>(QDataStream &stream, persistable &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::persistable, QObject, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::persistable)
