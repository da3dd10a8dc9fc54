/*
 * Gives a mapped model class the overrides of the persistable interface through two macros that
 * are expanded as a pair: one declares them in the class body, the other defines them in the
 * class's .cpp. The definitions hold no logic of their own: they pass the object, the query and
 * the database pointer on, mostly to kz::KzPersistable_Generic<T>, while the delete and destroy
 * operations on all rows or by query, and the query run on the object alone, go straight to
 * kz::dao functions. Results and QSqlError values come back unchanged. Delete and destroy by
 * identifier share one function, deleteById, told apart by a last argument of true or false. A
 * changed signature must therefore be changed in the interface, in both macros and in the function
 * called.
 */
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

// Declared at global scope, because the same line inside namespace kz would name a different class
// and the stream operators would no longer match Qt's type. The name alone is enough for a model
// header to declare its two operators, which take and return the stream by reference. Code that
// really streams an object needs the full Qt header. The declaring macro does not declare these
// operators, so a model header has to do it after the class, in the class's own namespace, where
// argument-dependent lookup finds them.
class QDataStream;

namespace kz {
// Only a pointer to it is returned by kzClass(), so model headers compile without the descriptor
// headers. The full type is needed where KZ_PERSISTABLE_CPP is expanded, since the body there
// converts a KzClass<T> pointer to this base. That pointer refers to the shared descriptor held by
// KzSingleton, so callers must not delete it. Asking for it can do real work: on first use the
// descriptor is built, which builds the base class's descriptor and then runs register_class for
// T, so that function must be defined for T or the program does not link.
class JzClass;
// A forward declaration suffices for both uses in the declaring macro: the raw kz__list pointers
// and the std::shared_ptr returned by kzNewPersistableCollection, because a function may be
// declared with a shared_ptr to an incomplete type. Code that calls a method on the collection
// needs its full header. The two uses differ in ownership: kzFetchAll, kzFetchByQuery and the list
// form of kzExecuteQuery receive a plain pointer to a collection that the caller holds and keeps
// alive for the call, while kzNewPersistableCollection hands out a share in one.
class JzPersistableCollection;
} // namespace kz

