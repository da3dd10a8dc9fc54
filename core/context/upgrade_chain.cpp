#include "core/context/upgrade_chain.h"

#include "core/context/ctx_global.h"
#include "core/context/database_schema.h"
#include "kzeron/database/kz_sql_database.h"

#include <QtDebug>

namespace context {

namespace {

void log(const QString &prefix, const QString &text)
{
    qDebug("%s", qPrintable(prefix + text));
}

} // namespace

void runUpgradeChain(const QList<upgrade_step> &steps, long storedVersion, const QString &prefix)
{
    bool allSucceeded = true;
    for (const upgrade_step &step : steps) {
        if (step.threshold < storedVersion)
            continue;
        const QString errors = step.work ? step.work() : QString();
        if (errors.isEmpty()) {
            log(prefix, QStringLiteral("update database schema ") + step.text
                            + QStringLiteral(" ==> OK !"));
        } else {
            log(prefix, QStringLiteral("an error occurred updating database schema !\n") + errors);
            allSucceeded = false;
        }
    }
    if (!allSucceeded) {
        log(prefix, QStringLiteral("database version number left unchanged : the update will be "
                                   "tried again at the next opening"));
        return;
    }
    const QString error = schema::stampVersion();
    if (!error.isEmpty())
        log(prefix, QStringLiteral("an error occurred updating database version number :") + error);
    else
        log(prefix, QStringLiteral("database version number updated to '")
                        + ctx_global::getAppVersionStr() + QLatin1Char('\''));
}

void checkStoredVersion(const QString &prefix, const QString &databaseKind,
                        const std::function<void(long)> &upgrade)
{
    long stored = 0;
    if (!schema::readVersion(stored) || stored == ctx_global::getAppVersion())
        return;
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
    upgrade(stored);
}

} // namespace context
