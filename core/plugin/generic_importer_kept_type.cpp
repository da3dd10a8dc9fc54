// The SQL types whose exactness or length the DDL dialects' default types
// lose, kept for the DDL as the source declared them.

#include "core/plugin/generic_importer.h"

#include "core/model/app_schema/app_column.h"
#include "core/model/app_schema/app_table.h"

#include <QRegularExpression>

namespace plugin {

namespace {

// The values of an ENUM or SET list ("'a','it''s'"), each without quotes.
QStringList importerListedValues(const QString &list)
{
    // A doubled quote is consumed as a pair inside the value, so neither it nor a comma or
    // parenthesis between the quotes ends the match.
    static const QRegularExpression value(QStringLiteral("'((?:[^']|'')*)'"));
    QStringList values;
    for (const QRegularExpressionMatch &match : value.globalMatch(list))
        values << match.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
    return values;
}

} // namespace

// Returns the type to keep, or an empty string when none of the four patterns fits. `cppType` is
// read as well as written, and `note` is filled only for ENUM and SET.
QString generic_importer::keptSqlType(const model::app_column &column, QString &cppType, QString &note)
{
    note.clear();
    // The declared type from the metadata wins; the column's SQL type serves only when that is
    // empty.
    const QString declaredMeta = column.getMetaData(QStringLiteral("COLUMN_DECLARED_TYPE")).toString();
    const QString declared = (declaredMeta.isEmpty() ? column.getSqlType() : declaredMeta).trimmed();
    // UNSIGNED and ZEROFILL are matched but not captured: "decimal(10,2) unsigned" gives
    // NUMERIC(10,2).
    static const QRegularExpression exact(QStringLiteral(
        "\\A(?:numeric|decimal|dec)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\))?(?:\\s+unsigned)?(?:\\s+zerofill)?\\z"),
        QRegularExpression::CaseInsensitiveOption);
    // The length is required here and in the next pattern, so a bare "varchar" or "char" ends at
    // the empty result.
    static const QRegularExpression varying(
        QStringLiteral("\\A(?:character varying|varchar2?|nvarchar2?|national character varying)\\s*\\(\\s*(\\d+)\\s*\\)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression fixed(
        QStringLiteral("\\A(?:character|char|nchar|bpchar|national character)\\s*\\(\\s*(\\d+)\\s*\\)\\z"),
        QRegularExpression::CaseInsensitiveOption);
    // The dot must match line breaks too, since a value list may span lines.
    static const QRegularExpression listed(QStringLiteral("\\A(enum|set)\\s*\\((.*)\\)\\z"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    // Only these two C++ types are replaced in the numeric branch; any other stays as passed in.
    const bool asBuilt = cppType == QLatin1String("QVariant") || cppType == QLatin1String("double");
    if (const QRegularExpressionMatch match = exact.match(declared); match.hasMatch()) {
        if (match.captured(1).isEmpty())
            return QStringLiteral("NUMERIC");
        const int precision = match.captured(1).toInt();
        // A missing scale reads as 0, so numeric(10) becomes NUMERIC(10,0) and qint64, which holds
        // any 18 digits; numeric(12,2) gives double and numeric(20,4) QString.
        const int scale = match.captured(2).toInt();
        // A double keeps 15 significant digits; wider values keep their
        // digits as text.
        if (asBuilt)
            cppType = scale == 0 && precision <= 18 ? QStringLiteral("qint64")
                      : precision <= 15            ? QStringLiteral("double")
                                                   : QStringLiteral("QString");
        return QStringLiteral("NUMERIC(%1,%2)").arg(precision).arg(scale);
    }
    if (const QRegularExpressionMatch match = varying.match(declared); match.hasMatch())
        return QStringLiteral("VARCHAR(%1)").arg(match.captured(1));
    if (const QRegularExpressionMatch match = fixed.match(declared); match.hasMatch())
        return QStringLiteral("CHAR(%1)").arg(match.captured(1));
    if (const QRegularExpressionMatch match = listed.match(declared); match.hasMatch()) {
        const QStringList values = importerListedValues(match.captured(2));
        const bool isSet = match.captured(1).compare(QLatin1String("set"), Qt::CaseInsensitive) == 0;
        qsizetype length = 0;
        // A SET can hold all its values joined by commas, an ENUM just one: 'a','bc','d' needs 6
        // characters ("a,bc,d") as a SET, 2 as an ENUM.
        for (const QString &value : values)
            length = isSet ? length + value.length() + (length > 0 ? 1 : 0) : qMax(length, value.length());
        // An ENUM whose only value is empty would otherwise give VARCHAR(0).
        length = qMax<qsizetype>(length, 1);
        note = QStringLiteral("Column '") + column.getName() + QStringLiteral("' of table '")
               + (column.getTable() ? column.getTable()->getName() : QString()) + QStringLiteral("' of type ")
               + declared + QStringLiteral(" imported as text of up to ") + QString::number(length)
               + QStringLiteral(" characters : its list of values is not kept");
        // Set whatever type came in, unlike the numeric branch.
        cppType = QStringLiteral("QString");
        return QStringLiteral("VARCHAR(%1)").arg(length);
    }
    return QString();
}

} // namespace plugin
