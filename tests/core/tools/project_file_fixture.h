#pragma once

// A project file for the tests of the model services: a copy of one that the
// project context made (every table, row 1 of "t_project" named "shop", no
// parameters yet) in a temporary folder, opened by the project context as
// the mapping layer's current database while the fixture lives, with a
// connection of its own that looks at the file.

#include "core/context/context_fixtures.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace services_test {

class project_file
{
public:
    project_file();
    ~project_file();

    project_file(const project_file &) = delete;
    project_file &operator=(const project_file &) = delete;

    QString path() const { return m_path; }
    QString location() const { return m_dir.path(); }
    const context_test::file_probe &probe() const { return *m_probe; }

    // The rows of a statement's first column, one text each; the statement
    // yields one row per line.
    QStringList lines(const QString &sql) const;
    // The file as it is on disk.
    QByteArray bytes() const;
    // The file change counter of the SQLite header: one more for every write
    // transaction committed.
    quint32 changeCounter() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    model::project_ptr m_project;
    std::unique_ptr<context_test::file_probe> m_probe;
};

} // namespace services_test
