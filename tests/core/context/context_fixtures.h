#pragma once

// Shared pieces of the context tests: a private application data directory,
// a second connection that looks at a database file from outside the
// mapping layer, and a fresh start of the contexts.

#include "core/model/support/model_fwd.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

namespace context_test {

// Gives the application a name of its own, so that its data directory (under
// the standard paths' test root) is new, and removes that directory at the end.
class app_data_dir
{
public:
    app_data_dir();
    ~app_data_dir();

    QString path() const;
    QString filePath(const QString &name) const;

private:
    QString m_previousName;
};

// While it lives, no file of the process can grow: every write to a file
// fails, as on a full disk, while files can still be made empty.
class no_file_growth
{
public:
    no_file_growth();
    ~no_file_growth();

    no_file_growth(const no_file_growth &) = delete;
    no_file_growth &operator=(const no_file_growth &) = delete;

private:
    unsigned long long m_previousLimit;
    void (*m_previousHandler)(int);
};

// A connection of its own to one SQLite file.
class file_probe
{
public:
    explicit file_probe(const QString &path);
    ~file_probe();

    QStringList tables() const;
    QStringList indexes() const;
    QStringList columns(const QString &table) const;
    QVariant value(const QString &sql) const;
    // "column=value" of every column of the table's row with that id.
    QStringList row(const QString &table, long id) const;
    // Runs one statement, prepared with positional values when given.
    bool exec(const QString &sql, const QVariantList &values = {}) const;

private:
    QString m_connection;
};

// What a writer killed in the middle of a transaction leaves: its journal,
// synced, holds the pages it changed, and some changed pages reached the file
// itself. The file at `path` and its journal are copied to `copy` while the
// transaction runs, which then rolls back: `path` is left as it was.
bool leaveHotJournal(const QString &path, const QString &copy);

// Forgets every context and points the mapping layer at no database.
void restartContexts();

// A project named `name` in `location`, not yet loaded.
model::project_ptr newProject(const QString &location, const QString &name);

// The version stored in row 1 of "t_app_version" of the file.
long storedVersion(const QString &path);

// Column texts of meta data ("key=value" pairs): the old hash form, and the
// keyed form it becomes, whose pairs are in key order.
QString oldMetaDataText(const QStringList &pairs);
QString newMetaDataText(const QStringList &pairs);

} // namespace context_test
