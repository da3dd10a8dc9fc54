#include "import_fixture_schema.h"

#include "support/db_server_fixture.h"

#include "core/context/ctx_project.h"
#include "core/model/model_registration.h"
#include "core/model/project.h"
#include "kzeron/kz_sql_database.h"

#include <QSqlError>
#include <QSqlQuery>

namespace import_test {

QStringList fixtureSchemaScript(const QString &reader)
{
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
    const bool postgresql = reader == QLatin1String("postgresql");
    tvltest::db_server &server = tvltest::db_server::instance(
        postgresql ? tvltest::db_server::server_kind::postgresql : tvltest::db_server::server_kind::mariadb);
    const QString adminName = connectionName + QStringLiteral("_admin");
    {
        QSqlDatabase admin = server.connect(adminName);
        QSqlQuery query(admin);
        query.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + databaseName);
        query.exec(QStringLiteral("CREATE DATABASE ") + databaseName);
        admin.close();
    }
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
    const QString file = project->getKey();
    project->terminate();
    context::ctx_project::setProject(model::project_ptr());
    kz::KzSqlDatabase::clearAllDatabases();
    return file;
}

} // namespace import_test
