#pragma once

#include "core/mapping/data_access/kz_dao_helper.h"
#include "core/mapping/statements/kz_sql_query_builder_write.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QtDebug>

namespace kz::dao::detail {

// Written to the debug log when a table is created on a database other than SQLite.
inline void logCreateTableAdvice()
{
    const QString advice =
        QStringLiteral("-- WARNING -- the function kz::dao::create_table<T>() can be used only "
                       "with a SQLite database to create examples or prototypes, for other "
                       "databases, it is recommended :")
        + QStringLiteral("\n\t - to use Tavrelo application and its DDL SQL database schema "
                         "export plugin ;")
        + QStringLiteral("\n\t - or to manage the database schema with an external tool provided "
                         "by the SGBD (SQLite Manager for SQLite, pgAdmin for PostgreSQL, MySQL "
                         "Workbench for MySQL, etc...) ;")
        + QStringLiteral("\n\t - or to generate database schema using the introspection engine "
                         "of Kzeron library : go to '")
        + QStringLiteral("https://www.tavrelo.org/kzeron/faq.html")
        + QStringLiteral("' web page for more details.");
    qDebug("[Kzeron] %s", advice.toLocal8Bit().constData());
}

// Creates the table of mapped class T, then the link table of each of its
// relations that has one, unless the table is there already (the other side
// of a many-to-many relation made it). Given no database, the table and its link tables
// are made in one transaction (joining one that runs already on the default
// connection): a link table that fails leaves no owner table behind. Given a
// database, its caller owns the transaction.
template <class T>
struct KzDao_CreateTable
{
    [[nodiscard]] static QSqlError createTable(QSqlDatabase *database)
    {
        KzDao_Helper<T> helper(new KzSqlQueryBuilder_CreateTable<T>(), nullptr);
        helper.init(database, QStringLiteral("create table"));
        if (!helper.isValid())
            return helper.error();
        const KzSqlNameScope names(helper.database().driver());
        if (helper.database().driverName() != QLatin1String("QSQLITE"))
            logCreateTableAdvice();
        const QString sql = helper.builder().buildSql({}, nullptr).getSqlQuery();
        if (sql.isEmpty())
            return helper.errEmpty();
        if (!database)
            helper.transaction();
        if (!helper.query().exec(sql)) {
            helper.errFailed(false);
            return helper.finish();
        }
        long index = 0;
        const QStringList existing = helper.database().tables();
        while (const JzSqlRelation *relation = helper.builder().nextRelation(index)) {
            const QString linkTable = relation->createExtraTable();
            if (linkTable.isEmpty() || existing.contains(relation->getExtraTable(), Qt::CaseInsensitive))
                continue;
            QSqlQuery link(helper.database());
            if (!link.exec(linkTable)) {
                helper.updateError(link.lastError());
                break;
            }
        }
        return helper.finish();
    }
};

} // namespace kz::dao::detail
