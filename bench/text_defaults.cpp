/*
 * Builds two maps under the same keys, so that they can be compared entry by entry. One comes from
 * the source database: its catalog gives the text columns whose default starts as a string
 * literal, and the server evaluates each of these defaults with a SELECT. The other is read from a
 * project file over a separate SQLite connection. A query that fails raises no error and adds no
 * entries.
 */
#include "text_defaults.h"

#include "column_narrowing.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace real_schemas {
namespace {

// Both maps must form their keys here to match. Only the part after the last dot is kept, so
// "public.Orders" and "Id" give "orders: id"; a name without a dot stays whole.
QString defaultKey(const QString &table, const QString &column)
{
    return table.section(QLatin1Char('.'), -1).toLower() + QStringLiteral(": ") + column.toLower();
}

// A string literal, maybe cast or in parentheses ("'a'::text", "E'a'").
bool isStringLiteral(const QString &expression)
{
    // Only the start is examined: "('a'::text)" loses its parenthesis and then begins with a
    // quote, while "now()" and an empty default, which is how NULL reads here, do not.
    QString bare = expression.trimmed();
    while (bare.startsWith(QLatin1Char('(')))
        bare = bare.mid(1).trimmed();
    return bare.startsWith(QLatin1Char('\'')) || bare.startsWith(QLatin1String("E'"), Qt::CaseInsensitive);
}

// (table, column, default expression) of the text columns with a literal
// default.
QList<QStringList> literalDefaults(QSqlDatabase database, const QString &reader)
{
    QList<QStringList> found;
    QSqlQuery query(database);
    if (reader == QLatin1String("sqlite")) {
        for (const QString &table : sqliteTables(database)) {
            QSqlQuery columns(database);
            // The table name stands inside an SQL literal, so a quote in it is doubled. The type
            // is lowered in SQL because the tests below are case sensitive.
            columns.exec(QStringLiteral("SELECT name, lower(type), dflt_value FROM pragma_table_info('%1')")
                             .arg(QString(table).replace(QLatin1Char('\''), QStringLiteral("''"))));
            while (columns.next()) {
                const QString type = columns.value(1).toString();
                // SQLite allows a column without a declared type, and such a column can hold text.
                const bool text = type.isEmpty() || type.contains(QLatin1String("char"))
                                  || type.contains(QLatin1String("text")) || type.contains(QLatin1String("clob"));
                if (text && isStringLiteral(columns.value(2).toString()))
                    found << QStringList{table, columns.value(0).toString(), columns.value(2).toString()};
            }
        }
        return found;
    }
    if (reader == QLatin1String("mysql"))
        query.exec(QStringLiteral("SELECT table_name, column_name, column_default FROM information_schema.columns "
                                  "WHERE table_schema = DATABASE() AND column_default IS NOT NULL AND data_type IN "
                                  "('char', 'varchar', 'tinytext', 'text', 'mediumtext', 'longtext', 'enum', 'set')"));
    else
        query.exec(QStringLiteral("SELECT table_name, column_name, column_default FROM information_schema.columns "
                                  "WHERE table_schema NOT IN ('pg_catalog', 'information_schema') AND column_default "
                                  "IS NOT NULL AND data_type IN ('character', 'character varying', 'text')"));
    while (query.next())
        if (isStringLiteral(query.value(2).toString()))
            found << QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    return found;
}

} // namespace

QMap<QString, QString> sourceTextDefaults(QSqlDatabase database, const QString &reader)
{
    QMap<QString, QString> values;
    for (const QStringList &column : literalDefaults(database, reader)) {
        QSqlQuery evaluated(database);
        // The parentheses make the cast cover the whole expression: in 'a' || 'b'::text it would
        // bind to 'b' alone.
        const QString expression = reader == QLatin1String("postgresql")
                                       ? QStringLiteral("SELECT (%1)::text").arg(column.at(2))
                                       : QStringLiteral("SELECT %1").arg(column.at(2));
        if (evaluated.exec(expression) && evaluated.next())
            values.insert(defaultKey(column.at(0), column.at(1)), evaluated.value(0).toString());
    }
    return values;
}

QMap<QString, QString> projectDefaults(const QString &projectFile)
{
    QMap<QString, QString> values;
    {
        // The inner block destroys the query and the connection object before removeDatabase,
        // which must not run while either still uses the connection.
        QSqlDatabase project = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rs_project_defaults"));
        project.setDatabaseName(projectFile);
        // Read-only also means that a missing file is not created: open fails and the map stays
        // empty.
        project.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (project.open()) {
            QSqlQuery query(project);
            query.exec(QStringLiteral(
                "SELECT e.table_name, e.name, coalesce(nullif(p.column_name, ''), p.name), t.default_value "
                "FROM t_property p JOIN t_entity e ON e.id = p.entity_id "
                "JOIN t_property_type t ON t.id = p.property_type_id"));
            while (query.next()) {
                const QString table = query.value(0).toString().isEmpty() ? query.value(1).toString()
                                                                          : query.value(0).toString();
                values.insert(defaultKey(table, query.value(2).toString()), query.value(3).toString());
            }
            project.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rs_project_defaults"));
    return values;
}

} // namespace real_schemas
