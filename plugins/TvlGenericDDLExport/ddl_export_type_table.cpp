/*
 * Builds the default type mapping of one SQL dialect from a constant table that lists a C++ type
 * name and its five SQL types per row. The requested dialect selects the column, and each call
 * returns a new collection that the caller may change without touching the table.
 */
#include "ddl_export_type_table.h"

namespace plugin {

// The widths follow from the largest values. An unsigned int reaches 4294967295, past the
// 2147483647 of a signed 32-bit INTEGER, hence BIGINT in PostgreSQL. An unsigned 64-bit value
// reaches 18446744073709551615, which has 20 digits, hence NUMERIC(20). Oracle's INTEGER holds 38
// digits and serves both.
ddl_export_builder::type_lst_type_mapping ddlExportDefaultTypeMapping(ddl_export_type_column column)
{
    // C++ type, then SQLite, MySQL, PostgreSQL, Oracle and SQL Server.
    // Each column holds every value of its C++ type: 64-bit integers as
    // BIGINT, unsigned types as the dialect's unsigned type or the next wider
    // signed one, QDateTime with its offset where the dialect keeps one.
    static const char *const rows[][6] = {
        {"<default type>", "TEXT", "TEXT", "TEXT", "CLOB", "TEXT"},
        {"bool", "SMALLINT", "SMALLINT", "BOOLEAN", "SMALLINT", "TINYINT"},
        {"kz_bool", "SMALLINT", "SMALLINT", "BOOLEAN", "SMALLINT", "TINYINT"},
        {"char", "INTEGER", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"short", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"int", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"long", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"long long", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"qlonglong", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"float", "FLOAT", "FLOAT", "FLOAT", "FLOAT", "FLOAT"},
        {"double", "FLOAT", "DOUBLE", "FLOAT", "FLOAT", "FLOAT"},
        {"long double", "FLOAT", "DOUBLE", "FLOAT", "FLOAT", "FLOAT"},
        {"unsigned short", "INTEGER", "SMALLINT UNSIGNED", "INTEGER", "INTEGER", "INT"},
        {"unsigned int", "INTEGER", "INT UNSIGNED", "BIGINT", "INTEGER", "BIGINT"},
        {"unsigned long", "NUMERIC(20)", "BIGINT UNSIGNED", "NUMERIC(20)", "INTEGER", "NUMERIC(20)"},
        {"unsigned long long", "NUMERIC(20)", "BIGINT UNSIGNED", "NUMERIC(20)", "INTEGER", "NUMERIC(20)"},
        {"qulonglong", "NUMERIC(20)", "BIGINT UNSIGNED", "NUMERIC(20)", "INTEGER", "NUMERIC(20)"},
        {"qint8", "INTEGER", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"quint8", "INTEGER", "SMALLINT UNSIGNED", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"qint16", "INTEGER", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"quint16", "INTEGER", "SMALLINT UNSIGNED", "INTEGER", "INTEGER", "INT"},
        {"qint32", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"quint32", "INTEGER", "INT UNSIGNED", "BIGINT", "INTEGER", "BIGINT"},
        {"qint64", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"quint64", "NUMERIC(20)", "BIGINT UNSIGNED", "NUMERIC(20)", "INTEGER", "NUMERIC(20)"},
        {"std::string", "TEXT", "LONGTEXT", "TEXT", "CLOB", "TEXT"},
        {"std::wstring", "TEXT", "LONGTEXT", "TEXT", "CLOB", "TEXT"},
        {"QString", "TEXT", "LONGTEXT", "TEXT", "CLOB", "TEXT"},
        {"QVariant", "TEXT", "LONGTEXT", "TEXT", "CLOB", "TEXT"},
        {"QUuid", "TEXT", "LONGTEXT", "TEXT", "VARCHAR2(255)", "TEXT"},
        {"QDate", "DATE", "DATE", "DATE", "DATE", "DATE"},
        {"QTime", "TIME", "TIME(3)", "TIME", "DATE", "TIME"},
        {"QDateTime", "TIMESTAMP", "DATETIME(3)", "TIMESTAMP WITH TIME ZONE", "TIMESTAMP", "DATETIME"},
        {"QByteArray", "BLOB", "LONGBLOB", "BYTEA", "BLOB", "IMAGE"},
        {"kz::KzDateNeutral", "TEXT", "LONGTEXT", "TEXT", "VARCHAR2(8)", "TEXT"},
        {"kz::KzTimeNeutral", "TEXT", "LONGTEXT", "TEXT", "VARCHAR2(6)", "TEXT"},
        {"kz::KzDateTimeNeutral", "TEXT", "LONGTEXT", "TEXT", "VARCHAR2(14)", "TEXT"}};
    // Index 0 is the C++ name, so the dialects start at 1. The enum's order must therefore equal
    // the order of the columns: oracle is 3, which reads index 4, and QUuid becomes VARCHAR2(255).
    // A new dialect needs an enum value and a further column in every row.
    const int sqlColumn = 1 + static_cast<int>(column);
    ddl_export_builder::type_lst_type_mapping mapping;
    // Inserting from the top puts the fallback key first. The mapping editor locks the C++ name
    // and the delete button of its first row, so in this order the fallback can be neither renamed
    // nor deleted there.
    for (const auto &row : rows)
        mapping.insert(QString::fromLatin1(row[0]), QString::fromLatin1(row[sqlColumn]));
    return mapping;
}

} // namespace plugin
