#include "kzeron/persistable/jz_persistable.h"

#include "kzeron/persistable/jz_persistable_collection.h"

namespace kz {

JzPersistable::~JzPersistable() = default;

QSqlError JzPersistable::unsupportedOperation(const char *operation)
{
    return QSqlError(QStringLiteral("[Kzeron] '%1()' is not implemented by the class of this object")
                         .arg(QString::fromLatin1(operation)),
                     QString(), QSqlError::UnknownError);
}

long JzPersistable::kzCount(const KzSqlQuery &, QSqlDatabase *, const QList<QString> &)
{
    return 0;
}

QSqlError JzPersistable::kzCount(long &count, const KzSqlQuery &, QSqlDatabase *,
                                 const QList<QString> &)
{
    count = 0;
    return unsupportedOperation("kzCount");
}

QSqlError JzPersistable::kzFetchById(const QVariant &, const QList<QString> &,
                                     const QList<QString> &, QSqlDatabase *)
{
    return unsupportedOperation("kzFetchById");
}

QSqlError JzPersistable::kzFetchAll(JzPersistableCollection *, const QList<QString> &,
                                    const QList<QString> &, QSqlDatabase *)
{
    return unsupportedOperation("kzFetchAll");
}

QSqlError JzPersistable::kzFetchByQuery(const KzSqlQuery &, JzPersistableCollection *,
                                        const QList<QString> &, const QList<QString> &,
                                        QSqlDatabase *)
{
    return unsupportedOperation("kzFetchByQuery");
}

QSqlError JzPersistable::kzInsert(const QList<QString> &, QSqlDatabase *, bool)
{
    return unsupportedOperation("kzInsert");
}

QSqlError JzPersistable::kzUpdate(const KzSqlQuery &, const QList<QString> &,
                                  const QList<QString> &, QSqlDatabase *, bool)
{
    return unsupportedOperation("kzUpdate");
}

QSqlError JzPersistable::kzSave(const QList<QString> &, QSqlDatabase *,
                                dao::save_mode::e_save_mode)
{
    return unsupportedOperation("kzSave");
}

QSqlError JzPersistable::kzDeleteById(const QVariant &, QSqlDatabase *, bool)
{
    return unsupportedOperation("kzDeleteById");
}

QSqlError JzPersistable::kzDeleteAll(QSqlDatabase *)
{
    return unsupportedOperation("kzDeleteAll");
}

QSqlError JzPersistable::kzDeleteByQuery(const KzSqlQuery &, QSqlDatabase *)
{
    return unsupportedOperation("kzDeleteByQuery");
}

QSqlError JzPersistable::kzDestroyById(const QVariant &, QSqlDatabase *, bool)
{
    return unsupportedOperation("kzDestroyById");
}

QSqlError JzPersistable::kzDestroyAll(QSqlDatabase *)
{
    return unsupportedOperation("kzDestroyAll");
}

QSqlError JzPersistable::kzDestroyByQuery(const KzSqlQuery &, QSqlDatabase *)
{
    return unsupportedOperation("kzDestroyByQuery");
}

QSqlError JzPersistable::kzExecuteQuery(KzSqlQuery &, QSqlDatabase *)
{
    return unsupportedOperation("kzExecuteQuery");
}

QSqlError JzPersistable::kzExecuteQuery(KzSqlQuery &, JzPersistableCollection *, QSqlDatabase *)
{
    return unsupportedOperation("kzExecuteQuery");
}

KzBool JzPersistable::kzExist(const QVariant &, QSqlDatabase *)
{
    return KzBool(false, 0, QString());
}

KzInvalidValueX JzPersistable::kzValidate(const QList<QString> &)
{
    return KzInvalidValueX();
}

std::shared_ptr<JzPersistableCollection> JzPersistable::kzNewPersistableCollection(bool) const
{
    return nullptr;
}

JzClass *JzPersistable::kzClass() const
{
    return nullptr;
}

QString JzPersistable::toJson(const QString &) const
{
    return QString();
}

QJsonValue JzPersistable::toJson_(const QString &) const
{
    return QJsonValue();
}

KzBool JzPersistable::fromJson(const QString &, const QString &)
{
    return KzBool(false, 0, QString());
}

KzBool JzPersistable::fromJson_(const QJsonValue &, const QString &)
{
    return KzBool(false, 0, QString());
}

} // namespace kz
