/*
 * Creates a fresh database of the chosen kind, feeds it a script through the database's command
 * line client, and reads its structure back as sorted text lines. The constructor does the whole
 * setup and leaves any failure as text in m_error, so callers check error() before they run
 * scripts or read the catalogue. Scripts run in a separate client process, while the catalogue
 * queries go through a Qt connection registered under a name unique to the object. One query
 * helper and one column grouping class serve the catalogue readers, which turn different system
 * tables into the same line format.
 */
#include "ddl_real_database.h"

#include "ddl_export_builder.h"

#include "core/model/project/project.h"
#include "support/db_server_fixture.h"

#include <QDir>

#include <QMap>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

namespace ddl_test {

namespace {

// Two minutes for the whole run of a client, counted from the wait in runScript.
constexpr int realDbClientMilliseconds = 120000;

// Tells only PostgreSQL apart: any other kind, sqlite included, gets the MariaDB server. Callers
// therefore have to deal with sqlite before they come here.
tvltest::db_server &realDbServer(real_db kind)
{
    return tvltest::db_server::instance(kind == real_db::postgresql ? tvltest::db_server::server_kind::postgresql
                                                                     : tvltest::db_server::server_kind::mariadb);
}

// The name as the server's SQL quotes it.
QString realDbQuoted(real_db kind, const QString &name)
{
    // The quote character is doubled inside the name so that it cannot end the identifier early.
    // For MariaDB the name a`b becomes `a``b`, for PostgreSQL a"b becomes "a""b".
    const QChar quote = kind == real_db::mariadb ? QLatin1Char('`') : QLatin1Char('"');
    QString doubled = name;
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

// Every row of the statement, its columns joined by "\t"; values are bound
// in order.
QList<QStringList> realDbRows(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    // All rows are read into memory before returning, so callers can loop over one result and
    // query the same connection again inside the loop.
    QSqlQuery query(db);
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    QList<QStringList> rows;
    // A failed query only logs a warning and gives the same empty list as a query without rows. In
    // a catalogue that shows up as absent lines, so look for the warning when lines are lacking.
    if (!query.exec()) {
        qWarning("catalogue query failed: %s", qPrintable(query.lastError().text()));
        return rows;
    }
    while (query.next()) {
        QStringList row;
        // Everything becomes text here, and SQL NULL becomes an empty string. Flags are therefore
        // compared as strings later: "1" or "0" from SQLite and MariaDB, "true" from PostgreSQL
        // booleans.
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString();
        rows << row;
    }
    return rows;
}

// Index or constraint columns gathered in order under their key.
class real_db_column_sets
{
public:
    // Columns keep the order of the calls, so the query that feeds this must sort by position
    // within the key. Adding a and then b under one key makes columns() return "a, b".
    void add(const QString &key, const QString &column) { m_sets[key] << column; }
    QString columns(const QString &key) const { return m_sets.value(key).join(QStringLiteral(", ")); }
    QStringList keys() const { return m_sets.keys(); }

private:
    // QMap hands out its keys in string order, which sqliteCatalog relies on for the primary key
    // positions.
    QMap<QString, QStringList> m_sets;
};

} // namespace

plugin::ddl_export::database_type realDbDialect(real_db kind)
{
    // Every enumerator returns inside the switch; the return after it covers only a value outside
    // the enumeration.
    switch (kind) {
    case real_db::sqlite:
        return plugin::ddl_export::sqlite;
    case real_db::mariadb:
        return plugin::ddl_export::mysql;
    case real_db::postgresql:
        return plugin::ddl_export::postgresql;
    }
    return plugin::ddl_export::default_db;
}

// Builds the path only and does not check that the file exists. The middle part comes from the
// builder's own name, so suffix "_full" gives "shop_", that name, then "_db_schema_full.sql".
QString realDbScript(const project_on_disk &disk, real_db kind, const QString &suffix)
{
    plugin::ddl_export ddl;
    return QDir(disk.exportDir())
        .filePath(QStringLiteral("shop_") + ddl.getBuilder(realDbDialect(kind))->getBuilderName()
                  + QStringLiteral("_db_schema") + suffix + QStringLiteral(".sql"));
}

// The connection name carries a new UUID because Qt keeps connections in one registry by name, and
// adding a name twice would replace the earlier connection. The database name has no such
// protection: a second object with the same server kind and name drops the first one's database.
real_database::real_database(real_db kind, const QString &name)
    : m_kind(kind), m_name(name),
      m_connectionName(QStringLiteral("ddl_real_") + QUuid::createUuid().toString(QUuid::Id128))
{
    // Called from the body, since it uses m_dir and m_error, which are declared after the members
    // initialised above.
    create();
}

real_database::~real_database()
{
    // The false argument keeps Qt from opening the connection just to close it. If create() gave
    // up before adding the connection, this yields an invalid handle and both calls do nothing
    // harmful. Closing here also comes before m_dir deletes the SQLite file, as members are
    // destroyed after this body. Copies from connection() should be gone by now, because Qt warns
    // about connections still in use.
    QSqlDatabase::database(m_connectionName, false).close();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void real_database::create()
{
    // SQLite needs no drop: the file lies in this object's own temporary directory, so it starts
    // out absent and opening creates it. The client is looked up first because runScript cannot
    // work without it.
    if (m_kind == real_db::sqlite) {
        if (QStandardPaths::findExecutable(QStringLiteral("sqlite3")).isEmpty()) {
            m_error = QStringLiteral("sqlite3 not installed (scripts/install-deps.sh installs it)");
            return;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
        db.setDatabaseName(m_dir.filePath(m_name + QStringLiteral(".db")));
        // SQLite keeps this setting per connection, so it holds for connection() but does not
        // reach the sqlite3 process that runScript starts.
        if (!db.open() || !QSqlQuery(db).exec(QStringLiteral("PRAGMA foreign_keys = ON")))
            m_error = db.lastError().text();
        return;
    }

    const tvltest::db_server &server = realDbServer(m_kind);
    if (!server.isRunning()) {
        m_error = server.error();
        return;
    }
    // A database cannot be dropped or created from a connection to itself, so this work goes
    // through a short-lived second connection.
    const QString admin = m_connectionName + QStringLiteral("_admin");
    {
        // The block ends the lives of db and query before removeDatabase below, which requires
        // that no handle or query still uses the connection.
        QSqlDatabase db = server.connect(admin);
        QSqlQuery query(db);
        // Identifiers cannot be bound as values, so the name goes into the statement text quoted.
        const QString quoted = realDbQuoted(m_kind, m_name);
        // FORCE ends sessions still connected to the old database, which would otherwise make
        // PostgreSQL refuse the drop.
        const QString drop = m_kind == real_db::postgresql
                                 ? QStringLiteral("DROP DATABASE IF EXISTS ") + quoted + QStringLiteral(" WITH (FORCE)")
                                 : QStringLiteral("DROP DATABASE IF EXISTS ") + quoted;
        // PostgreSQL would report a database that is not there yet as a notice.
        if (m_kind == real_db::postgresql)
            query.exec(QStringLiteral("SET client_min_messages = warning"));
        // The conditions stop at the first failure, so the error text comes from the connection
        // when it did not open and otherwise from the statement that failed last.
        if (!db.isOpen() || !query.exec(drop) || !query.exec(QStringLiteral("CREATE DATABASE ") + quoted))
            m_error = db.isOpen() ? query.lastError().text() : db.lastError().text();
        db.close();
    }
    QSqlDatabase::removeDatabase(admin);
    if (!m_error.isEmpty())
        return;

    // Added only once the database exists. After an earlier failure no connection is registered
    // under m_connectionName.
    QSqlDatabase db = QSqlDatabase::addDatabase(
        m_kind == real_db::postgresql ? QStringLiteral("QPSQL") : QStringLiteral("QMYSQL"), m_connectionName);
    db.setHostName(server.host());
    db.setPort(server.port());
    db.setUserName(server.user());
    db.setPassword(server.password());
    db.setDatabaseName(m_name);
    if (!db.open())
        m_error = db.lastError().text();
}

QSqlDatabase real_database::connection() const
{
    // Qt opens the connection again if it was closed. A Qt SQL connection may be used only in the
    // thread that created it.
    return QSqlDatabase::database(m_connectionName);
}

QString real_database::runScript(const QString &path) const
{
    // Requires an empty error(): the SQLite path is taken from the open connection, and the
    // servers need the database that create() made.
    QProcess client;
    QString program;
    QStringList arguments;
    if (m_kind == real_db::sqlite) {
        program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        arguments = {QStringLiteral("-bail"), connection().databaseName()};
        // The client reads the script as standard input, with no shell redirection involved.
        client.setStandardInputFile(path);
    } else {
        const tvltest::db_server &server = realDbServer(m_kind);
        program = server.clientProgram();
        // The list has to contain the fixture's database name, because its position is used for
        // the replacement below. The last match is taken, so an equal argument further ahead, such
        // as a user name, stays as it is.
        arguments = server.clientArguments();
        // The fixture's arguments log into its own database: this one instead.
        arguments.replace(arguments.lastIndexOf(server.databaseName()), m_name);
        client.setProcessEnvironment(server.clientEnvironment());
        // With ON_ERROR_STOP psql ends with a nonzero exit code at the first failing statement;
        // without it psql would carry on and report success. Reading by -f also puts the file name
        // and line number into its messages.
        if (m_kind == real_db::postgresql)
            arguments << QStringLiteral("-q") << QStringLiteral("-v") << QStringLiteral("ON_ERROR_STOP=1")
                      << QStringLiteral("-f") << path;
        else
            client.setStandardInputFile(path);
    }
    if (program.isEmpty())
        return QStringLiteral("client program not installed");
    client.start(program, arguments);
    // A client that could not be started also ends up here, since start() itself reports nothing.
    // After kill() the second wait lets the process end before the QProcess is destroyed.
    if (!client.waitForFinished(realDbClientMilliseconds)) {
        client.kill();
        client.waitForFinished();
        return program + QStringLiteral(" did not finish: ") + client.errorString();
    }
    // The exit status is checked first because the exit code means nothing after a crash. Output
    // of a run that succeeded, warnings included, is dropped.
    if (client.exitStatus() != QProcess::NormalExit || client.exitCode() != 0)
        return QString::fromLocal8Bit(client.readAllStandardError()).trimmed() + QStringLiteral(" (exit ")
               + QString::number(client.exitCode()) + QLatin1Char(')');
    return QString();
}

QStringList real_database::catalog() const
{
    QSqlDatabase db = connection();
    QStringList lines;
    if (m_kind == real_db::sqlite)
        lines = sqliteCatalog(db);
    else if (m_kind == real_db::mariadb)
        lines = mariadbCatalog(db);
    else
        lines = postgresqlCatalog(db);
    // Sorting makes the result independent of the order in which the server returns rows and of
    // the column order in a table. Equal lines are kept, so two indexes on the same columns give
    // two lines.
    lines.sort();
    return lines;
}

QStringList real_database::sqliteCatalog(QSqlDatabase db) const
{
    QStringList lines;
    const QList<QStringList> tables = realDbRows(
        db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    for (const QStringList &table : tables) {
        const QString name = table.value(0);
        const QString prefix = name + QStringLiteral(": ");
        // The key is gathered from the column list, because SQLite has no separate index for an
        // INTEGER PRIMARY KEY.
        real_db_column_sets keys;
        for (const QStringList &column :
             realDbRows(db, QStringLiteral("SELECT name, type, \"notnull\", pk FROM pragma_table_info(?)"), {name})) {
            lines << prefix + column.value(0) + QLatin1Char(' ') + column.value(1)
                         + (column.value(2) == QLatin1String("1") ? QStringLiteral(" NOT NULL") : QString());
            // pk is 0 outside the key and otherwise the column's place in it, counted from 1.
            // Padding makes string order match number order: 2 and 10 become "002" and "010",
            // whereas plain "10" would sort before "2".
            if (column.value(3) != QLatin1String("0"))
                keys.add(column.value(3).rightJustified(3, QLatin1Char('0')), column.value(0));
        }
        QStringList keyColumns;
        for (const QString &position : keys.keys())
            keyColumns << keys.columns(position);
        if (!keyColumns.isEmpty())
            lines << prefix + QStringLiteral("primary key (") + keyColumns.join(QStringLiteral(", "))
                         + QLatin1Char(')');
        // Primary key indexes are left out since the key already has its line. Indexes that SQLite
        // makes for UNIQUE constraints stay in and come out as "unique (".
        for (const QStringList &index :
             realDbRows(db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) WHERE origin <> 'pk'"),
                        {name})) {
            QStringList columns;
            for (const QStringList &column :
                 realDbRows(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index.value(0)}))
                columns << column.value(0);
            lines << prefix + (index.value(1) == QLatin1String("1") ? QStringLiteral("unique (") : QStringLiteral("index ("))
                         + columns.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        // SQLite returns one row per column of a foreign key, all with the same id. Rows (0, a, x)
        // and (0, b, y) to table t become "foreign key (a, b) references t (x, y)".
        real_db_column_sets from;
        real_db_column_sets to;
        QMap<QString, QString> targets;
        for (const QStringList &reference :
             realDbRows(db, QStringLiteral("SELECT id, \"table\", \"from\", \"to\" FROM pragma_foreign_key_list(?) "
                                           "ORDER BY id, seq"),
                        {name})) {
            from.add(reference.value(0), reference.value(2));
            to.add(reference.value(0), reference.value(3));
            // Repeated for each column of the key, with the same table each time, so overwriting
            // does no harm.
            targets.insert(reference.value(0), reference.value(1));
        }
        for (const QString &id : from.keys())
            lines << prefix + QStringLiteral("foreign key (") + from.columns(id) + QStringLiteral(") references ")
                         + targets.value(id) + QStringLiteral(" (") + to.columns(id) + QLatin1Char(')');
    }
    return lines;
}

QStringList real_database::mariadbCatalog(QSqlDatabase db) const
{
    QStringList lines;
    // information_schema covers all databases the user can see, hence the filter on m_name here
    // and in the queries below. COLUMN_TYPE holds the full type, such as varchar(40), where
    // DATA_TYPE would give only varchar.
    for (const QStringList &column :
         realDbRows(db, QStringLiteral("SELECT TABLE_NAME, COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE "
                                       "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ?"),
                    {m_name}))
        lines << column.value(0) + QStringLiteral(": ") + column.value(1) + QLatin1Char(' ') + column.value(2)
                     + (column.value(3) == QLatin1String("NO") ? QStringLiteral(" NOT NULL") : QString());

    real_db_column_sets indexes;
    QMap<QString, QString> kinds;
    for (const QStringList &index :
         realDbRows(db, QStringLiteral("SELECT TABLE_NAME, INDEX_NAME, NON_UNIQUE, COLUMN_NAME "
                                       "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = ? "
                                       "ORDER BY TABLE_NAME, INDEX_NAME, SEQ_IN_INDEX"),
                    {m_name})) {
        // Index names are unique only within a table, and every primary key is named PRIMARY, so
        // the table name is part of the key. The tab lets section() cut the table name off again
        // below.
        const QString key = index.value(0) + QLatin1Char('\t') + index.value(1);
        indexes.add(key, index.value(3));
        // PRIMARY is tested first, because a primary key also has NON_UNIQUE 0 and would otherwise
        // be listed as unique.
        kinds.insert(key, index.value(1) == QLatin1String("PRIMARY") ? QStringLiteral("primary key (")
                          : index.value(2) == QLatin1String("0")     ? QStringLiteral("unique (")
                                                                     : QStringLiteral("index ("));
    }
    // InnoDB creates an index for a foreign key that lacks a suitable one, so an "index (" line
    // can appear that no script asked for.
    for (const QString &key : indexes.keys())
        lines << key.section(QLatin1Char('\t'), 0, 0) + QStringLiteral(": ") + kinds.value(key)
                     + indexes.columns(key) + QLatin1Char(')');

    real_db_column_sets from;
    real_db_column_sets to;
    QMap<QString, QString> targets;
    // This view also lists the columns of primary and unique keys; those have no referenced table
    // and are filtered out. ORDINAL_POSITION keeps both column lists in step, so the first column
    // in one matches the first in the other.
    for (const QStringList &reference :
         realDbRows(db, QStringLiteral("SELECT TABLE_NAME, CONSTRAINT_NAME, COLUMN_NAME, REFERENCED_TABLE_NAME, "
                                       "REFERENCED_COLUMN_NAME FROM information_schema.KEY_COLUMN_USAGE "
                                       "WHERE TABLE_SCHEMA = ? AND REFERENCED_TABLE_NAME IS NOT NULL "
                                       "ORDER BY TABLE_NAME, CONSTRAINT_NAME, ORDINAL_POSITION"),
                    {m_name})) {
        const QString key = reference.value(0) + QLatin1Char('\t') + reference.value(1);
        from.add(key, reference.value(2));
        to.add(key, reference.value(4));
        targets.insert(key, reference.value(3));
    }
    for (const QString &key : from.keys())
        lines << key.section(QLatin1Char('\t'), 0, 0) + QStringLiteral(": foreign key (") + from.columns(key)
                     + QStringLiteral(") references ") + targets.value(key) + QStringLiteral(" (") + to.columns(key)
                     + QLatin1Char(')');
    return lines;
}

QStringList real_database::postgresqlCatalog(QSqlDatabase db) const
{
    QStringList lines;
    // Positive attnum values leave out system columns such as ctid, and attisdropped leaves out
    // dropped columns, which PostgreSQL keeps in pg_attribute. relkind 'r' limits the list to
    // ordinary tables. format_type writes the type with its length or precision, such as character
    // varying(40).
    for (const QStringList &column :
         realDbRows(db, QStringLiteral("SELECT c.relname, a.attname, format_type(a.atttypid, a.atttypmod), "
                                       "a.attnotnull FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                                       "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                       "WHERE n.nspname = 'public' AND c.relkind = 'r' AND a.attnum > 0 "
                                       "AND NOT a.attisdropped")))
        lines << column.value(0) + QStringLiteral(": ") + column.value(1) + QLatin1Char(' ') + column.value(2)
                     + (column.value(3) == QLatin1String("true") ? QStringLiteral(" NOT NULL") : QString());

    // Columns are already joined in SQL, one row per index, so no grouping is needed here. WITH
    // ORDINALITY numbers the entries of indkey, and sorting by that number gives the index's own
    // column order instead of the table's. An indexed expression has attnum 0 and matches no
    // column, so it adds nothing to the list.
    for (const QStringList &index : realDbRows(
             db, QStringLiteral("SELECT c.relname, i.indisprimary, i.indisunique, "
                                "(SELECT string_agg(a.attname, ', ' ORDER BY k.position) "
                                " FROM unnest(i.indkey::smallint[]) WITH ORDINALITY AS k(attnum, position) "
                                " JOIN pg_attribute a ON a.attrelid = i.indrelid AND a.attnum = k.attnum) "
                                "FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
                                "JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = 'public'")))
        lines << index.value(0) + QStringLiteral(": ")
                     + (index.value(1) == QLatin1String("true")   ? QStringLiteral("primary key (")
                        : index.value(2) == QLatin1String("true") ? QStringLiteral("unique (")
                                                                  : QStringLiteral("index ("))
                     + index.value(3) + QLatin1Char(')');

    // conkey and confkey are parallel arrays of column numbers, the first for the referencing
    // table and the second for the referenced one. Each is resolved against its own table and
    // ordered by array position, so the pairs still line up in the text.
    for (const QStringList &reference : realDbRows(
             db, QStringLiteral("SELECT c.relname, "
                                "(SELECT string_agg(a.attname, ', ' ORDER BY k.position) "
                                " FROM unnest(con.conkey) WITH ORDINALITY AS k(attnum, position) "
                                " JOIN pg_attribute a ON a.attrelid = con.conrelid AND a.attnum = k.attnum), "
                                "f.relname, "
                                "(SELECT string_agg(a.attname, ', ' ORDER BY k.position) "
                                " FROM unnest(con.confkey) WITH ORDINALITY AS k(attnum, position) "
                                " JOIN pg_attribute a ON a.attrelid = con.confrelid AND a.attnum = k.attnum) "
                                "FROM pg_constraint con JOIN pg_class c ON c.oid = con.conrelid "
                                "JOIN pg_class f ON f.oid = con.confrelid "
                                "JOIN pg_namespace n ON n.oid = c.relnamespace "
                                "WHERE con.contype = 'f' AND n.nspname = 'public'")))
        lines << reference.value(0) + QStringLiteral(": foreign key (") + reference.value(1)
                     + QStringLiteral(") references ") + reference.value(2) + QStringLiteral(" (")
                     + reference.value(3) + QLatin1Char(')');
    return lines;
}

} // namespace ddl_test
