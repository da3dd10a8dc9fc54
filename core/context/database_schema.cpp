#include "core/context/database_schema.h"

#include "core/context/ctx_global.h"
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
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/comment_item.h"
#include "core/view/diagram/entity_item.h"
#include "core/view/diagram/enumeration_item.h"
#include "core/view/diagram/main_view.h"
#include "core/view/diagram/namespace_item.h"
#include "core/view/editors/entity_params.h"
#include "core/view/editors/enumeration_params.h"
#include "core/view/editors/property_params.h"
#include "core/view/editors/relationship_params.h"
#include "core/view/main_wnd/widget_state.h"
#include "core/view/project_tree/project_tree.h"
#include "kzeron/dao/kz_dao_call_query.h"
#include "kzeron/database/kz_sql_database.h"
#include "kzeron/database/kz_sql_query.h"

#include <QFile>
#include <QSqlRecord>
#include <QUuid>

namespace context::schema {

namespace {

template <class... T>
struct class_list
{
};

using global_classes =
    class_list<model::app_version, model::app_table, model::app_column, model::app_primary_key,
               model::app_foreign_key, model::global_params, model::plugin_params, view::widget_state,
               view::entity_params, view::property_params, view::enumeration_params,
               view::relationship_params>;

using project_classes =
    class_list<model::app_version, model::app_table, model::app_column, model::app_primary_key,
               model::app_foreign_key, model::entity, model::entity_historic, model::function,
               model::group, model::project, model::project_historic, model::project_params,
               model::property, model::property_type,
               model::relationship, model::enumeration, model::plugin_params, model::comment,
               view::entity_item, view::enumeration_item, view::comment_item, view::main_view,
               view::project_tree, view::color_settings, view::namespace_item>;

QString errorText(const QSqlError &error)
{
    return error.isValid() ? QStringLiteral("\n") + error.text() : QString();
}

template <class... T>
QString createTables(class_list<T...>, QSqlDatabase *database)
{
    QString errors;
    ((errors += errorText(kz::dao::create_table<T>(database))), ...);
    return errors;
}

template <class... T>
QStringList tableNames(class_list<T...>)
{
    return QStringList{kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getName()...};
}

template <class... T>
QString migrateMetaData(class_list<T...>)
{
    QString errors;
    ((errors += model::persistable::migrateMetaData(kz::KzSingleton<kz::KzClass<T>>::getSingleton())),
     ...);
    return errors;
}

template <class T>
QString createTableIfAbsent()
{
    if (hasTable(kz::KzSingleton<kz::KzClass<T>>::getSingleton()->getName()))
        return QString();
    return errorText(kz::dao::create_table<T>(nullptr));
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
    return createTables(global_classes(), database);
}

QString createProjectTables(QSqlDatabase *database)
{
    return createTables(project_classes(), database);
}

QStringList projectTableNames()
{
    return tableNames(project_classes());
}

QString migrateGlobalMetaData()
{
    return migrateMetaData(global_classes());
}

QString migrateProjectMetaData()
{
    return migrateMetaData(project_classes());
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
    return kz::KzSqlDatabase::getDatabase().tables().contains(table);
}

bool hasColumn(const QString &table, const QString &column)
{
    return kz::KzSqlDatabase::getDatabase().record(table).indexOf(column) >= 0;
}

QString addColumn(const QString &table, const QString &column, const QString &type)
{
    if (hasColumn(table, column))
        return QString();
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
    return errorText(kz::dao::update(
        version, nullptr, QList<QString>{QStringLiteral("version_num"), QStringLiteral("version_str")}));
}

QString rebuildImportedSchemaTables()
{
    QString errors;
    for (const QString &table : {QStringLiteral("t_app_table"), QStringLiteral("t_app_column")}) {
        if (hasTable(table))
            errors += runStatement(QStringLiteral("DROP TABLE ") + table);
    }
    errors += createTableIfAbsent<model::app_table>();
    errors += createTableIfAbsent<model::app_column>();
    errors += createTableIfAbsent<model::app_primary_key>();
    errors += createTableIfAbsent<model::app_foreign_key>();
    return errors;
}

QString createCommentTables()
{
    return createTableIfAbsent<model::comment>() + createTableIfAbsent<view::comment_item>()
           + createTableIfAbsent<view::project_tree>();
}

QString createColorAndNamespaceTables()
{
    return createTableIfAbsent<view::color_settings>() + createTableIfAbsent<view::namespace_item>();
}

QString createDatabaseFile(const QString &path, const std::function<QString(QSqlDatabase &)> &build)
{
    const QString id = QUuid::createUuid().toString(QUuid::Id128);
    const QString workPath = path + QStringLiteral(".new-") + id;
    const QString connection = QStringLiteral("tvl_create_") + id;
    QString errors;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(workPath);
        // One transaction for the whole build: one write to the disk.
        if (database.open() && database.transaction()) {
            errors = build(database);
            if (errors.isEmpty() && !database.commit())
                errors = QStringLiteral("\n") + database.lastError().text();
        } else {
            errors = QStringLiteral("\n") + database.lastError().text();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);

    if (errors.isEmpty() && !QFile::rename(workPath, path))
        errors = QStringLiteral("\nunable to move the new database to '") + path + QLatin1Char('\'');
    if (!errors.isEmpty()) {
        QFile::remove(workPath);
        QFile::remove(workPath + QStringLiteral("-journal"));
    }
    return errors;
}

} // namespace context::schema
