/*
 * Builds the databases that the import tests read, and reads back what a database defines. A
 * script runs statement by statement over a connection that one of the two fresh-database
 * functions opened, and the catalogue reader then turns the servers' differing catalogue tables
 * into one sorted list of text lines, so that two databases can be compared line by line. What
 * links these steps is Qt's registry of named connections, so a caller has to close and remove
 * each connection it asked for. The project function stands apart and works through the global
 * project context.
 */
#include "import_fixture_schema.h"

#include "support/db_server_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/model/registration/model_registration.h"
#include "kzeron/database/kz_sql_database.h"

#include <QSqlError>
#include <QMap>
#include <QSqlQuery>

namespace import_test {

// A reader other than "postgresql" and "mysql" gets the SQLite script. The order of the statements
// matters on the servers: customer, then orders, then order_line, since a foreign key can only
// name a table that exists.
QStringList fixtureSchemaScript(const QString &reader)
{
    // PostgreSQL takes comments as statements of their own, after the table. The unqualified
    // customer lands in public, so both foreign keys to it cross from the schema sales into
    // another one.
    if (reader == QLatin1String("postgresql"))
        return {
            "CREATE TABLE customer (id integer PRIMARY KEY, name varchar(50) NOT NULL DEFAULT 'n/a')",
            "COMMENT ON TABLE customer IS 'customers'",
            "COMMENT ON COLUMN customer.name IS 'full name'",
            "CREATE SCHEMA sales",
            "CREATE TABLE sales.orders (cust_id integer NOT NULL, num integer NOT NULL, placed date, "
            "PRIMARY KEY (cust_id, num), CONSTRAINT fk_orders_customer FOREIGN KEY (cust_id) REFERENCES customer (id))",
            "CREATE TABLE sales.order_line (cust_id integer NOT NULL, num integer NOT NULL, line integer NOT NULL, "
            "qty integer DEFAULT 1, PRIMARY KEY (cust_id, num, line), "
            "CONSTRAINT fk_line_order FOREIGN KEY (cust_id, num) REFERENCES sales.orders (cust_id, num), "
            "CONSTRAINT fk_line_customer FOREIGN KEY (cust_id) REFERENCES customer (id))",
            "CREATE VIEW v_customer AS SELECT id, name FROM customer",
        };
    // Comments are part of CREATE TABLE here, and InnoDB is named because the foreign keys depend
    // on an engine that keeps them.
    if (reader == QLatin1String("mysql"))
        return {
            "CREATE TABLE customer (id int PRIMARY KEY, name varchar(50) NOT NULL DEFAULT 'n/a' "
            "COMMENT 'full name') ENGINE=InnoDB COMMENT 'customers'",
            "CREATE TABLE orders (cust_id int NOT NULL, num int NOT NULL, placed date, "
            "PRIMARY KEY (cust_id, num), CONSTRAINT fk_orders_customer FOREIGN KEY (cust_id) "
            "REFERENCES customer (id)) ENGINE=InnoDB",
            "CREATE TABLE order_line (cust_id int NOT NULL, num int NOT NULL, line int NOT NULL, "
            "qty int DEFAULT 1, PRIMARY KEY (cust_id, num, line), "
            "CONSTRAINT fk_line_order FOREIGN KEY (cust_id, num) REFERENCES orders (cust_id, num), "
            "CONSTRAINT fk_line_customer FOREIGN KEY (cust_id) REFERENCES customer (id)) ENGINE=InnoDB",
            "CREATE VIEW v_customer AS SELECT id, name FROM customer",
        };
    // SQLite has no syntax to store a comment on a table or column, so this variant carries none.
    return {
        "CREATE TABLE customer (id INTEGER PRIMARY KEY, name varchar(50) NOT NULL DEFAULT 'n/a')",
        "CREATE TABLE orders (cust_id INTEGER NOT NULL, num INTEGER NOT NULL, placed DATE, "
        "PRIMARY KEY (cust_id, num), CONSTRAINT fk_orders_customer FOREIGN KEY (cust_id) REFERENCES customer (id))",
        "CREATE TABLE order_line (cust_id INTEGER NOT NULL, num INTEGER NOT NULL, line INTEGER NOT NULL, "
        "qty INTEGER DEFAULT 1, PRIMARY KEY (cust_id, num, line), "
        "CONSTRAINT fk_line_order FOREIGN KEY (cust_id, num) REFERENCES orders (cust_id, num), "
        "CONSTRAINT fk_line_customer FOREIGN KEY (cust_id) REFERENCES customer (id))",
        "CREATE VIEW v_customer AS SELECT id, name FROM customer",
    };
}

QString runScript(QSqlDatabase &database, const QStringList &statements)
{
    // The statements run without a transaction of their own: when the third fails, the first two
    // stay applied and the fourth is not tried. An empty list counts as success.
    QSqlQuery query(database);
    for (const QString &statement : statements) {
        if (!query.exec(statement))
            return statement + QStringLiteral(" : ") + query.lastError().text();
    }
    return QString();
}

QSqlDatabase freshServerDatabase(const QString &reader, const QString &databaseName,
                                 const QString &connectionName)
{
    // Any reader but "postgresql" is sent to the MariaDB server.
    const bool postgresql = reader == QLatin1String("postgresql");
    tvltest::db_server &server = tvltest::db_server::instance(
        postgresql ? tvltest::db_server::server_kind::postgresql : tvltest::db_server::server_kind::mariadb);
    // The database cannot be the one connected to while it is dropped and created, so this work
    // goes over a second, short-lived connection.
    const QString adminName = connectionName + QStringLiteral("_admin");
    {
        QSqlDatabase admin = server.connect(adminName);
        QSqlQuery query(admin);
        // The name is put in unquoted, and PostgreSQL folds it to lower case, while
        // setDatabaseName() below passes it on as written. Names therefore have to be plain
        // lower-case identifiers, such as tvl_trip_source_postgresql.
        query.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + databaseName);
        query.exec(QStringLiteral("CREATE DATABASE ") + databaseName);
        admin.close();
    }
    // Qt wants no handle or query of a connection left when it is removed; the block above has
    // ended the life of both.
    QSqlDatabase::removeDatabase(adminName);
    QSqlDatabase database = QSqlDatabase::addDatabase(
        postgresql ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), connectionName);
    database.setHostName(server.host());
    database.setPort(server.port());
    database.setUserName(server.user());
    database.setPassword(server.password());
    database.setDatabaseName(databaseName);
    database.open();
    return database;
}

