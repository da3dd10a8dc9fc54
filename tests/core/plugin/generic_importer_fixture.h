#pragma once

// An open project over a temporary project file for the importer tests,
// imported-schema objects built in memory, and a log of what an importer
// announces.

#include "core/mapping/support/kz_bool.h"
#include "core/model/app_schema/app_fwd.h"
#include "core/model/support/model_fwd.h"
#include "core/undo_redo/undo_fixtures.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace plugin {
class generic_importer;
}

namespace importer_test {

// A project file "shop.tvl" that the project context made, in a temporary
// directory, read into the current project as the window loads it.
class open_project
{
public:
    open_project();
    ~open_project();

    open_project(const open_project &) = delete;
    open_project &operator=(const open_project &) = delete;

    model::project_ptr project() const { return m_file.project(); }
    QByteArray bytes() const { return m_file.bytes(); }
    bool exec(const QStringList &statements) const { return m_file.exec(statements); }
    // The first column of the first row of a statement; invalid without a row.
    QVariant value(const QString &sql) const;
    // A new project object read from the file, as the window loads it; the
    // fixture terminates it when it goes (its relationships and their
    // properties point at one another).
    model::project_ptr reload() const;
    // Reads the file again into the current project (after rows were
    // written behind the project's back).
    void reopen();

private:
    undo_test::project_file m_file;
    mutable QList<model::project_ptr> m_loaded;
};

// Hands the tables to the importer and runs the import driver on it.
kz_bool runDriver(plugin::generic_importer &importer,
                  const std::shared_ptr<model::list_of_app_table> &tables);

// The entity of that key in the project, or null.
model::entity_ptr entityByKey(const model::project_ptr &project, const QString &key);
// The property of that name in the entity's own list, or its key property.
model::property_ptr propertyByName(const model::entity_ptr &owner, const QString &name);
// The names of the entity's own properties in list order, its key left out.
QStringList propertyNames(const model::entity_ptr &owner);
// Keys of the project's entities, in the project's order.
QStringList entityKeys(const model::project_ptr &project);

// A column of that name and Qt meta-type id, not null.
model::app_column_ptr makeColumn(const QString &name, int type = QMetaType::QString,
                                 const QString &sqlType = QString());
// A table with an "id" integer key (none for an empty key list) and text
// columns of those names; the schema and root namespace when given.
model::app_table_ptr makeTable(const QString &name, const QStringList &columns,
                               const QStringList &keyColumns = QStringList{QStringLiteral("id")},
                               const QString &schema = QString(), const QString &root = QString());
// A foreign key of the table over new columns, each given as (column name,
// target column), to the target table; as the import plug-ins do, those
// columns stay out of the table's own columns.
model::app_foreign_key_ptr addForeignKey(const model::app_table_ptr &table,
                                         const QList<QPair<QString, QString>> &columns,
                                         const QString &targetTable,
                                         const QString &targetSchema = QString());
// A one-to-one key: the table's own primary key columns, to the target table.
model::app_foreign_key_ptr addKeyForeignKey(const model::app_table_ptr &table,
                                            const QString &targetTable);
// The tables in that order, keyed and hash-marked by their 1-based position.
std::shared_ptr<model::list_of_app_table> tableList(const QList<model::app_table_ptr> &tables);

// Every signal the importer emits, as a line of text: "message <text>" (or
// "warning <text>" for a warning), "loading <current>/<total>", "insert <key>", "update <key>",
// "delete namespace <name> <recursive>", "other <signal>". Like the window,
// it adds each inserted entity to the current project.
class signal_log : public QObject
{
    Q_OBJECT

public:
    explicit signal_log(plugin::generic_importer &importer);

    QStringList lines;
    // Called on a namespace deletion request (after its line is written).
    std::function<void(const QString &)> onDeleteNamespace;

    QStringList linesStartingWith(const QString &prefix) const;
};

// Deletes the project's entities of that namespace and of its
// sub-namespaces from the file and from the project, as the window does.
void deleteNamespace(const model::project_ptr &project, const QString &name);

} // namespace importer_test
