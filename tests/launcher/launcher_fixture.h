#pragma once

// What the tests of the real program share: a copy of the program beside a
// plugins folder holding the batch-run test plug-in, runs of it without a
// display, and the project "shop" made through the model.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace launcher_test {

// What one run of the program left.
struct run_result
{
    bool finished = false;
    int status = -1;
    QString output; // standard output and standard error together
    QString standardOutput;
    QString firstErrorLine;
    QString report; // how it ended and all it printed
};

// The program's copy in `work`/bin with the test plug-in in bin/plugins.
class program_copy
{
public:
    // False when the copy could not be made.
    bool make(const QString &work);
    // Runs the copy with its own data folder; killed after the time-out.
    run_result run(const QStringList &arguments, const QString &dataHome, int timeOutMs) const;
    // The same, run as the user "nobody" (by a caller that may change its
    // user); the folders of the arguments must let that user in.
    run_result runAsNobody(const QStringList &arguments, const QString &dataHome, int timeOutMs) const;

private:
    run_result runCommand(const QString &program, const QStringList &arguments, const QString &dataHome,
                          int timeOutMs) const;

    QString m_work;
    QString m_program;
    QTemporaryDir m_runtime;
};

QByteArray fileBytes(const QString &path);

// The project "shop" in `location`: customer, an order that refers to it,
// the enumeration status and a comment; customer, its property "name" and
// the comment carry meta data.
bool makeShopProject(const QString &location);

} // namespace launcher_test