QSqlDatabase freshSqliteDatabase(const QString &path, const QStringList &statements,
                                 const QString &connectionName)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    // With an empty list the result is an open database without tables.
    if (database.open())
        runScript(database, statements);
    return database;
}

QString emptyProjectFile(const QString &folder, const QString &name)
{
    model::registerAllClasses();
    auto project = std::make_shared<model::project>();
    project->setLocation(folder);
    project->setName(name);
    context::ctx_project::setProject(project);
    // The key doubles as the path of the project file and is read while the project is still
    // alive; the caller hands it to the batch program as an argument.
    const QString file = project->getKey();
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return file;
}

QStringList schemaCatalog(QSqlDatabase db, const QString &reader)
{
    QStringList lines;
    QSqlQuery query(db);
    if (reader == QLatin1String("sqlite")) {
        QStringList tables;
        // The name filter leaves out SQLite's own tables, such as sqlite_sequence.
        query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') "
                                  "AND name NOT LIKE 'sqlite_%'"));
        while (query.next())
            tables << query.value(0).toString();
        for (const QString &table : tables) {
            // The key's columns by their place in the key ("pk", from 1).
            QMap<int, QString> key;
            query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
            while (query.next()) {
                // A key column holds no NULL, whatever SQLite reports for it.
                const bool notNull = query.value(3).toInt() || query.value(5).toInt() > 0;
                lines << table + QStringLiteral(": ") + query.value(1).toString()
                             + (notNull ? QStringLiteral(" NOT NULL") : QString());
                // The map sorts by position in the key, not in the table. For columns path_id,
                // job_id with PRIMARY KEY (job_id, path_id) the positions are 2 and 1, and the
                // line reads "primary key (job_id, path_id)".
                if (query.value(5).toInt() > 0)
                    key.insert(query.value(5).toInt(), query.value(1).toString());
            }
            if (!key.isEmpty())
                lines << table + QStringLiteral(": primary key (") + key.values().join(QStringLiteral(", "))
                             + QLatin1Char(')');
            QMap<int, QStringList> keys;
            QMap<int, QString> targets;
            query.exec(QStringLiteral("PRAGMA foreign_key_list(\"%1\")").arg(table));
            // Each row is one column of a key, and the rows of one key share the id in field 0. A
            // two-column key thus appends two names to one list and sets the same target twice.
            while (query.next()) {
                keys[query.value(0).toInt()] << query.value(3).toString();
                targets[query.value(0).toInt()] = query.value(2).toString();
            }
            for (auto it = keys.cbegin(); it != keys.cend(); ++it)
                lines << table + QStringLiteral(": foreign key (") + it.value().join(QStringLiteral(", "))
                             + QStringLiteral(") references ") + targets.value(it.key());
        }
        lines.sort();
        return lines;
    }
    const bool postgresql = reader == QLatin1String("postgresql");
    const QString schemas = postgresql ? QStringLiteral("table_schema NOT IN ('pg_catalog', 'information_schema')")
                                       : QStringLiteral("table_schema = DATABASE()");
    // On MariaDB the schema is the database itself, whose name differs between a source and its
    // copy, so putting it in front would make equal tables look different.
    const auto tableName = [postgresql](const QString &schema, const QString &table) {
        return postgresql && schema != QLatin1String("public") ? schema + QLatin1Char('.') + table : table;
    };
    query.exec(QStringLiteral("SELECT table_schema, table_name, column_name, is_nullable FROM "
                              "information_schema.columns WHERE ")
               + schemas);
    while (query.next())
        lines << tableName(query.value(0).toString(), query.value(1).toString()) + QStringLiteral(": ")
                     + query.value(2).toString()
                     + (query.value(3).toString() == QLatin1String("NO") ? QStringLiteral(" NOT NULL") : QString());
    // The join needs the table as well as the constraint name, because MariaDB calls the primary
    // key of each table PRIMARY. The condition in schemas starts with table_schema, which both
    // sides have, hence the "k." just before it. The ordering by position lets the columns be
    // appended in key order.
    query.exec(QStringLiteral("SELECT k.table_schema, k.table_name, k.constraint_name, c.constraint_type, "
                              "k.column_name, k.ordinal_position FROM information_schema.key_column_usage k "
                              "JOIN information_schema.table_constraints c ON c.constraint_name = k.constraint_name "
                              "AND c.table_schema = k.table_schema AND c.table_name = k.table_name "
                              "WHERE c.constraint_type IN ('PRIMARY KEY', 'FOREIGN KEY') AND k.")
               + schemas + QStringLiteral(" ORDER BY k.table_schema, k.table_name, k.constraint_name, k.ordinal_position"));
    QMap<QString, QStringList> constraints;
    while (query.next()) {
        const QString table = tableName(query.value(0).toString(), query.value(1).toString());
        const bool primary = query.value(3).toString() == QLatin1String("PRIMARY KEY");
        // Primary keys get a fixed name in place of the server's, e.g. "sales.orders|primary key",
        // while a foreign key keeps its own, e.g. "sales.orders|fk_orders_customer", to be looked
        // up in targets.
        constraints[table + QLatin1Char('|') + (primary ? QStringLiteral("primary key") : query.value(2).toString())]
            << query.value(4).toString();
    }
    QMap<QString, QString> targets;
    // Both queries give four fields so that one loop can read them; MariaDB's repeats the
    // constraint's schema as the fourth, which tableName ignores there.
    query.exec(postgresql
                   ? QStringLiteral("SELECT n.nspname, c.conname, t.relname, tn.nspname FROM pg_constraint c "
                                    "JOIN pg_namespace n ON n.oid = c.connamespace JOIN pg_class t ON t.oid = "
                                    "c.confrelid JOIN pg_namespace tn ON tn.oid = t.relnamespace WHERE c.contype = 'f'")
                   : QStringLiteral("SELECT constraint_schema, constraint_name, referenced_table_name, constraint_schema FROM "
                                    "information_schema.referential_constraints WHERE constraint_schema = DATABASE()"));
    while (query.next())
        targets[query.value(1).toString()] = tableName(query.value(3).toString(), query.value(2).toString());
    // Constraint names serve the lookup and do not reach the output, so keys that differ just in a
    // generated name give the same line, e.g. "sales.orders: foreign key (cust_id) references
    // customer".
    for (auto it = constraints.cbegin(); it != constraints.cend(); ++it) {
        const QString table = it.key().section(QLatin1Char('|'), 0, 0);
        const QString name = it.key().section(QLatin1Char('|'), 1);
        lines << table + (name == QLatin1String("primary key") ? QStringLiteral(": primary key (")
                                                               : QStringLiteral(": foreign key ("))
                     + it.value().join(QStringLiteral(", ")) + QLatin1Char(')')
                     + (name == QLatin1String("primary key") ? QString()
                                                             : QStringLiteral(" references ") + targets.value(name));
    }
    lines.sort();
    return lines;
}

} // namespace import_test
