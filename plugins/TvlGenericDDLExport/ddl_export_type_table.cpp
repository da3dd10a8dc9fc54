#include "ddl_export_type_table.h"

namespace plugin {

ddl_export_builder::type_lst_type_mapping ddlExportDefaultTypeMapping(ddl_export_type_column column)
{
    // C++ type, then SQLite, MySQL, PostgreSQL, Oracle and SQL Server.
    static const char *const rows[][6] = {
        {"<default type>", "TEXT", "TEXT", "TEXT", "CLOB", "TEXT"},
        {"bool", "SMALLINT", "SMALLINT", "BOOLEAN", "SMALLINT", "TINYINT"},
        {"kz_bool", "SMALLINT", "SMALLINT", "BOOLEAN", "SMALLINT", "TINYINT"},
        {"short", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"int", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"long", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"long long", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"float", "FLOAT", "FLOAT", "FLOAT", "FLOAT", "FLOAT"},
        {"double", "FLOAT", "DOUBLE", "FLOAT", "FLOAT", "FLOAT"},
        {"long double", "FLOAT", "DOUBLE", "FLOAT", "FLOAT", "FLOAT"},
        {"unsigned short", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"unsigned int", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"unsigned long", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"unsigned long long", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"qint8", "INTEGER", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"quint8", "INTEGER", "SMALLINT", "SMALLINT", "SMALLINT", "SMALLINT"},
        {"qint16", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"quint16", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"qint32", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"quint32", "INTEGER", "INTEGER", "INTEGER", "INTEGER", "INT"},
        {"qint64", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"quint64", "INTEGER", "BIGINT", "BIGINT", "INTEGER", "BIGINT"},
        {"std::string", "TEXT", "TEXT", "TEXT", "CLOB", "TEXT"},
        {"std::wstring", "TEXT", "TEXT", "TEXT", "CLOB", "TEXT"},
        {"QString", "TEXT", "TEXT", "TEXT", "CLOB", "TEXT"},
        {"QVariant", "TEXT", "TEXT", "TEXT", "CLOB", "TEXT"},
        {"QUuid", "TEXT", "TEXT", "TEXT", "VARCHAR2(255)", "TEXT"},
        {"QDate", "DATE", "DATE", "DATE", "DATE", "DATE"},
        {"QTime", "TIME", "TIME", "TIME", "DATE", "TIME"},
        {"QDateTime", "TIMESTAMP", "TIMESTAMP", "TIMESTAMP", "TIMESTAMP", "DATETIME"},
        {"QByteArray", "BLOB", "LONGBLOB", "BYTEA", "BLOB", "IMAGE"},
        {"kz::KzDateNeutral", "TEXT", "TEXT", "TEXT", "VARCHAR2(8)", "TEXT"},
        {"kz::KzTimeNeutral", "TEXT", "TEXT", "TEXT", "VARCHAR2(6)", "TEXT"},
        {"kz::KzDateTimeNeutral", "TEXT", "TEXT", "TEXT", "VARCHAR2(14)", "TEXT"}};
    const int sqlColumn = 1 + static_cast<int>(column);
    ddl_export_builder::type_lst_type_mapping mapping;
    for (const auto &row : rows)
        mapping.insert(QString::fromLatin1(row[0]), QString::fromLatin1(row[sqlColumn]));
    return mapping;
}

} // namespace plugin
