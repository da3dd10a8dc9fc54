#pragma once

// The bodies of the persistable interface of a model class T (see
// kz_persistable_macros.h): each hands over to one data-access operation of
// T, to T's class descriptor or to the core's JSON and data-stream forms of
// registered classes, and returns that outcome unchanged. The only texts of
// their own are those of the id step and of the collection step below.

#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/persistable/kz_new_persistable_collection.h"
#include "core/mapping/persistable/kz_persistable_collection.h"
#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/mapping/support/kz_validation.h"
#include "kzeron/archives/kz_serialize_registered.h"
#include "kzeron/json/kz_serialize_json_registered.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"

#include <QDataStream>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QtDebug>

#include <memory>

namespace kz {

namespace detail {

// Logs "[Kzeron] problem with '<method>()' method : '<what>'" and returns the
// same text as an error.
[[nodiscard]] inline QSqlError persistableProblem(const char *method, const char *what)
{
    const QString text = QStringLiteral("[Kzeron] problem with '%1()' method : '%2'")
                             .arg(QString::fromLatin1(method), QString::fromLatin1(what));
    qDebug("%s", qPrintable(text));
    return QSqlError(text, QString(), QSqlError::UnknownError);
}

} // namespace detail

template <class T>
struct KzPersistable_Generic
{
    using type_collection = KzCollection<long, std::shared_ptr<T>>;
    using type_persistable_collection = KzPersistableCollection<long, std::shared_ptr<T>, T>;

    static long count(const KzSqlQuery &query, QSqlDatabase *database,
                      const QList<QString> &relation)
    {
        if (relation.isEmpty())
            return dao::count<T>(query, database);
        long counter = 0;
        (void)dao::count_with_relation<T>(counter, relation, query, database); // 0 after a failure
        return counter;
    }

    [[nodiscard]] static QSqlError count(long &counter, const KzSqlQuery &query, QSqlDatabase *database,
                           const QList<QString> &relation)
    {
        if (relation.isEmpty())
            return dao::count<T>(counter, query, database);
        return dao::count_with_relation<T>(counter, relation, query, database);
    }

    [[nodiscard]] static QSqlError fetchById(T &object, const QVariant &id, const QList<QString> &columns,
                               const QList<QString> &relation, QSqlDatabase *database)
    {
        if (!writeId(object, id))
            return detail::persistableProblem("kzFetchById", idNotRegistered());
        if (relation.isEmpty())
            return dao::fetch_by_id(object, database, columns);
        return dao::fetch_by_id_with_relation(relation, object, database);
    }

    [[nodiscard]] static QSqlError fetchAll(JzPersistableCollection *list, const QList<QString> &columns,
                              const QList<QString> &relation, QSqlDatabase *database)
    {
        return fetchByQuery("kzFetchAll", KzSqlQuery(), list, columns, relation, database);
    }

    [[nodiscard]] static QSqlError fetchByQuery(const KzSqlQuery &query, JzPersistableCollection *list,
                                  const QList<QString> &columns, const QList<QString> &relation,
                                  QSqlDatabase *database)
    {
        return fetchByQuery("kzFetchByQuery", query, list, columns, relation, database);
    }

    [[nodiscard]] static QSqlError insert(T &object, const QList<QString> &relation, QSqlDatabase *database)
    {
        if (relation.isEmpty())
            return dao::insert(object, database);
        return dao::insert_with_relation(relation, object, database);
    }

    [[nodiscard]] static QSqlError update(T &object, const KzSqlQuery &query, const QList<QString> &columns,
                            const QList<QString> &relation, QSqlDatabase *database)
    {
        if (relation.isEmpty())
            return dao::update_by_query(query, object, database, columns);
        return dao::update_by_query_with_relation(relation, query, object, database);
    }

    // A save mode other than none saves recursively through every relation,
    // whatever the relation list holds.
    [[nodiscard]] static QSqlError save(T &object, const QList<QString> &relation, QSqlDatabase *database,
                          dao::save_mode::e_save_mode saveMode)
    {
        if (saveMode != dao::save_mode::e_save_none)
            return dao::save_with_relation_recursive(object, saveMode, database);
        if (relation.isEmpty())
            return dao::save(object, database);
        return dao::save_with_relation(relation, object, database);
    }

    [[nodiscard]] static QSqlError deleteById(T &object, const QVariant &id, QSqlDatabase *database,
                                bool softDelete)
    {
        if (!writeId(object, id))
            return detail::persistableProblem(softDelete ? "kzDeleteById" : "kzDestroyById",
                                              idNotRegistered());
        if (softDelete)
            return dao::delete_by_id(object, database);
        return dao::destroy_by_id(object, database);
    }

