/*
 * Turns the error of a failed SQLite statement into a sentence that names the file, or into an
 * empty string when the error is not about the file, so that a caller can tell the two cases
 * apart.
 */
#include "kzeron/database/kz_file_fault.h"

#include <QCoreApplication>

namespace kz {
namespace {

// SQLite's primary result codes that name a fault of the file.
const int sqlitePermission = 3;
const int sqliteReadOnly = 8;
const int sqliteFull = 13;

} // namespace

QString fileFault(const QSqlError &error, const QSqlDatabase &database)
{
    if (!error.isValid() || database.driverName() != QLatin1String("QSQLITE"))
        return QString();
    bool numeric = false;
    // An extended SQLite code keeps the primary code in its low byte: 1032 & 0xff is 8, read-only.
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    if (!numeric)
        return QString();
    const QString file = database.databaseName();
    switch (code) {
    case sqliteReadOnly:
        return readOnlyFileText(file);
    case sqliteFull:
        return QCoreApplication::translate("kz", "'%1': the disk is full").arg(file);
    case sqlitePermission:
        return QCoreApplication::translate("kz", "'%1': permission denied").arg(file);
    default:
        break;
    }
    return QString();
}

QString readOnlyFileText(const QString &file)
{
    return QCoreApplication::translate("kz", "'%1' is read-only").arg(file);
}

} // namespace kz
