#pragma once

// The temporary SQLite file that each timed case of the mapping benchmark
// runs on, and what the cases share to time and check their work.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

#include <chrono>

namespace mapping_bench {

// A fresh SQLite file in a private temporary directory, made the mapping
// layer's default connection while it lives.
class BenchDatabase
{
public:
    BenchDatabase();
    ~BenchDatabase();

    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    QSqlDatabase connection() const;
    // Runs a statement without values; a failure ends the program.
    void exec(const QString &sql) const;
    // The one value of a one-row, one-column statement.
    qint64 scalar(const QString &sql) const;

private:
    QTemporaryDir m_dir;
};

// Ends the program with the message when the condition fails: a benchmark
// that times wrong work is worth nothing.
void check(bool condition, const char *what);

// Milliseconds since it was made.
class Stopwatch
{
public:
    double milliseconds() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

// Runs one mapped call and answers its milliseconds; the error it returns,
// if any, ends the program.
template <class Call>
double timeMappedCall(const char *what, Call call)
{
    const Stopwatch watch;
    check(!call().isValid(), what);
    return watch.milliseconds();
}

// A forward-only statement prepared on the connection; a failure ends the program.
QSqlQuery prepared(const QSqlDatabase &connection, const QString &sql);

// Runs the hand-written work in one transaction on the connection and
// answers its milliseconds, commit included. The work's statements are
// finished when it returns.
template <class Work>
double timeTransaction(QSqlDatabase &connection, Work work)
{
    const Stopwatch watch;
    check(connection.transaction(), "begin");
    work();
    check(connection.commit(), "commit");
    return watch.milliseconds();
}

} // namespace mapping_bench
