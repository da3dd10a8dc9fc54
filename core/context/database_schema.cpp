/*
 * Creates, inspects and upgrades the tables of both databases from two class lists, each joined
 * with the tables that other layers registered. The joined project list drives the creation, the
 * names that the file check expects and the meta data migration, so the three stay in step.
 * Functions that take a database pointer can work on a private connection, as they do inside
 * createDatabaseFile; the table and column tests and the upgrade pieces use the current database,
 * which must be the right file by then. Errors are gathered as text, and most work goes on after
 * one.
 */
#include "core/context/database_schema.h"

#include "core/context/ctx_global.h"
#include "core/context/table_registry.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_foreign_key.h"
#include "core/model/app_schema/app_primary_key.h"
#include "core/model/app_schema/app_table.h"
#include "core/model/app_schema/app_version.h"
#include "core/model/project/comment.h"
#include "core/model/project/entity.h"
#include "core/model/project/enumeration.h"
#include "core/model/project/entity_historic.h"
#include "core/model/project/function.h"
#include "core/model/settings/global_params.h"
#include "core/model/project/group.h"
#include "core/model/support/persistable.h"
#include "core/model/settings/plugin_params.h"
#include "core/model/project/project.h"
#include "core/model/project/project_historic.h"
#include "core/model/project/project_params.h"
#include "core/model/project/property.h"
#include "core/model/project/property_type.h"
#include "core/model/project/relationship.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

#include <QFile>
#include <QSqlRecord>
#include <QUuid>

