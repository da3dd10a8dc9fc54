#pragma once

#include <QString>
#include <QStringList>

namespace tvltest {

// The statements that SQLite runs on the default connection while it lives,
// in order, as their text without values: one entry per run of a statement.
// A test executable that uses it links SQLite.
class StatementLog
{
public:
    StatementLog();
    ~StatementLog();

    StatementLog(const StatementLog &) = delete;
    StatementLog &operator=(const StatementLog &) = delete;

    // How many runs began with the text.
    int count(const QString &prefix) const;

private:
    static int traced(unsigned type, void *log, void *statement, void *);

    void *m_connection = nullptr;
    QStringList m_statements;
};

} // namespace tvltest