// Names from the library are written with kz:: because the text expands inside T's namespace, and
// the kz__ prefix keeps parameters apart from T's members. Comments in the body must use the block
// form: lines are joined before comments are removed, so a double slash would swallow the rest of
// the macro. With override, a signature that drifts from the interface fails to compile. For
// KZ_PERSISTABLE_HPP(comment) the last line becomes std::shared_ptr<comment> getThis(), which
// locks weak_from_this() and so also gives null inside T's constructor. Pass T unqualified, as the
// paired macro defines the stream operators in the surrounding namespace.
#define KZ_PERSISTABLE_HPP(T)                                                                  \
public:                                                                                        \
    long kzCount(const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database,                  \
                 const QList<QString> &kz__relation) override;                                 \
    [[nodiscard]] QSqlError kzCount(long &kz__count, const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database, \
                      const QList<QString> &kz__relation) override;                            \
    [[nodiscard]] QSqlError kzFetchById(const QVariant &kz__id, const QList<QString> &kz__columns, \
                          const QList<QString> &kz__relation, QSqlDatabase *kz__database) override; \
    [[nodiscard]] QSqlError kzFetchAll(kz::JzPersistableCollection *kz__list, const QList<QString> &kz__columns, \
                         const QList<QString> &kz__relation, QSqlDatabase *kz__database) override; \
    [[nodiscard]] QSqlError kzFetchByQuery(const kz::KzSqlQuery &kz__query, kz::JzPersistableCollection *kz__list, \
                             const QList<QString> &kz__columns, const QList<QString> &kz__relation, \
                             QSqlDatabase *kz__database) override;                             \
    [[nodiscard]] QSqlError kzInsert(const QList<QString> &kz__relation, QSqlDatabase *kz__database, \
                       bool kz__useExecBatch) override;                                        \
    [[nodiscard]] QSqlError kzUpdate(const kz::KzSqlQuery &kz__query, const QList<QString> &kz__columns, \
                       const QList<QString> &kz__relation, QSqlDatabase *kz__database,         \
                       bool kz__useExecBatch) override;                                        \
    [[nodiscard]] QSqlError kzSave(const QList<QString> &kz__relation, QSqlDatabase *kz__database, \
                     kz::dao::save_mode::e_save_mode kz__saveMode) override;                   \
    [[nodiscard]] QSqlError kzDeleteById(const QVariant &kz__id, QSqlDatabase *kz__database,   \
                           bool kz__useExecBatch) override;                                    \
    [[nodiscard]] QSqlError kzDeleteAll(QSqlDatabase *kz__database) override;                  \
    [[nodiscard]] QSqlError kzDeleteByQuery(const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database) override; \
    [[nodiscard]] QSqlError kzDestroyById(const QVariant &kz__id, QSqlDatabase *kz__database,  \
                            bool kz__useExecBatch) override;                                   \
    [[nodiscard]] QSqlError kzDestroyAll(QSqlDatabase *kz__database) override;                 \
    [[nodiscard]] QSqlError kzDestroyByQuery(const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database) override; \
    [[nodiscard]] QSqlError kzExecuteQuery(kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database) override; \
    [[nodiscard]] QSqlError kzExecuteQuery(kz::KzSqlQuery &kz__query, kz::JzPersistableCollection *kz__list, \
                             QSqlDatabase *kz__database) override;                             \
    kz::KzBool kzExist(const QVariant &kz__id, QSqlDatabase *kz__database) override;           \
    [[nodiscard]] kz::KzInvalidValueX kzValidate(const QList<QString> &kz__groups) override;   \
    std::shared_ptr<kz::JzPersistableCollection> kzNewPersistableCollection(                   \
        bool kz__asList) const override;                                                       \
    kz::JzClass *kzClass() const override;                                                     \
    QString toJson(const QString &kz__format) const override;                                  \
    QJsonValue toJson_(const QString &kz__format) const override;                              \
    kz::KzBool fromJson(const QString &kz__json, const QString &kz__format) override;          \
    kz::KzBool fromJson_(const QJsonValue &kz__json, const QString &kz__format) override;      \
    /* The object's owning shared pointer; null when no shared pointer owns it. */             \
    std::shared_ptr<T> getThis();

