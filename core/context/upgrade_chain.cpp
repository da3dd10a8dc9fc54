/*
 * Compares the version stored in the current database with the program's own and decides whether
 * to leave the file alone, turn the connection read-only or call the caller's upgrade. The chain
 * runner works through an ordered list of steps inside one transaction and stamps the new version
 * before that transaction ends. Both work on the connection that KzSqlDatabase holds, so it must
 * be open on the right file beforehand. Failures are only logged; callers get no result.
 */
#include "core/context/upgrade_chain.h"

#include "core/context/ctx_global.h"
#include "core/context/database_schema.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_transaction_scope.h"

#include <QtDebug>

namespace context {

namespace {

void log(const QString &prefix, const QString &text)
{
    // The text goes in as an argument, since a percent sign in an SQL error would otherwise be
    // read as a format.
    qDebug("%s", qPrintable(prefix + text));
}

} // namespace

void runUpgradeChain(const QList<upgrade_step> &steps, long storedVersion, const QString &prefix)
{
    // Every step and the new version are one change: a file is upgraded
    // whole or left as it was.
    const QSqlDatabase database = kz::KzSqlDatabase::getDatabase();
    kz::KzTransactionScope upgrade(database);
    if (upgrade.beginError().isValid()) {
        log(prefix, QStringLiteral("an error occurred updating database schema !\n") + upgrade.beginError().text());
        return;
    }
    bool allSucceeded = true;
    for (const upgrade_step &step : steps) {
        // A threshold equal to the stored version still runs: with 0x10102 stored, a step at
        // 0x10101 is skipped and one at 0x10102 runs.
        if (step.threshold < storedVersion)
            continue;
        QString errors = step.work ? step.work() : QString();
        // A failed write can make SQLite end the transaction by itself; the
        // next steps would then write one by one.
        if (errors.isEmpty() && kz::KzTransactionScope::wasEndedByDatabase(database))
            errors = QStringLiteral("the transaction was ended by the database");
        if (!errors.isEmpty()) {
            log(prefix, QStringLiteral("an error occurred updating database schema !\n") + errors);
            allSucceeded = false;
            break;
        }
        log(prefix, QStringLiteral("update database schema ") + step.text + QStringLiteral(" ==> OK !"));
    }
    // Stamped before the transaction is finished, so steps and number stand or fall together. An
    // empty list, or one with every step skipped, still gets the stamp.
    const QString stampError = allSucceeded ? schema::stampVersion() : QString();
    const QSqlError endError = upgrade.finish(allSucceeded && stampError.isEmpty());
    if (!allSucceeded) {
        log(prefix, QStringLiteral("every step taken back, database version number left unchanged : the "
                                   "update will be tried again at the next opening"));
        return;
    }
    if (!stampError.isEmpty() || endError.isValid())
        log(prefix, QStringLiteral("an error occurred updating database version number, every step taken back :")
                        + stampError + (endError.isValid() ? QStringLiteral("\n") + endError.text() : QString()));
    else
        log(prefix, QStringLiteral("database version number updated to '")
                        + ctx_global::getAppVersionStr() + QLatin1Char('\''));
}

long oldestVersion()
{
    // One byte per part: 1.1.1 is 0x010101, or 65793, so plain integer comparison orders versions.
    return 0x10101;
}

void checkStoredVersion(const QString &prefix, const QString &databaseKind,
                        const std::function<void(long)> &upgrade)
{
    long stored = 0;
    if (!schema::readVersion(stored) || stored == ctx_global::getAppVersion())
        return;
    // No upgrade runs on a number that no version of this program wrote.
    if (stored < oldestVersion()) {
        log(prefix, QStringLiteral("%1 database version number %2 is below the oldest version (%3) : it is "
                                   "not upgraded")
                        .arg(databaseKind)
                        .arg(stored)
                        .arg(oldestVersion()));
        return;
    }
    if (stored > ctx_global::getAppVersion()) {
        log(prefix, QStringLiteral("%1 database written by a newer program version (%2), opened "
                                   "read-only : it cannot be changed by version %3")
                        .arg(databaseKind)
                        .arg(stored)
                        .arg(ctx_global::getAppVersionStr()));
        kz::KzSqlDatabase::getSingleton()->setReadOnly(true, false, nullptr);
        return;
    }
    log(prefix, QStringLiteral("version number has been changed, need to update ") + databaseKind
                    + QStringLiteral(" database !"));
    // Only a number from the oldest version up to just below the program's own gets here.
    upgrade(stored);
}

} // namespace context
