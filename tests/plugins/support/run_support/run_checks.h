#pragma once

// The checks of the programs that run over generated C++ projects: every
// failed check is kept, to be printed at the end, and the exit status is 0
// only when none failed.

#include <QSqlError>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace run_checks {

inline QStringList &failures()
{
    static QStringList failed;
    return failed;
}

inline void check(bool passed, const QString &what)
{
    if (!passed)
        failures() << what;
}

inline void checkDao(const QSqlError &error, const QString &what)
{
    check(!error.isValid(), what + QStringLiteral(": ") + error.text());
}

// The rows of the class's table; -1 when the count failed.
template <class T>
long rowsOf()
{
    long rows = -1;
    checkDao(kz::dao::count<T>(rows), QStringLiteral("count"));
    return rows;
}

// Prints every failed check and answers the exit status.
inline int finish()
{
    for (const QString &failure : std::as_const(failures()))
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return failures().isEmpty() ? 0 : 1;
}

} // namespace run_checks
