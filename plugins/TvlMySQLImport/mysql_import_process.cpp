/*
 * Reads the schema of the connected MySQL or MariaDB database from information_schema and files it
 * through the schema_reader base. startProcess settles what holds for the whole run, the database
 * name and the way the server writes defaults, and then calls readTable for each listed table.
 * readTable queries the primary key, the relations and the columns, and adds the table only when
 * all its columns are filed. A failed query ends the run with its error text, except the version
 * query, for which a fallback exists.
 */
#include "mysql_import_process.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"
#include "kzeron/database/kz_sql_query.h"

#include <QMultiHash>
#include <QSet>
#include <QVersionNumber>

namespace plugin {
namespace {

// The result has no alias, so startProcess asks for the column as DATABASE(), the name the server
// gives to the expression.
const char *const mysqlCurrentDatabase = "SELECT DATABASE();";
const char *const mysqlVersion = "SELECT VERSION() AS version;";
// Lists tables and views of the bound database only; readTable tells them apart by table_type.
const char *const mysqlTables =
    "SELECT table_name, table_schema, table_type, table_comment FROM information_schema.tables "
    "WHERE (table_type = 'BASE TABLE' OR table_type = 'VIEW') AND table_schema = :table_namespace;";
// The key's columns in the key's order, which may differ from the table's.
const char *const mysqlPrimaryKey =
    "SELECT c.column_name AS column_name FROM information_schema.columns c LEFT JOIN information_schema.key_column_usage k "
    "ON (k.table_schema = c.table_schema AND k.table_name = c.table_name AND k.column_name = c.column_name "
    "AND k.constraint_name = 'PRIMARY') WHERE c.column_key = 'PRI' AND c.table_schema = :table_namespace AND "
    "c.table_name = :table_name ORDER BY k.ordinal_position, c.ordinal_position;";
// A foreign key over two columns gives two rows with the same constraint_name. Unique keys are in
// key_column_usage too, but without a referenced table, and the IS NOT NULL test drops them.
const char *const mysqlRelations =
    "SELECT table_name, column_name, constraint_name, referenced_table_name, referenced_column_name "
    "FROM information_schema.key_column_usage WHERE constraint_name <> 'PRIMARY' AND "
    "referenced_table_name IS NOT NULL AND table_schema = :table_namespace AND table_name = :table_name;";
// For a varchar(50) column data_type is varchar and column_type is varchar(50). The first decides
// how the default is read, the second becomes the column's SQL type.
const char *const mysqlColumns =
    "SELECT column_name, data_type, column_type, column_comment, column_default, is_nullable, extra FROM "
    "information_schema.columns WHERE table_schema = :table_namespace AND table_name = :table_name;";

// Whether the server gives a literal default as SQL text, quotes included:
// MariaDB from 10.2.7 does, MySQL and older MariaDB give the bare value. An
// unknown version reads as MariaDB's.
bool quotesLiteralDefaults(const QString &version)
{
    if (version.isEmpty())
        return true;
    // The number is read up to the first character that doesn't fit: 10.6.12-MariaDB gives 10.6.12
    // and true, 10.1.48-MariaDB gives false, and 8.0.36 fails the name test. Versions compare part
    // by part, so 10.11 counts as later than 10.2.7, which a text comparison would get wrong.
    return version.contains(QLatin1String("MariaDB"), Qt::CaseInsensitive)
           && QVersionNumber::fromString(version) >= QVersionNumber(10, 2, 7);
}

// The text of a MySQL string literal ('a\\b', 'it''s'), its backslash
// escapes read as MySQL reads them (\% and \_ keep their backslash); a null
// text when the default is no such literal.
QString mysqlLiteralText(const QString &literal)
{
    // The length test keeps out a lone quote, which both starts and ends with a quote.
    if (literal.length() < 2 || !literal.startsWith(QLatin1Char('\'')) || !literal.endsWith(QLatin1Char('\'')))
        return QString();
    const QString inner = literal.mid(1, literal.length() - 2);
    // Starts empty but not null: the literal '' has to give an empty text, because null tells the
    // caller that this was no literal.
    QString text = QStringLiteral("");
    for (qsizetype at = 0; at < inner.length(); ++at) {
        const QChar each = inner.at(at);
        if (each == QLatin1Char('\\') && at + 1 < inner.length()) {
            // Steps onto the escaped character, so the loop doesn't read it again. A backslash at
            // the very end has nothing to escape and is kept by the last branch.
            const QChar next = inner.at(++at);
            switch (next.unicode()) {
            case u'0': text += QChar(0); break;
            case u'b': text += QChar(8); break;
            case u'n': text += QChar(10); break;
            case u'r': text += QChar(13); break;
            case u't': text += QChar(9); break;
            case u'Z': text += QChar(26); break;
            case u'%':
            case u'_': text += each; text += next; break;
            // The backslash is dropped and the character kept, which covers an escaped quote and
            // an escaped backslash.
            default: text += next; break;
            }
        } else if (each == QLatin1Char('\'') && at + 1 < inner.length() && inner.at(at + 1) == QLatin1Char('\'')) {
            // In 'it''s' the first inner quote is added and the second skipped, which gives it's.
            text += each;
            ++at;
        } else if (each == QLatin1Char('\'')) {
            // A single quote inside ends the literal early, so the whole is an expression. In 'a'
            // || 'b' the quote after a is followed by a blank, and the result is null.
            return QString();
        } else {
            text += each;
        }
    }
    return text;
}

// The standard SQL literal of a text: in quotes, its quotes doubled.
QString standardLiteral(QString text)
{
    // Taken by value because replace() changes the string in place: it's becomes 'it''s'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// Expects the bare type name in either case; a name with a length, such as datetime(6), would not
// match.
bool isTimeType(const QString &dataType)
{
    static const QSet<QString> types{"date", "time", "datetime", "timestamp", "year"};
    return types.contains(dataType.toLower());
}

// enum and set belong here because their defaults are member names, which need quotes as other
// text does.
bool isTextType(const QString &dataType)
{
    static const QSet<QString> types{"char", "varchar", "tinytext", "text", "mediumtext", "longtext", "enum", "set"};
    return types.contains(dataType.toLower());
}

// A column's default as SQL text in one form for every server: literal text
// as a standard literal, numbers and expressions as the server gives them.
// A bare default of a text or time column is its value, unless the server
// marks it an expression (DEFAULT_GENERATED) or it is a time column's
// CURRENT_TIMESTAMP.
QString mysqlDefault(const QVariant &value, const QString &dataType, const QString &extra, bool quoted)
{
    // No default gives a null text, while an empty default of a varchar column goes on and becomes
    // ''.
    if (value.isNull())
        return QString();
    const QString text = value.toString();
    if (quoted) {
        // A literal is decoded and written again, so that backslash escapes turn into the standard
        // form. Anything else, such as current_timestamp() or 0, passes unchanged.
        const QString literal = mysqlLiteralText(text);
        return literal.isNull() ? text : standardLiteral(literal);
    }
    // Other types end here: the default 0 of an int column stays 0.
    if (extra.contains(QLatin1String("DEFAULT_GENERATED"), Qt::CaseInsensitive)
        || (!isTextType(dataType) && !isTimeType(dataType)))
        return text;
    // Matching the beginning also covers current_timestamp(6). Only time columns are tested, so a
    // varchar whose default is that very word still gets quotes.
    if (isTimeType(dataType) && text.startsWith(QLatin1String("current_timestamp"), Qt::CaseInsensitive))
        return text;
    // A varchar default of open becomes 'open'. The date 2000-01-01 needs its quotes as well,
    // since without them SQL would read a subtraction.
    return standardLiteral(text);
}

} // namespace

mysql_import_process::mysql_import_process(QSqlDatabase *database) : schema_reader(database) {}

kz_bool mysql_import_process::startProcess()
{
    if (kz_bool result = beginRead(); !result)
        return result;

    kz::KzSqlQuery current(QString::fromLatin1(mysqlCurrentDatabase), QVariantList());
    if (kz_bool result = run(current, QStringLiteral("An error occurred getting current database :\n")); !result)
        return result;
    const QString databaseName = current.getSqlResultRowCount() > 0
                                     ? textAt(current, 0, QStringLiteral("DATABASE()"))
                                     : QString();
    // DATABASE() is null when the connection has selected no database. The run must stop then,
    // because the later queries filter by this name.
    if (databaseName.isEmpty())
        return failed(QStringLiteral("Unable to get current database name"));

    // A server that refuses the version reads as one that quotes its defaults.
    kz::KzSqlQuery version(QString::fromLatin1(mysqlVersion), QVariantList());
    // The order matters: the text is read only after the query has succeeded and returned a row.
    // This must be settled before the first readTable call, which uses it for the column defaults.
    m_quotedDefaults = !run(version, QString()) || version.getSqlResultRowCount() == 0
                       || quotesLiteralDefaults(textAt(version, 0, QStringLiteral("version")));

    kz::KzSqlQuery tables(QString::fromLatin1(mysqlTables), QVariantList());
    tables.bind(QStringLiteral(":table_namespace"), boundName(databaseName), QSql::In);
    if (kz_bool result = fetchTables(tables); !result)
        return result;
    const long count = tables.getSqlResultRowCount();

    for (long row = 0; row < count; ++row) {
        // Reported before the table is read and counted from 0, so three tables give 0, 1 and 2 of
        // 3.
        reportProgress(row, count);
        if (kz_bool result = readTable(databaseName, textAt(tables, row, QStringLiteral("table_name")),
                                       textAt(tables, row, QStringLiteral("table_type")),
                                       textAt(tables, row, QStringLiteral("table_comment"))); !result)
            return result;
    }
    return kz_bool(true, 0, QString());
}

kz_bool mysql_import_process::readTable(const QString &databaseName, const QString &name,
                                        const QString &type, const QString &comment)
{
    const long key = tableKey(QString(), name);
    // A table already filed under this key counts as success and is not read again. The schema
    // part of the key is empty, as the run covers one database.
    if (hasTable(key))
        return true;
    const bool isView = type.compare(QLatin1String("VIEW"), Qt::CaseInsensitive) == 0;
    const model::app_table_ptr table = makeTable(name, QString(), comment, isView, key);
    const QString forTable = QStringLiteral("for table '") + name + QStringLiteral("' :\n");

    kz::KzSqlQuery primaryKey = tableStatement(QString::fromLatin1(mysqlPrimaryKey), boundName(databaseName), boundName(name));
    if (kz_bool result = run(primaryKey, QStringLiteral("An error occurred getting primary key ") + forTable); !result)
        return result;
    // Serves twice: to mark the key columns in the loop below, and to put them in the key's own
    // order at the end.
    QStringList keyColumns;
    for (long row = 0; row < primaryKey.getSqlResultRowCount(); ++row)
        keyColumns << textAt(primaryKey, row, QStringLiteral("column_name"));

    kz::KzSqlQuery relations = tableStatement(QString::fromLatin1(mysqlRelations), boundName(databaseName), boundName(name));
    if (kz_bool result = run(relations, QStringLiteral("An error occurred getting all relationships ") + forTable); !result)
        return result;
    // One column can belong to several foreign keys, so a plain hash would lose all but one. The
    // values are row numbers in relations, which must therefore stay alive through the column
    // loop.
    QMultiHash<QString, long> relationRows;
    for (long row = 0; row < relations.getSqlResultRowCount(); ++row)
        relationRows.insert(textAt(relations, row, QStringLiteral("column_name")), row);

    kz::KzSqlQuery columns = tableStatement(QString::fromLatin1(mysqlColumns), boundName(databaseName), boundName(name));
    if (kz_bool result = run(columns, QStringLiteral("An error occurred getting all columns ") + forTable); !result)
        return result;
    for (long row = 0; row < columns.getSqlResultRowCount(); ++row) {
        const QString columnName = textAt(columns, row, QStringLiteral("column_name"));
        const QString sqlType = textAt(columns, row, QStringLiteral("column_type"));
        const QString nullable = textAt(columns, row, QStringLiteral("is_nullable"));
        if (hasColumn(table, columnName))
            continue;
        auto column = std::make_shared<model::app_column>();
        column->setName(columnName);
        column->setDescription(textAt(columns, row, QStringLiteral("column_comment")));
        column->setSqlType(sqlType);
        column->setType(getColumnType(sqlType));
        // The default is fetched as a raw value, not through textAt, so that mysqlDefault can tell
        // a null from an empty text.
        column->setDefaultValue(mysqlDefault(columns.getSqlResultAt(row, QStringLiteral("column_default"), true),
                                             textAt(columns, row, QStringLiteral("data_type")),
                                             textAt(columns, row, QStringLiteral("extra")), m_quotedDefaults));
        // NO in any case, or 0, makes the column not null; every other answer leaves it nullable.
        column->setNotNull(nullable.compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0
                           || nullable == QLatin1String("0"));
        QList<foreign_key_row> foreignKeys;
        // A column without relations gives no rows here, and so an empty list. The columns of a
        // composite key carry the same constraint name.
        for (const long relation : relationRows.values(columnName)) {
            const QString constraint = textAt(relations, relation, QStringLiteral("constraint_name"));
            foreignKeys << foreign_key_row{constraint, constraint,
                                           textAt(relations, relation, QStringLiteral("referenced_table_name")),
                                           QString(),
                                           textAt(relations, relation, QStringLiteral("referenced_column_name"))};
        }
        fileColumn(table, column, keyColumns.contains(columnName), foreignKeys);
    }
    // Has to follow the loop, since the columns must be filed before they can be ordered. A key
    // declared as (b, a) keeps that order even if the table lists a first.
    orderKeyColumns(table, keyColumns);
    // Comes last, so a query that fails on the way leaves no half-read table behind.
    addTable(table, key);
    return true;
}

// The name travels as a bound value and not as part of the SQL text, so a quote or blank in it
// needs no escaping.
QVariant mysql_import_process::boundName(const QString &name) const
{
    return name;
}

// Gets the full column_type, so the match goes by its beginning: the length and sign in int(11)
// unsigned come after the part that counts.
QVariant mysql_import_process::getColumnType(const QString &sqlType) const
{
    return typeByPrefix(sqlType, commonTypePrefixes());
}

} // namespace plugin