namespace context::schema {

namespace {

// Carries a list of types and no data; passing an object of it lets tablesOf deduce the classes.
template <class... T>
struct class_list
{
};

using global_classes =
    class_list<model::app_version, model::app_table, model::app_column, model::app_primary_key,
               model::app_foreign_key, model::global_params, model::plugin_params>;

using project_classes =
    class_list<model::app_version, model::app_table, model::app_column, model::app_primary_key,
               model::app_foreign_key, model::entity, model::entity_historic, model::function,
               model::group, model::project, model::project_historic, model::project_params,
               model::property, model::property_type,
               model::relationship, model::enumeration, model::plugin_params, model::comment>;

QString errorText(const QSqlError &error)
{
    return error.isValid() ? QStringLiteral("\n") + error.text() : QString();
}

// The model's classes first, then what the layers above registered.
template <class... T>
std::vector<registered_table> tablesOf(class_list<T...>, database_kind kind)
{
    std::vector<registered_table> tables{mappedTable<T>()...};
    const std::vector<registered_table> &registered = registeredTables(kind);
    tables.insert(tables.end(), registered.begin(), registered.end());
    return tables;
}

std::vector<registered_table> globalTables()
{
    return tablesOf(global_classes(), database_kind::global);
}

// A class added to project_classes also needs a new version with an upgrade step: the file check
// calls a file of the current version damaged when one of these tables is missing.
std::vector<registered_table> projectTables()
{
    return tablesOf(project_classes(), database_kind::project);
}

QString createTables(const std::vector<registered_table> &tables, QSqlDatabase *database)
{
    QString errors;
    for (const registered_table &table : tables)
        errors += errorText(table.create(database));
    return errors;
}

QString migrateMetaData(const std::vector<registered_table> &tables)
{
    QString errors;
    for (const registered_table &table : tables)
        errors += table.migrateMetaData();
    return errors;
}

QString createTableIfAbsent(const registered_table &table)
{
    // The test and the creation both use the current database, for which null stands, so they look
    // at the same file.
    if (hasTable(table.name()))
        return QString();
    return errorText(table.create(nullptr));
}

template <class T>
QString createTableIfAbsent()
{
    return createTableIfAbsent(mappedTable<T>());
}

// A table that a layer above registered for the project file, by its name.
QString createProjectTableIfAbsent(const QString &name)
{
    for (const registered_table &table : registeredTables(database_kind::project)) {
        if (table.name() == name)
            return createTableIfAbsent(table);
    }
    // An unknown name is an error and not a skip, so the layer that owns the table must have
    // registered it before the upgrade runs.
    return QStringLiteral("\nno table '") + name + QStringLiteral("' is registered");
}

// Row 1 of "t_app_version" as the program writes it.
void setProgramVersion(model::app_version &version)
{
    version.setName(ctx_global::getAppName());
    version.setVersion(ctx_global::getAppVersion(), ctx_global::getAppVersionStr());
}

} // namespace

QString createGlobalTables(QSqlDatabase *database)
{
    return createTables(globalTables(), database);
}

QString createProjectTables(QSqlDatabase *database)
{
    return createTables(projectTables(), database);
}

QStringList projectTableNames()
{
    QStringList names;
    for (const registered_table &table : projectTables())
        names.append(table.name());
    return names;
}

QString migrateGlobalMetaData()
{
    return migrateMetaData(globalTables());
}

QString migrateProjectMetaData()
{
    return migrateMetaData(projectTables());
}

QString runStatement(const QString &sql, QSqlDatabase *database)
{
    kz::KzSqlQuery query(sql);
    return errorText(kz::dao::call_query(query, database));
}

QString runStatements(const QStringList &statements, QSqlDatabase *database)
{
    QString errors;
    for (const QString &sql : statements)
        errors += runStatement(sql, database);
    return errors;
}

bool hasTable(const QString &table)
{
    // The names are compared with case, so the table must be spelled as it was created.
    return kz::KzSqlDatabase::getDatabase().tables().contains(table);
}

bool hasColumn(const QString &table, const QString &column)
{
    // The record of a table that does not exist is empty, which gives false. addColumn then runs
    // its ALTER TABLE and returns the error of that.
    return kz::KzSqlDatabase::getDatabase().record(table).indexOf(column) >= 0;
}

QString addColumn(const QString &table, const QString &column, const QString &type)
{
    if (hasColumn(table, column))
        return QString();
    // Names cannot be bound as values, so they go into the text as they are and must be plain
    // identifiers, as in ALTER TABLE t_property ADD COLUMN is_unique SMALLINT.
    return runStatement(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD COLUMN ")
                        + column + QLatin1Char(' ') + type);
}

QString writeVersionRow(QSqlDatabase *database)
{
    model::app_version version(1);
    setProgramVersion(version);
    return errorText(kz::dao::save(version, database));
}

QString writeDefaultGlobalParams(QSqlDatabase *database)
{
    model::global_params defaults;
    defaults.useShippedKzeronPath();
    return errorText(kz::dao::save(defaults, database));
}

bool readVersion(long &stored)
{
    model::app_version version(1);
    // Only version_num is read, and the caller's variable is left untouched when the read fails.
    if (kz::dao::fetch_by_id(version, nullptr, QList<QString>{QStringLiteral("version_num")})
            .isValid())
        return false;
    stored = version.getVersion();
    return true;
}

QString stampVersion()
{
    model::app_version version(1);
    setProgramVersion(version);
    // Names just the two version columns, so the application name that setProgramVersion also sets
    // is not written here.
    return errorText(kz::dao::update(
        version, nullptr, QList<QString>{QStringLiteral("version_num"), QStringLiteral("version_str")}));
}

QString rebuildImportedSchemaTables()
{
    QString errors;
    for (const QString &table : {QStringLiteral("t_app_table"), QStringLiteral("t_app_column")}) {
        // A plain DROP TABLE fails on an absent table, which is what a run that stopped between
        // drop and creation leaves.
        if (hasTable(table))
            errors += runStatement(QStringLiteral("DROP TABLE ") + table);
    }
    errors += createTableIfAbsent<model::app_table>();
    errors += createTableIfAbsent<model::app_column>();
    // The two key tables are not dropped above, so existing ones keep their rows.
    errors += createTableIfAbsent<model::app_primary_key>();
    errors += createTableIfAbsent<model::app_foreign_key>();
    return errors;
}

QString createCommentTables()
{
    return createTableIfAbsent<model::comment>()
           + createProjectTableIfAbsent(QStringLiteral("t_view_comment_item"))
           + createProjectTableIfAbsent(QStringLiteral("t_view_project_tree"));
}

QString createColorAndNamespaceTables()
{
    return createProjectTableIfAbsent(QStringLiteral("t_view_color_settings"))
           + createProjectTableIfAbsent(QStringLiteral("t_view_namespace_item"));
}

QString createDatabaseFile(const QString &path, const std::function<QString(QSqlDatabase &)> &build)
{
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    // The work file lies beside the target, so the final move stays in one folder. The random id
    // keeps the file and the connection name apart from those of another creation.
    const QString workPath = path + QStringLiteral(".new-") + id;
    const QString connection = QStringLiteral("tvl_create_") + id;
    QString errors;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(workPath);
        // One transaction for the whole build: one write to the disk.
        if (database.open() && database.transaction()) {
            // The build runs inside the open transaction and must not commit it itself. When it
            // returns errors nothing is committed, and closing the connection discards its work.
            errors = build(database);
            if (errors.isEmpty() && !database.commit())
                errors = QStringLiteral("\n") + database.lastError().text();
        } else {
            errors = QStringLiteral("\n") + database.lastError().text();
        }
        database.close();
    }
    // Qt wants no QSqlDatabase object of a connection left when it is removed, which is why the
    // inner block ends first.
    QSqlDatabase::removeDatabase(connection);

    // QFile::rename does not replace an existing file, so one that is already at the path is kept
    // and the creation fails.
    if (errors.isEmpty() && !QFile::rename(workPath, path))
        errors = QStringLiteral("\nunable to move the new database to '") + path + QLatin1Char('\'');
    if (!errors.isEmpty()) {
        QFile::remove(workPath);
        // SQLite may leave its rollback journal beside the work file when a build ends early.
        QFile::remove(workPath + QStringLiteral("-journal"));
    }
    return errors;
}

} // namespace context::schema
