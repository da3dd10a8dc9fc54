#pragma once

// A temporary project file for the model tests: the mapping layer's current
// database while the fixture lives, holding the tables of every model class
// (made by the mapping layer's create table), with the base class's switches
// off before and after.

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantList>

namespace model_test {

class model_database
{
public:
    model_database();
    ~model_database();

    model_database(const model_database &) = delete;
    model_database &operator=(const model_database &) = delete;

    QSqlDatabase connection() const;
    QString path() const { return m_path; }

    // Runs one statement with positional values; false (with a test warning)
    // on failure.
    bool exec(const QString &sql, const QVariantList &values = QVariantList()) const;
    // The first column of each row of a statement.
    QVariantList column(const QString &sql, const QVariantList &values = QVariantList()) const;
    // The first column of the first row; invalid without a row.
    QVariant value(const QString &sql, const QVariantList &values = QVariantList()) const;

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// Turns every switch of model::persistable off.
void resetSwitches();

} // namespace model_test
