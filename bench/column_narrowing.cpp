/*
 * Reads column types as text from a database's catalogue and tells whether a target type holds
 * less than a source type. For the server databases both texts are parsed into a type_shape and
 * the shapes are compared by kind, then by width, digits or length; for SQLite only the affinities
 * are compared. An empty string means that nothing was found to report. A type that the parser
 * does not know has the kind `other`, which narrowing() lets pass as source and as target.
 */
#include "column_narrowing.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <cmath>

namespace real_schemas {
namespace {

enum class type_kind { integer, exact, floating, text, binary, date, time, datetime, timestamp, boolean, other };

// Which fields count depends on the kind; the others keep their defaults. A 0 in `length` or
// `precision` means no limit, so comparisons must test for it before they compare sizes.
struct type_shape
{
    type_kind kind = type_kind::other;
    int bytes = 0;     // integers and floating types: the width
    qint64 length = 0; // text and bytes: the longest value, 0 when unbounded
    int precision = 0; // exact numbers: the digits, 0 when unbounded
    int scale = 0;
    bool isUnsigned = false;
    bool timeZone = false;
    bool declaredLength = false; // text of a length of its own: CHAR(n), VARCHAR(n)
};

// The longest value an ENUM (one of its values) or a SET (all of its values
// joined by commas) holds, from the type's list ("enum('a','it''s')").
qint64 listedLength(const QString &type)
{
    // A doubled quote belongs to the value and is counted as one character. For the values 'a' and
    // 'it''s' an ENUM gives 4, the longer one, and a SET gives 1 + 4 + 1 = 6, with the comma.
    static const QRegularExpression value(QStringLiteral("'((?:[^']|'')*)'"));
    const bool isSet = type.startsWith(QLatin1String("set"));
    qint64 length = 0;
    for (const QRegularExpressionMatch &match : value.globalMatch(type)) {
        const qint64 each = match.captured(1).replace(QStringLiteral("''"), QStringLiteral("'")).length();
        length = isSet ? length + each + (length > 0 ? 1 : 0) : qMax(length, each);
    }
    // A list with no or only empty values still gives 1, because 0 would read as unbounded.
    return qMax<qint64>(length, 1);
}

// The numbers of the first brackets that hold only one or two numbers: "numeric(10,2)" gives 10
// and 2, "varchar(40)" gives 40, and "text" gives an empty list.
QList<int> sizesOf(const QString &type)
{
    static const QRegularExpression sizes(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"));
    const QRegularExpressionMatch match = sizes.match(type);
    QList<int> found;
    if (match.hasMatch()) {
        found << match.captured(1).toInt();
        if (!match.captured(2).isEmpty())
            found << match.captured(2).toInt();
    }
    return found;
}

// Types are recognised by how their text starts, and the first match wins. The order of the tests
// therefore matters: "timestamp" has to come before "time", and "datetime" before "date".
type_shape shapeOf(const QString &text)
{
    const QString type = text.toLower().trimmed();
    const QList<int> sizes = sizesOf(type);
    type_shape shape;
    shape.isUnsigned = type.contains(QLatin1String("unsigned"));
    const auto starts = [&type](const char *prefix) { return type.startsWith(QLatin1String(prefix)); };
    // "interval" also starts with "int" and would be taken for a four-byte integer further down,
    // so it leaves here as `other`.
    if (starts("interval"))
        return shape;
    const struct
    {
        const char *prefix;
        int bytes;
    } integers[] = {{"tinyint", 1}, {"smallint", 2}, {"smallserial", 2}, {"mediumint", 3}, {"bigint", 8},
                    {"bigserial", 8}, {"serial", 8}, {"integer", 4}, {"int", 4}};
    for (const auto &integer : integers) {
        if (starts(integer.prefix)) {
            shape.kind = type_kind::integer;
            shape.bytes = integer.bytes;
            // MySQL's SERIAL is BIGINT UNSIGNED; PostgreSQL's catalogue never shows "serial".
            shape.isUnsigned = shape.isUnsigned || type == QLatin1String("serial");
            return shape;
        }
    }
    if (starts("numeric") || starts("decimal")) {
        shape.kind = type_kind::exact;
        // value() gives 0 for a missing entry: plain "numeric" becomes unbounded, and
        // "numeric(10)" gets the scale 0.
        shape.precision = sizes.value(0);
        shape.scale = sizes.value(1);
        return shape;
    }
    if (starts("real") || starts("float") || starts("double")) {
        shape.kind = type_kind::floating;
        // "real", plain "float" and "float(24)" take 4 bytes, "float(53)" and "double precision"
        // 8. The test for an empty list is needed because a missing size reads as 0, which is also
        // below 24.
        shape.bytes = starts("real") || (starts("float") && sizes.value(0, 0) <= 24 && !sizes.isEmpty())
                              || type == QLatin1String("float")
                          ? 4
                          : 8;
        return shape;
    }
    if (starts("bool")) {
        shape.kind = type_kind::boolean;
        return shape;
    }
    if (starts("timestamp")) {
        // Timestamps share the kind of DATETIME, so the two compare as equals here;
        // serverNarrowing() tells them apart by their text.
        shape.kind = type_kind::datetime;
        shape.timeZone = type.contains(QLatin1String("with time zone"));
        return shape;
    }
    if (starts("datetime")) {
        shape.kind = type_kind::datetime;
        return shape;
    }
    if (starts("date")) {
        shape.kind = type_kind::date;
        return shape;
    }
    if (starts("time")) {
        shape.kind = type_kind::time;
        shape.timeZone = type.contains(QLatin1String("with time zone"));
        return shape;
    }
    const struct
    {
        const char *prefix;
        type_kind kind;
        // Besides a fixed limit or 0, -1 stands for the size in the type's own brackets and -2 for
        // the length worked out by listedLength().
        qint64 length;
    } texts[] = {{"tinytext", type_kind::text, 255},          {"mediumtext", type_kind::text, 16777215},
                 {"longtext", type_kind::text, 0},            {"text", type_kind::text, 65535},
                 {"tinyblob", type_kind::binary, 255},        {"mediumblob", type_kind::binary, 16777215},
                 {"longblob", type_kind::binary, 0},          {"blob", type_kind::binary, 65535},
                 {"bytea", type_kind::binary, 0},             {"varbinary", type_kind::binary, -1},
                 {"binary", type_kind::binary, -1},           {"character varying", type_kind::text, -1},
                 {"varchar", type_kind::text, -1},            {"nvarchar", type_kind::text, -1},
                 {"character", type_kind::text, -1},          {"char", type_kind::text, -1},
                 {"nchar", type_kind::text, -1},              {"enum", type_kind::text, -2},
                 {"set", type_kind::text, -2},                {"clob", type_kind::text, 0}};
    for (const auto &entry : texts) {
        if (starts(entry.prefix)) {
            shape.kind = entry.kind;
            // A length of its own, or (enumerations and sets) what their values hold.
            shape.length = entry.length == -1 ? sizes.value(0, 1) : entry.length == -2 ? listedLength(type) : entry.length;
            // Set for "varchar(40)" but not for "text", "varbinary(16)" or an enumeration, which
            // retyping() therefore passes over.
            shape.declaredLength = entry.length == -1 && entry.kind == type_kind::text && !sizes.isEmpty();
            return shape;
        }
    }
    return shape;
}

// The largest and the smallest value of an integer shape, as doubles.
double integerMaximum(const type_shape &shape)
{
    // A signed type gives one bit to the sign: two bytes reach 32767 signed and 65535 unsigned.
    // Eight-byte limits are rounded, as a double has 53 bits of precision.
    return std::pow(2.0, shape.bytes * 8 - (shape.isUnsigned ? 0 : 1)) - 1;
}

double integerMinimum(const type_shape &shape)
{
    return shape.isUnsigned ? 0 : -std::pow(2.0, shape.bytes * 8 - 1);
}

QString integerNarrowing(const type_shape &source, const type_shape &target)
{
    switch (target.kind) {
    case type_kind::integer:
        if (integerMinimum(target) > integerMinimum(source))
            return QStringLiteral("signed made unsigned");
        // For an unsigned source the width decides the wording: "int unsigned" into "int" is made
        // signed, into "smallint" it has fewer bytes, and into "bigint" it fits.
        if (integerMaximum(target) < integerMaximum(source))
            return source.isUnsigned && !target.isUnsigned && target.bytes == source.bytes
                       ? QStringLiteral("unsigned made signed")
                       : QStringLiteral("fewer bytes");
        return QString();
    case type_kind::exact:
        // Compares the digits before the decimal point with those the largest integer needs. A
        // smallint needs 5, as log10(32768) is about 4.5: numeric(5,0) holds it, while
        // numeric(6,2) has room for only 4.
        return target.precision == 0 || target.precision - target.scale >= std::ceil(std::log10(integerMaximum(source) + 1))
                   ? QString()
                   : QStringLiteral("fewer digits");
    case type_kind::floating:
        // Reported for any width, even where a double could hold each value of the integer
        // exactly.
        return QStringLiteral("exact made floating");
    case type_kind::text:
    case type_kind::other:
        return QString();
    default:
        return QStringLiteral("integer made another kind");
    }
}

QString lengthNarrowing(const type_shape &source, const type_shape &target)
{
    // Text may become bytes without a report, but bytes made text are reported.
    if (target.kind != source.kind)
        return target.kind == type_kind::other || (source.kind == type_kind::text && target.kind == type_kind::binary)
                   ? QString()
                   : source.kind == type_kind::text ? QStringLiteral("text made another kind")
                                                    : QStringLiteral("bytes made another kind");
    // An unbounded target takes anything, and an unbounded source fits only such a target:
    // "longtext" into "text" is reported, "varchar(300)" into "longtext" is not.
    return target.length != 0 && (source.length == 0 || target.length < source.length) ? QStringLiteral("fewer bytes")
                                                                                       : QString();
}

// The source's kind picks the rule. Dates, booleans and unknown types have none and give an empty
// result whatever the target is.
QString serverNarrowing(const QString &sourceType, const QString &targetType)
{
    const type_shape source = shapeOf(sourceType);
    const type_shape target = shapeOf(targetType);
    switch (source.kind) {
    case type_kind::integer:
        return integerNarrowing(source, target);
    case type_kind::exact:
        if (target.kind == type_kind::floating)
            return QStringLiteral("exact made floating");
        // Digits before and after the point are checked apart, since a larger precision alone
        // proves nothing: numeric(10,2) into numeric(12,6) leaves 6 digits before the point where
        // 8 are needed.
        if (target.kind == type_kind::exact)
            return target.precision == 0
                           || (source.precision != 0 && target.precision - target.scale >= source.precision - source.scale
                               && target.scale >= source.scale)
                       ? QString()
                       : QStringLiteral("fewer digits");
        // Other kinds, such as text, pass here; retyping() does report an exact number that
        // changes its kind.
        return target.kind == type_kind::integer ? QStringLiteral("exact made integer") : QString();
    case type_kind::floating:
        if (target.kind == type_kind::floating)
            return target.bytes < source.bytes ? QStringLiteral("fewer bytes") : QString();
        return target.kind == type_kind::text || target.kind == type_kind::other ? QString()
                                                                                 : QStringLiteral("floating made exact");
    case type_kind::text:
    case type_kind::binary:
        return lengthNarrowing(source, target);
    case type_kind::datetime:
        if (target.kind != type_kind::datetime)
            return target.kind == type_kind::text || target.kind == type_kind::other ? QString()
                                                                                     : QStringLiteral("date and time cut");
        // Only the loss of a time zone counts; a target that gains one passes.
        if (source.timeZone && !target.timeZone)
            return QStringLiteral("time zone dropped");
        // Both types have the same shape, so the original texts are compared. MySQL's TIMESTAMP
        // spans only 1970 to 2038, far less than DATETIME; the other direction is not reported.
        return sourceType.startsWith(QLatin1String("datetime"), Qt::CaseInsensitive)
                       && targetType.startsWith(QLatin1String("timestamp"), Qt::CaseInsensitive)
                   ? QStringLiteral("DATETIME made TIMESTAMP")
                   : QString();
    case type_kind::time:
        return source.timeZone && target.kind == type_kind::time && !target.timeZone ? QStringLiteral("time zone dropped")
                                                                                     : QString();
    default:
        return QString();
    }
}

// SQLite's affinity of a declared type.
QString affinityOf(const QString &declared)
{
    const QString type = declared.toUpper();
    // The order of the tests is part of SQLite's rule: "FLOATING POINT" contains "INT" and so has
    // INTEGER affinity, although "FLOA" would match further down.
    if (type.contains(QLatin1String("INT")))
        return QStringLiteral("INTEGER");
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT")))
        return QStringLiteral("TEXT");
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return QStringLiteral("BLOB");
    if (type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA")) || type.contains(QLatin1String("DOUB")))
        return QStringLiteral("REAL");
    return QStringLiteral("NUMERIC");
}

QString sqliteNarrowing(const QString &sourceType, const QString &targetType)
{
    const QString source = affinityOf(sourceType);
    const QString target = affinityOf(targetType);
    // A BLOB column converts nothing it is given, and INTEGER and NUMERIC columns store numbers
    // alike, so these pairs lose nothing.
    if (source == target || target == QLatin1String("BLOB")
        || (source == QLatin1String("INTEGER") && target == QLatin1String("NUMERIC"))
        || (source == QLatin1String("NUMERIC") && target == QLatin1String("INTEGER")))
        return QString();
    if (target == QLatin1String("REAL"))
        return QStringLiteral("exact made floating");
    if (source == QLatin1String("TEXT"))
        return QStringLiteral("text made a number");
    // What is left is bytes into a typed column, which is reported, and numbers into TEXT or REAL
    // into INTEGER or NUMERIC, which are not.
    return source == QLatin1String("BLOB") ? QStringLiteral("bytes made typed") : QString();
}

} // namespace

QStringList sqliteTables(QSqlDatabase database)
{
    QStringList tables;
    QSqlQuery query(database);
    // Names that start with "sqlite_" are kept for SQLite's own tables, such as sqlite_sequence.
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (query.next())
        tables << query.value(0).toString();
    return tables;
}

// A query that fails has no rows to read, so it adds nothing to the map.
QMap<QString, QString> columnTypes(QSqlDatabase database, const QString &reader)
{
    QMap<QString, QString> types;
    QSqlQuery query(database);
    if (reader == QLatin1String("sqlite")) {
        for (const QString &table : sqliteTables(database)) {
            // The table's name is part of the statement's text, so a quote within it is doubled to
            // keep the identifier whole. The replacement works on a copy, as replace() changes its
            // string.
            query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(table).replace(QLatin1Char('"'), QStringLiteral("\"\""))));
            while (query.next())
                types.insert(table + QStringLiteral(": ") + query.value(1).toString(), query.value(2).toString());
        }
        return types;
    }
    if (reader == QLatin1String("mysql")) {
        // column_type carries the size, "unsigned" and the values of an ENUM, which shapeOf()
        // needs; data_type would give the bare name. The join leaves out the columns of views.
        query.exec(QStringLiteral("SELECT c.table_name, c.column_name, c.column_type FROM information_schema.columns c "
                                  "JOIN information_schema.tables t ON t.table_schema = c.table_schema AND "
                                  "t.table_name = c.table_name WHERE c.table_schema = DATABASE() AND "
                                  "t.table_type = 'BASE TABLE'"));
        while (query.next())
            types.insert(query.value(0).toString() + QStringLiteral(": ") + query.value(1).toString(),
                         query.value(2).toString());
        return types;
    }
    // Any reader other than the two above gets the PostgreSQL query.
    query.exec(QStringLiteral("SELECT c.table_schema, c.table_name, c.column_name, c.data_type, "
                              "c.character_maximum_length, c.numeric_precision, c.numeric_scale "
                              "FROM information_schema.columns c JOIN information_schema.tables t ON "
                              "t.table_schema = c.table_schema AND t.table_name = c.table_name WHERE "
                              "c.table_schema NOT IN ('pg_catalog', 'information_schema') AND "
                              "t.table_type = 'BASE TABLE'"));
    while (query.next()) {
        const QString schema = query.value(0).toString();
        QString type = query.value(3).toString();
        // data_type has no sizes, so they are put back in the form that sizesOf() reads:
        // "character varying(40)" or "numeric(10,2)". The precision is added for numeric alone,
        // because the catalogue also gives one for integers; a numeric without limits has a null
        // there and stays bare.
        if (!query.value(4).isNull())
            type += QStringLiteral("(%1)").arg(query.value(4).toString());
        else if (type == QLatin1String("numeric") && !query.value(5).isNull())
            type += QStringLiteral("(%1,%2)").arg(query.value(5).toString(), query.value(6).toString());
        // Leaving out "public" gives such tables the same keys as the other readers do.
        const QString table = schema == QLatin1String("public") ? query.value(1).toString()
                                                                : schema + QLatin1Char('.') + query.value(1).toString();
        types.insert(table + QStringLiteral(": ") + query.value(2).toString(), type);
    }
    return types;
}

QString retyping(const QString &sourceType, const QString &targetType)
{
    const type_shape source = shapeOf(sourceType);
    const type_shape target = shapeOf(targetType);
    if (source.kind == type_kind::exact && target.kind != type_kind::exact)
        return QStringLiteral("exact made another kind");
    // Any other length counts, a longer one too: "varchar(40)" into "varchar(80)" is reported here
    // though narrowing() accepts it, while "char(40)" passes.
    if (source.declaredLength && (!target.declaredLength || target.length != source.length))
        return QStringLiteral("text of a length made another");
    return QString();
}

// One reader stands for both texts, so source and target have to be types of the same kind of
// database.
QString narrowing(const QString &source, const QString &target, const QString &reader)
{
    return reader == QLatin1String("sqlite") ? sqliteNarrowing(source, target) : serverNarrowing(source, target);
}

} // namespace real_schemas
