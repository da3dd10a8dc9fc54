#pragma once

// The frame that every schema reader of the database imports follows: it
// reads the schema of one open connection into a new keyed collection of
// tables, each with its primary key, its plain columns and its foreign keys,
// and reports its progress per table row. Statements go through the query
// services of the mapping library with every value bound.

#include "core/mapping/support/kz_bool.h"
#include "core/model/app_schema/app_fwd.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace kz {
class KzSqlQuery;
}

namespace plugin {

class schema_reader : public QObject
{
    Q_OBJECT

public:
    typedef std::shared_ptr<model::list_of_app_table> tables_ptr;

    // One row of a type table: an SQL type prefix and its Qt meta-type id.
    struct type_prefix
    {
        const char *prefix;
        int metaType;
    };

    // One foreign-key row of a column: the text its key is made from, the
    // constraint's name (may be empty), and the column it refers to.
    struct foreign_key_row
    {
        QString keyText;
        QString constraintName;
        QString targetTable;
        QString targetNamespace;
        QString targetColumn;
    };

    // The connection is borrowed: the caller keeps it open while the reader runs.
    explicit schema_reader(QSqlDatabase *database);
    ~schema_reader() override;

    // The tables of the last read (shared), null before the first one.
    tables_ptr getListOfTables() const { return m_tables; }

    // Key of a table: qHash (seed 0) of namespace, "." and name.
    static long tableKey(const QString &tableNamespace, const QString &name);
    // Key of a column or a foreign key: qHash (seed 0) of its text.
    static long textKey(const QString &text);
    // The meta-type id (an int) of the first prefix that starts the SQL type,
    // case ignored, made unsigned where the SQL type says so; 0 when none does.
    static QVariant typeByPrefix(const QString &sqlType, const QList<type_prefix> &prefixes);
    // The unsigned meta type of the same width for an integer whose SQL type
    // holds "unsigned" ("int(10) unsigned"); any other stays as it is.
    static int unsignedWhereDeclared(const QString &sqlType, int metaType);
    // The type table of the MySQL reader, shared by the SQLite and ODBC readers.
    static const QList<type_prefix> &commonTypePrefixes();

Q_SIGNALS:
    void onProcessState(int iPercent);

protected:
    // Starts a read: a new, empty collection replaces the previous one, and a
    // table the previous read gave up on is terminated. Fails when there is
    // no connection.
    kz_bool beginRead();
    // Runs the statement on the reader's connection, prepared or not; fails
    // with "<message>" + the database's text.
    kz_bool run(kz::KzSqlQuery &query, const QString &message, bool prepared = true) const;
    // Runs the statement of the table list; fails with "An error occurred
    // fetching all tables" and the database's text, or with "No table found"
    // when it gives no row.
    kz_bool fetchTables(kz::KzSqlQuery &tables) const;
    // A statement of one table, its name and namespace bound as input values.
    static kz::KzSqlQuery tableStatement(const QString &sql, const QVariant &tableNamespace, const QVariant &table);
    // The text of a named result column, its name in any case (MySQL 8 names
    // the catalogue's columns in capitals); NULL reads as empty.
    static QString textAt(const kz::KzSqlQuery &query, long row, const QString &column);
    // The text at a result column's position (NULL and -1 read as empty),
    // for a column looked up once per statement.
    static QString textAt(const kz::KzSqlQuery &query, long row, long column);
    // Progress of row `index` of `count` table rows.
    void reportProgress(qint64 index, qint64 count);
    bool hasTable(long key) const;
    // A new table with its primary key and two empty lists, keyed by `key`
    // (also kept as its TABLE_HASH_ID meta data). Its parts point at one
    // another: until it is added, the reader holds it, and terminates it when
    // the read gives up on it (with the next read or the reader).
    model::app_table_ptr makeTable(const QString &name, const QString &tableNamespace,
                                   const QString &description, bool isView, long key);
    // Whether the table's list of plain columns holds a column of that name.
    static bool hasColumn(const model::app_table_ptr &table, const QString &name);
    // Files a new column of the table: under the primary key when it is a key
    // column, under each of its foreign keys (the column itself for one row,
    // its own copy per row for several; rows taken in the order given), and
    // in the table's list only when it is neither.
    static void fileColumn(const model::app_table_ptr &table, const model::app_column_ptr &column,
                           bool inPrimaryKey, const QList<foreign_key_row> &rows);
    // Puts the key's columns in the key's own order (the names given, first
    // to last), which may differ from the order of the table's columns.
    static void orderKeyColumns(const model::app_table_ptr &table, const QStringList &keyColumns);
    // Appends a finished table to the collection.
    void addTable(const model::app_table_ptr &table, long key);

    static kz_bool failed(const QString &message);

    tables_ptr m_tables;
    QSqlDatabase *m_database;

private:
    void dropUnfinishedTable();

    model::app_table_ptr m_unfinishedTable;
};

} // namespace plugin