// Defines what KZ_PERSISTABLE_HPP(T) declares and T's data-stream operators;
// every operation hands over to kz::KzPersistable_Generic<T>.
#define KZ_PERSISTABLE_CPP(T)                                                                  \
    long T::kzCount(const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database,               \
                    const QList<QString> &kz__relation)                                        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::count(kz__query, kz__database, kz__relation);     \
    }                                                                                          \
    QSqlError T::kzCount(long &kz__count, const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database, \
                         const QList<QString> &kz__relation)                                   \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::count(kz__count, kz__query, kz__database, kz__relation); \
    }                                                                                          \
    QSqlError T::kzFetchById(const QVariant &kz__id, const QList<QString> &kz__columns,        \
                             const QList<QString> &kz__relation, QSqlDatabase *kz__database)   \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fetchById(*this, kz__id, kz__columns, kz__relation, kz__database); \
    }                                                                                          \
    QSqlError T::kzFetchAll(kz::JzPersistableCollection *kz__list, const QList<QString> &kz__columns, \
                            const QList<QString> &kz__relation, QSqlDatabase *kz__database)    \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fetchAll(kz__list, kz__columns, kz__relation, kz__database); \
    }                                                                                          \
    QSqlError T::kzFetchByQuery(const kz::KzSqlQuery &kz__query, kz::JzPersistableCollection *kz__list, \
                                const QList<QString> &kz__columns, const QList<QString> &kz__relation, \
                                QSqlDatabase *kz__database)                                    \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fetchByQuery(kz__query, kz__list, kz__columns, kz__relation, \
                                                          kz__database);                       \
    }                                                                                          \
    QSqlError T::kzInsert(const QList<QString> &kz__relation, QSqlDatabase *kz__database, bool) \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::insert(*this, kz__relation, kz__database);        \
    }                                                                                          \
    QSqlError T::kzUpdate(const kz::KzSqlQuery &kz__query, const QList<QString> &kz__columns,  \
                          const QList<QString> &kz__relation, QSqlDatabase *kz__database, bool) \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::update(*this, kz__query, kz__columns, kz__relation, kz__database); \
    }                                                                                          \
    QSqlError T::kzSave(const QList<QString> &kz__relation, QSqlDatabase *kz__database,        \
                        kz::dao::save_mode::e_save_mode kz__saveMode)                          \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::save(*this, kz__relation, kz__database, kz__saveMode); \
    }                                                                                          \
    QSqlError T::kzDeleteById(const QVariant &kz__id, QSqlDatabase *kz__database, bool)        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::deleteById(*this, kz__id, kz__database, true);    \
    }                                                                                          \
    QSqlError T::kzDeleteAll(QSqlDatabase *kz__database)                                       \
    {                                                                                          \
        return kz::dao::delete_all<T>(kz__database);                                           \
    }                                                                                          \
    QSqlError T::kzDeleteByQuery(const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database)  \
    {                                                                                          \
        return kz::dao::delete_by_query<T>(kz__query, kz__database);                           \
    }                                                                                          \
    QSqlError T::kzDestroyById(const QVariant &kz__id, QSqlDatabase *kz__database, bool)       \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::deleteById(*this, kz__id, kz__database, false);   \
    }                                                                                          \
    QSqlError T::kzDestroyAll(QSqlDatabase *kz__database)                                      \
    {                                                                                          \
        return kz::dao::destroy_all<T>(kz__database);                                          \
    }                                                                                          \
    QSqlError T::kzDestroyByQuery(const kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database) \
    {                                                                                          \
        return kz::dao::destroy_by_query<T>(kz__query, kz__database);                          \
    }                                                                                          \
    QSqlError T::kzExecuteQuery(kz::KzSqlQuery &kz__query, QSqlDatabase *kz__database)         \
    {                                                                                          \
        return kz::dao::execute_query(kz__query, *this, kz__database);                         \
    }                                                                                          \
    QSqlError T::kzExecuteQuery(kz::KzSqlQuery &kz__query, kz::JzPersistableCollection *kz__list, \
                                QSqlDatabase *kz__database)                                    \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::executeQuery(kz__query, kz__list, kz__database);  \
    }                                                                                          \
    kz::KzBool T::kzExist(const QVariant &kz__id, QSqlDatabase *kz__database)                  \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::exist(*this, kz__id, kz__database);               \
    }                                                                                          \
    kz::KzInvalidValueX T::kzValidate(const QList<QString> &kz__groups)                        \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::validate(*this, kz__groups);                      \
    }                                                                                          \
    std::shared_ptr<kz::JzPersistableCollection> T::kzNewPersistableCollection(bool kz__asList) \
        const                                                                                  \
    {                                                                                          \
        return kz::newPersistableCollection<T>(kz__asList);                                    \
    }                                                                                          \
    kz::JzClass *T::kzClass() const                                                            \
    {                                                                                          \
        return kz::KzSingleton<kz::KzClass<T>>::getSingleton();                                \
    }                                                                                          \
    QString T::toJson(const QString &kz__format) const                                         \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::toJson(*this, kz__format);                        \
    }                                                                                          \
    QJsonValue T::toJson_(const QString &kz__format) const                                     \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::toJson_(*this, kz__format);                       \
    }                                                                                          \
    kz::KzBool T::fromJson(const QString &kz__json, const QString &kz__format)                 \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fromJson(*this, kz__json, kz__format);            \
    }                                                                                          \
    kz::KzBool T::fromJson_(const QJsonValue &kz__json, const QString &kz__format)             \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::fromJson_(*this, kz__json, kz__format);           \
    }                                                                                          \
    std::shared_ptr<T> T::getThis()                                                            \
    {                                                                                          \
        return weak_from_this().lock();                                                        \
    }                                                                                          \
    QDataStream &operator<<(QDataStream &kz__stream, const T &kz__object)                      \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::save(kz__stream, kz__object);                     \
    }                                                                                          \
    QDataStream &operator>>(QDataStream &kz__stream, T &kz__object)                            \
    {                                                                                          \
        return kz::KzPersistable_Generic<T>::load(kz__stream, kz__object);                     \
    }
