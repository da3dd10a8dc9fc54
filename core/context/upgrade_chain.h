#pragma once

// The version check and the upgrade chain that the global database and the
// project file share. Messages go to the debug output with the context's
// prefix ("[Tavrelo] context::ctx_global : " and the like).

#include <QList>
#include <QString>

#include <functional>

namespace context {

struct upgrade_step
{
    // The step runs when the stored version is at most this number.
    long threshold;
    // Named in its success message.
    QString text;
    // Returns its collected errors; none for a step that changes nothing.
    std::function<QString()> work;
};

// Runs, in order, every step whose threshold is not below the stored version,
// then stamps row 1 of "t_app_version" with the program's version, all in one
// transaction: the first failed step takes back every step, and the upgrade
// is tried again at the next opening.
void runUpgradeChain(const QList<upgrade_step> &steps, long storedVersion, const QString &prefix);

// The oldest version a file of this program holds ("1.1.1").
long oldestVersion();

// Reads the stored version of the current database: an unreadable version,
// or one below the oldest, does nothing; an older one runs `upgrade`; a newer one is never stamped
// down: the connection turns read-only, with a warning.
void checkStoredVersion(const QString &prefix, const QString &databaseKind,
                        const std::function<void(long)> &upgrade);

} // namespace context
