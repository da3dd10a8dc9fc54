#pragma once

// The persistable interface of a model class T, written once for every class.
//
// In the class body (T derives from model::persistable, then from
// std::enable_shared_from_this<T>):
//
//     class comment : public persistable, public std::enable_shared_from_this<comment>
//     {
//         Q_OBJECT
//         KZ_PERSISTABLE_HPP(comment)
//     public:
//         ...
//     };
//
// After the class, in T's namespace, its data-stream operators:
//
//     QDataStream &operator<<(QDataStream &stream, const comment &object);
//     QDataStream &operator>>(QDataStream &stream, comment &object);
//
// In T's .cpp, which includes "core/mapping/persistable/kz_persistable_impl.h",
// inside T's namespace:
//
//     KZ_PERSISTABLE_CPP(comment)
//
// The header macro leaves the access at public.

#include "core/mapping/support/kz_bool.h"
#include "kzeron/dao/kz_dao_save_mode.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/persistable/jz_persistable.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QJsonValue>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>

class QDataStream;

namespace kz {
class JzClass;
class JzPersistableCollection;
} // namespace kz

#define KZ_PERSISTABLE_HPP(T)                                                                  \
public:                                                                                        \
    long kzCount(const kz::KzSqlQuery &query, QSqlDatabase *database,                          \
                 const QList<QString> &relation) override;                                     \
    [[nodiscard]] QSqlError kzCount(long &count, const kz::KzSqlQuery &query, QSqlDatabase *database, \
                      const QList<QString> &relation) override;                                \
    [[nodiscard]] QSqlError kzFetchById(const QVariant &id, const QList<QString> &columns,      \
                          const QList<QString> &relation, QSqlDatabase *database) override;    \
    [[nodiscard]] QSqlError kzFetchAll(kz::JzPersistableCollection *list, const QList<QString> &columns, \
                         const QList<QString> &relation, QSqlDatabase *database) override;     \
    [[nodiscard]] QSqlError kzFetchByQuery(const kz::KzSqlQuery &query, kz::JzPersistableCollection *list, \
                             const QList<QString> &columns, const QList<QString> &relation,    \
                             QSqlDatabase *database) override;                                 \
    [[nodiscard]] QSqlError kzInsert(const QList<QString> &relation, QSqlDatabase *database,   \
                       bool useExecBatch) override;                                            \
    [[nodiscard]] QSqlError kzUpdate(const kz::KzSqlQuery &query, const QList<QString> &columns, \
                       const QList<QString> &relation, QSqlDatabase *database,                 \
                       bool useExecBatch) override;                                            \
    [[nodiscard]] QSqlError kzSave(const QList<QString> &relation, QSqlDatabase *database,     \
                     kz::dao::save_mode::e_save_mode saveMode) override;                       \
    [[nodiscard]] QSqlError kzDeleteById(const QVariant &id, QSqlDatabase *database,           \
                           bool useExecBatch) override;                                        \
    [[nodiscard]] QSqlError kzDeleteAll(QSqlDatabase *database) override;                      \
    [[nodiscard]] QSqlError kzDeleteByQuery(const kz::KzSqlQuery &query, QSqlDatabase *database) override; \
    [[nodiscard]] QSqlError kzDestroyById(const QVariant &id, QSqlDatabase *database,          \
                            bool useExecBatch) override;                                       \
    [[nodiscard]] QSqlError kzDestroyAll(QSqlDatabase *database) override;                     \
    [[nodiscard]] QSqlError kzDestroyByQuery(const kz::KzSqlQuery &query, QSqlDatabase *database) override; \
    [[nodiscard]] QSqlError kzExecuteQuery(kz::KzSqlQuery &query, QSqlDatabase *database) override; \
    [[nodiscard]] QSqlError kzExecuteQuery(kz::KzSqlQuery &query, kz::JzPersistableCollection *list, \
                             QSqlDatabase *database) override;                                 \
    kz::KzBool kzExist(const QVariant &id, QSqlDatabase *database) override;                   \
    [[nodiscard]] kz::KzInvalidValueX kzValidate(const QList<QString> &groups) override;       \
    std::shared_ptr<kz::JzPersistableCollection> kzNewPersistableCollection(                   \
        bool asList) const override;                                                           \
    kz::JzClass *kzClass() const override;                                                     \
    QString toJson(const QString &format) const override;                                      \
    QJsonValue toJson_(const QString &format) const override;                                  \
    kz::KzBool fromJson(const QString &json, const QString &format) override;                  \
    kz::KzBool fromJson_(const QJsonValue &json, const QString &format) override;              \
    /* The object's owning shared pointer; null when no shared pointer owns it. */             \
    std::shared_ptr<T> getThis();

