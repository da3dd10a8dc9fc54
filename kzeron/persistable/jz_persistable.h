#pragma once

#include "core/mapping/support/kz_bool.h"
#include "kzeron/dao/kz_dao_save_mode.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/registry/kz_invalid_value_x.h"
#include "kzeron/support/kzeron_export.h"

#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>

namespace kz {

class JzClass;
class JzPersistableCollection;

// The persistable interface of a mapped object: what code that knows an
// object only by its class (the script request object, generic tools) calls
// to count, read, write, delete, query, validate and convert objects of that
// class. A null database means the current one. Database operations answer
// an invalid QSqlError on success. A class that does not implement an
// operation answers it with the error of unsupportedOperation (a count of 0,
// false, no failure, no class, empty JSON).
class KZERON_EXPORT JzPersistable
{
public:
    JzPersistable() = default;
    virtual ~JzPersistable();

    virtual long kzCount(const KzSqlQuery &query, QSqlDatabase *database,
                         const QList<QString> &relation);
    [[nodiscard]] virtual QSqlError kzCount(long &count, const KzSqlQuery &query, QSqlDatabase *database,
                              const QList<QString> &relation);
    [[nodiscard]] virtual QSqlError kzFetchById(const QVariant &id, const QList<QString> &columns,
                                  const QList<QString> &relation, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzFetchAll(JzPersistableCollection *list, const QList<QString> &columns,
                                 const QList<QString> &relation, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzFetchByQuery(const KzSqlQuery &query, JzPersistableCollection *list,
                                     const QList<QString> &columns,
                                     const QList<QString> &relation, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzInsert(const QList<QString> &relation, QSqlDatabase *database,
                               bool useExecBatch);
    [[nodiscard]] virtual QSqlError kzUpdate(const KzSqlQuery &query, const QList<QString> &columns,
                               const QList<QString> &relation, QSqlDatabase *database,
                               bool useExecBatch);
    [[nodiscard]] virtual QSqlError kzSave(const QList<QString> &relation, QSqlDatabase *database,
                             dao::save_mode::e_save_mode saveMode);
    [[nodiscard]] virtual QSqlError kzDeleteById(const QVariant &id, QSqlDatabase *database,
                                   bool useExecBatch);
    [[nodiscard]] virtual QSqlError kzDeleteAll(QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzDeleteByQuery(const KzSqlQuery &query, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzDestroyById(const QVariant &id, QSqlDatabase *database,
                                    bool useExecBatch);
    [[nodiscard]] virtual QSqlError kzDestroyAll(QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzDestroyByQuery(const KzSqlQuery &query, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzExecuteQuery(KzSqlQuery &query, QSqlDatabase *database);
    [[nodiscard]] virtual QSqlError kzExecuteQuery(KzSqlQuery &query, JzPersistableCollection *list,
                                     QSqlDatabase *database);
    virtual KzBool kzExist(const QVariant &id, QSqlDatabase *database);
    [[nodiscard]] virtual KzInvalidValueX kzValidate(const QList<QString> &groups);
    virtual std::shared_ptr<JzPersistableCollection> kzNewPersistableCollection(
        bool asList) const;
    virtual JzClass *kzClass() const;
    virtual QString toJson(const QString &format) const;
    virtual QJsonValue toJson_(const QString &format) const;
    virtual KzBool fromJson(const QString &json, const QString &format);
    virtual KzBool fromJson_(const QJsonValue &json, const QString &format);

    // The error of an operation that the object's class does not implement.
    [[nodiscard]] static QSqlError unsupportedOperation(const char *operation);
};

} // namespace kz

Q_DECLARE_INTERFACE(kz::JzPersistable, "kz::JzPersistable")