    [[nodiscard]] static QSqlError executeQuery(KzSqlQuery &query, JzPersistableCollection *list,
                                  QSqlDatabase *database)
    {
        if (!list)
            return QSqlError();
        type_collection *keyed = keyedCollection(list);
        if (!keyed)
            return detail::persistableProblem("kzExecuteQuery", castFailed());
        keyed->clear();
        return dao::execute_query(query, *keyed, database);
    }

    static KzBool exist(T &object, const QVariant &id, QSqlDatabase *database)
    {
        if (!writeId(object, id))
            return KzBool(false, 0, detail::persistableProblem("kzExist", idNotRegistered()).text());
        return dao::exist(object, database);
    }

    // Without groups, the default group; with groups, the failures of each
    // group in the order given, each under the path of T's table name.
    [[nodiscard]] static KzInvalidValueX validate(T &object, const QList<QString> &groups)
    {
        if (groups.isEmpty())
            return validator::detail::KzValidator_Helper_Generic<T>::validate(object, QString());
        KzInvalidValueX failures;
        for (const QString &group : groups) {
            KzInvalidValueX ofGroup;
            validator::detail::validateWithClass<T>(ofGroup, &object, group);
            failures.insert(ofGroup);
        }
        return failures;
    }

    static QString toJson(const T &object, const QString &format)
    {
        const QJsonValue json = toJson_(object, format);
        const QJsonDocument document = json.isArray() ? QJsonDocument(json.toArray())
                                                      : QJsonDocument(json.toObject());
        return QString::fromUtf8(document.toJson(QJsonDocument::Indented));
    }

    static QJsonValue toJson_(const T &object, const QString &format)
    {
        return cvt::detail::KzSerializeJsonRegistered_Helper::save(descriptor(), &object, format);
    }

    // A text that does not parse leaves the object as it was.
    static KzBool fromJson(T &object, const QString &json, const QString &format)
    {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        if (error.error != QJsonParseError::NoError)
            return KzBool(false, error.error, error.errorString());
        const QJsonValue value = document.isArray() ? QJsonValue(document.array())
                                                    : QJsonValue(document.object());
        return fromJson_(object, value, format);
    }

    static KzBool fromJson_(T &object, const QJsonValue &json, const QString &format)
    {
        return cvt::detail::KzSerializeJsonRegistered_Helper::load(json, descriptor(), &object,
                                                                   format);
    }

    static QDataStream &save(QDataStream &stream, const T &object)
    {
        KzSerializeRegistered_Helper::save(stream, descriptor(), &object);
        return stream;
    }

    static QDataStream &load(QDataStream &stream, T &object)
    {
        // A failed read sets the stream's status, which the caller reads.
        (void)KzSerializeRegistered_Helper::load(stream, descriptor(), &object);
        return stream;
    }

private:
    static KzClass<T> *descriptor() { return KzSingleton<KzClass<T>>::getSingleton(); }

    static const char *idNotRegistered() { return "data member id not registered"; }

    static const char *castFailed()
    {
        return "dynamic_cast failed using collection kz::KzCollection< type_primary_key, "
               "std::shared_ptr<type> >";
    }

    // The id step: a valid id is written into the object first; an invalid
    // one leaves the id the object holds. False when T has no id member.
    static bool writeId(T &object, const QVariant &id)
    {
        if (!id.isValid())
            return true;
        JzDataMemberX *registry = descriptor()->getDataMemberX();
        JzDataMember *idMember = registry ? registry->getId_WithDaoStrategy() : nullptr;
        if (!idMember)
            return false;
        (void)idMember->fromVariant(&object, id, -1, cvt::context::e_ctx_database); // refused: kept
        return true;
    }

    // The keyed collection of a persistable collection of T; null for any
    // other collection.
    static type_collection *keyedCollection(JzPersistableCollection *list)
    {
        return dynamic_cast<type_persistable_collection *>(list);
    }

    // The collection step, then the fetch into the emptied keyed collection.
    [[nodiscard]] static QSqlError fetchByQuery(const char *method, const KzSqlQuery &query,
                                  JzPersistableCollection *list, const QList<QString> &columns,
                                  const QList<QString> &relation, QSqlDatabase *database)
    {
        if (!list)
            return QSqlError();
        type_collection *keyed = keyedCollection(list);
        if (!keyed)
            return detail::persistableProblem(method, castFailed());
        if (relation.isEmpty())
            return dao::fetch_by_query(query, *keyed, database, columns);
        return dao::fetch_by_query_with_relation(relation, query, *keyed, database);
    }
};

} // namespace kz