// Defines what KZ_PERSISTABLE_HPP(T) declares and T's data-stream operators;
// every operation hands over to kz::KzPersistable_Generic<T>.
#define KZ_PERSISTABLE_CPP(T)                                                                  \
    long T::kzCount(const kz::KzSqlQuery &query, QSqlDatabase *database,                       \
                    const QList<QString> &relation)                                            \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::count(query, database, relation);                 \
    }                                                                                          \
    QSqlError T::kzCount(long &count, const kz::KzSqlQuery &query, QSqlDatabase *database,     \
                         const QList<QString> &relation)                                       \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::count(count, query, database, relation);          \
    }                                                                                          \
    QSqlError T::kzFetchById(const QVariant &id, const QList<QString> &columns,                \
                             const QList<QString> &relation, QSqlDatabase *database)           \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fetchById(*this, id, columns, relation, database);\
    }                                                                                          \
    QSqlError T::kzFetchAll(kz::JzPersistableCollection *list, const QList<QString> &columns,  \
                            const QList<QString> &relation, QSqlDatabase *database)            \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fetchAll(list, columns, relation, database);      \
    }                                                                                          \
    QSqlError T::kzFetchByQuery(const kz::KzSqlQuery &query, kz::JzPersistableCollection *list,\
                                const QList<QString> &columns, const QList<QString> &relation, \
                                QSqlDatabase *database)                                        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fetchByQuery(query, list, columns, relation,      \
                                                          database);                           \
    }                                                                                          \
    QSqlError T::kzInsert(const QList<QString> &relation, QSqlDatabase *database, bool)        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::insert(*this, relation, database);                \
    }                                                                                          \
    QSqlError T::kzUpdate(const kz::KzSqlQuery &query, const QList<QString> &columns,          \
                          const QList<QString> &relation, QSqlDatabase *database, bool)        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::update(*this, query, columns, relation, database);\
    }                                                                                          \
    QSqlError T::kzSave(const QList<QString> &relation, QSqlDatabase *database,                \
                        kz::dao::save_mode::e_save_mode saveMode)                              \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::save(*this, relation, database, saveMode);        \
    }                                                                                          \
    QSqlError T::kzDeleteById(const QVariant &id, QSqlDatabase *database, bool)                \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::deleteById(*this, id, database, true);            \
    }                                                                                          \
    QSqlError T::kzDeleteAll(QSqlDatabase *database)                                           \
    {                                                                                          \
        return kz::dao::delete_all<T>(database);                                               \
    }                                                                                          \
    QSqlError T::kzDeleteByQuery(const kz::KzSqlQuery &query, QSqlDatabase *database)          \
    {                                                                                          \
        return kz::dao::delete_by_query<T>(query, database);                                   \
    }                                                                                          \
    QSqlError T::kzDestroyById(const QVariant &id, QSqlDatabase *database, bool)               \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::deleteById(*this, id, database, false);           \
    }                                                                                          \
    QSqlError T::kzDestroyAll(QSqlDatabase *database)                                          \
    {                                                                                          \
        return kz::dao::destroy_all<T>(database);                                              \
    }                                                                                          \
    QSqlError T::kzDestroyByQuery(const kz::KzSqlQuery &query, QSqlDatabase *database)         \
    {                                                                                          \
        return kz::dao::destroy_by_query<T>(query, database);                                  \
    }                                                                                          \
    QSqlError T::kzExecuteQuery(kz::KzSqlQuery &query, QSqlDatabase *database)                 \
    {                                                                                          \
        return kz::dao::execute_query(query, *this, database);                                 \
    }                                                                                          \
    QSqlError T::kzExecuteQuery(kz::KzSqlQuery &query, kz::JzPersistableCollection *list,      \
                                QSqlDatabase *database)                                        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::executeQuery(query, list, database);              \
    }                                                                                          \
    kz::KzBool T::kzExist(const QVariant &id, QSqlDatabase *database)                          \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::exist(*this, id, database);                       \
    }                                                                                          \
    kz::KzInvalidValueX T::kzValidate(const QList<QString> &groups)                            \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::validate(*this, groups);                          \
    }                                                                                          \
    std::shared_ptr<kz::JzPersistableCollection> T::kzNewPersistableCollection(bool asList)    \
        const                                                                                  \
    {                                                                                          \
        return kz::newPersistableCollection<T>(asList);                                        \
    }                                                                                          \
    kz::JzClass *T::kzClass() const                                                            \
    {                                                                                          \
        return kz::KzSingleton<kz::KzClass<T>>::getSingleton();                                \
    }                                                                                          \
    QString T::toJson(const QString &format) const                                             \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::toJson(*this, format);                            \
    }                                                                                          \
    QJsonValue T::toJson_(const QString &format) const                                         \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::toJson_(*this, format);                           \
    }                                                                                          \
    kz::KzBool T::fromJson(const QString &json, const QString &format)                         \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fromJson(*this, json, format);                    \
    }                                                                                          \
    kz::KzBool T::fromJson_(const QJsonValue &json, const QString &format)                     \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fromJson_(*this, json, format);                   \
    }                                                                                          \
    std::shared_ptr<T> T::getThis()                                                            \
    {                                                                                          \
        return weak_from_this().lock();                                                        \
    }                                                                                          \
    QDataStream &operator<<(QDataStream &stream, const T &object)                              \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::save(stream, object);                             \
    }                                                                                          \
    QDataStream &operator>>(QDataStream &stream, T &object)                                    \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::load(stream, object);                             \
    }
