#include "core/context/project_file_damage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace context {

namespace {

// The first value of a pragma's result; invalid when it cannot be read.
QVariant pragmaValue(QSqlDatabase &database, const QString &pragma, QString &failure)
{
    QSqlQuery query(database);
    if (query.exec(QStringLiteral("PRAGMA ") + pragma) && query.next())
        return query.value(0);
    failure = query.lastError().text();
    return QVariant();
}

QString sizeDamage(const QString &path, QSqlDatabase &database)
{
    QString failure;
    const qint64 pages = pragmaValue(database, QStringLiteral("page_count"), failure).toLongLong();
    const qint64 pageSize = pragmaValue(database, QStringLiteral("page_size"), failure).toLongLong();
    if (!failure.isEmpty())
        return failure;
    const qint64 size = QFileInfo(path).size();
    if (size == pages * pageSize)
        return QString();
    return QCoreApplication::translate("context", "its size (%1 bytes) is not that of its %2 pages of %3 bytes")
        .arg(size)
        .arg(pages)
        .arg(pageSize);
}

} // namespace

QString storedDamage(const QString &path, QSqlDatabase &database)
{
    const QString size = sizeDamage(path, database);
    if (!size.isEmpty())
        return size;
    // The full check compares every index with its table; the quick one
    // does not, and misses an index entry whose key no longer matches.
    QString failure;
    const QString verdict = pragmaValue(database, QStringLiteral("integrity_check(1)"), failure).toString();
    if (!failure.isEmpty())
        return failure;
    return verdict == QLatin1String("ok") ? QString() : verdict;
}

} // namespace context
