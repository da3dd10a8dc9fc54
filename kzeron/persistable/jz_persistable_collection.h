#pragma once

#include "core/mapping/support/kz_bool.h"
#include "kzeron/dao/kz_dao_save_mode.h"
#include "kzeron/database/kz_sql_query.h"
#include "kzeron/registry/kz_invalid_value_x.h"
#include "kzeron/support/kzeron_export.h"

#include <QJsonValue>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>

#include <memory>

namespace kz {

class JzClass;
class JzPersistable;

// A collection of objects of one mapped class, used without knowing the
// class: the persistence, validation and JSON operations of a whole
// collection, then access to its elements by position. The operations work
// on the collection's own elements (each by the id it holds) or on its
// class's table; the id arguments and the collection arguments are not
// read, and rows always go into the collection the operation runs on. A
// relation list with at least one entry selects the form with relations.
// Database operations answer an invalid QSqlError on success.
class KZERON_EXPORT JzPersistableCollection
{
public:
    JzPersistableCollection() = default;
    virtual ~JzPersistableCollection();

    JzPersistableCollection(const JzPersistableCollection &) = delete;
    JzPersistableCollection &operator=(const JzPersistableCollection &) = delete;

    // Rows of the class that the query selects; 0 after any failure.
    virtual long kzCount(const KzSqlQuery &query, QSqlDatabase *database,
                         const QList<QString> &relation) = 0;
    [[nodiscard]] virtual QSqlError kzCount(long &count, const KzSqlQuery &query, QSqlDatabase *database,
                              const QList<QString> &relation) = 0;
    [[nodiscard]] virtual QSqlError kzFetchById(const QVariant &id, const QList<QString> &columns,
                                  const QList<QString> &relation, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzFetchAll(JzPersistableCollection *list, const QList<QString> &columns,
                                 const QList<QString> &relation, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzFetchByQuery(const KzSqlQuery &query, JzPersistableCollection *list,
                                     const QList<QString> &columns,
                                     const QList<QString> &relation, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzInsert(const QList<QString> &relation, QSqlDatabase *database,
                               bool useExecBatch) = 0;
    [[nodiscard]] virtual QSqlError kzUpdate(const KzSqlQuery &query, const QList<QString> &columns,
                               const QList<QString> &relation, QSqlDatabase *database,
                               bool useExecBatch) = 0;
    [[nodiscard]] virtual QSqlError kzSave(const QList<QString> &relation, QSqlDatabase *database,
                             dao::save_mode::e_save_mode saveMode) = 0;
    [[nodiscard]] virtual QSqlError kzDeleteById(const QVariant &id, QSqlDatabase *database,
                                   bool useExecBatch) = 0;
    [[nodiscard]] virtual QSqlError kzDeleteAll(QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzDeleteByQuery(const KzSqlQuery &query, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzDestroyById(const QVariant &id, QSqlDatabase *database,
                                    bool useExecBatch) = 0;
    [[nodiscard]] virtual QSqlError kzDestroyAll(QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzDestroyByQuery(const KzSqlQuery &query, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzExecuteQuery(KzSqlQuery &query, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual QSqlError kzExecuteQuery(KzSqlQuery &query, JzPersistableCollection *list,
                                     QSqlDatabase *database) = 0;
    // Whether every element has its row; any failure answers false.
    virtual KzBool kzExist(const QVariant &id, QSqlDatabase *database) = 0;
    [[nodiscard]] virtual KzInvalidValueX kzValidate(const QList<QString> &groups) = 0;
    // A new, empty collection of the same kind and class.
    virtual std::shared_ptr<JzPersistableCollection> kzNewPersistableCollection(
        bool asList) const = 0;
    virtual JzClass *kzClass() const = 0;
    virtual QString toJson(const QString &format) const = 0;
    virtual QJsonValue toJson_(const QString &format) const = 0;
    virtual KzBool fromJson(const QString &json, const QString &format) = 0;
    virtual KzBool fromJson_(const QJsonValue &json, const QString &format) = 0;

    virtual long __count() const = 0;
    virtual void __clear() = 0;
    // False, with nothing removed, outside 0 to __count() - 1.
    virtual bool __remove(long index) = 0;
    // The element at the position; an empty pointer for an empty element and
    // outside 0 to __count() - 1.
    virtual std::shared_ptr<JzPersistable> __at(long index) const = 0;
};

} // namespace kz
