// SQL default values read from a schema as C++ values of the member's type.

#include "core/plugin/generic_importer.h"

#include "core/tools/string_helper.h"

#include <QRegularExpression>

namespace plugin {

namespace {

// The default without what only SQL needs around a value: enclosing
// parentheses ("((0))") and PostgreSQL casts ("'a'::character varying",
// "0::bigint", "NULL::text[]").
QString importerBareDefault(const QString &sqlDefault)
{
    static const QRegularExpression cast(QStringLiteral("::[A-Za-z_][A-Za-z0-9_ ]*(\\(\\d+(,\\s*\\d+)?\\))?(\\[\\])?$"));
    QString bare = sqlDefault.trimmed();
    for (bool changed = true; changed;) {
        const QString before = bare;
        bare.remove(cast);
        bare = bare.trimmed();
        if (bare.length() >= 2 && bare.startsWith(QLatin1Char('(')) && bare.endsWith(QLatin1Char(')')))
            bare = bare.mid(1, bare.length() - 2).trimmed();
        changed = bare != before;
    }
    return bare;
}

// The text of an SQL string literal ('it''s'), or a null text when the
// default is no such literal.
QString importerQuotedText(const QString &bare)
{
    if (bare.length() < 2 || !bare.startsWith(QLatin1Char('\'')) || !bare.endsWith(QLatin1Char('\'')))
        return QString();
    QString inner = bare.mid(1, bare.length() - 2);
    if (inner.contains(QRegularExpression(QStringLiteral("(^|[^'])'([^']|$)"))))
        return QString();
    inner.replace(QStringLiteral("''"), QStringLiteral("'"));
    return inner.isNull() ? QStringLiteral("") : inner;
}

// A C++ string literal holding the text: backslashes, quotes and control
// characters escaped.
QString importerCppString(const QString &text, const QString &prefix)
{
    QString literal = prefix + QLatin1Char('"');
    for (const QChar each : text) {
        if (each == QLatin1Char('\\') || each == QLatin1Char('"'))
            literal += QLatin1Char('\\') + QString(each);
        else if (each.unicode() < 0x20)
            literal += QStringLiteral("\\x%1").arg(each.unicode(), 2, 16, QLatin1Char('0'));
        else
            literal += each;
    }
    return literal + QLatin1Char('"');
}

bool importerIsUnsigned(const QString &cppType)
{
    return cppType.startsWith(QLatin1String("unsigned")) || cppType.startsWith(QLatin1String("quint"));
}

} // namespace

QString generic_importer::cppDefaultValue(const QString &sqlDefault, const QString &cppType, bool &leftOut)
{
    leftOut = false;
    const QString bare = importerBareDefault(sqlDefault);
    if (bare.isEmpty() || bare.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QString();
    const QString quoted = importerQuotedText(bare);
    const QString value = quoted.isNull() ? bare : quoted;
    static const QRegularExpression integer(QStringLiteral("^[-+]?\\d+$"));
    static const QRegularExpression decimal(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?$"));
    // MySQL gives a text column's default without its quotes: a number
    // there is text too; any other bare word is an expression.
    const bool text = !quoted.isNull() || decimal.match(bare).hasMatch();
    if (cppType == QLatin1String("QString") || cppType == QLatin1String("std::string")
        || cppType == QLatin1String("std::wstring")) {
        if (text)
            return importerCppString(value, cppType == QLatin1String("std::wstring") ? QStringLiteral("L") : QString());
        leftOut = true;
        return QString();
    }
    if (tools::string_helper::isTypeBoolean(cppType)) {
        const QString lower = value.toLower();
        if (lower == QLatin1String("true") || lower == QLatin1String("t") || lower == QLatin1String("1"))
            return QStringLiteral("true");
        if (lower == QLatin1String("false") || lower == QLatin1String("f") || lower == QLatin1String("0"))
            return QStringLiteral("false");
    } else if (tools::string_helper::isTypeDecimal(cppType)) {
        if (decimal.match(value).hasMatch())
            return value;
    } else if (tools::string_helper::isTypeNumber(cppType) || cppType == QLatin1String("qlonglong")) {
        if (integer.match(value).hasMatch() && !(importerIsUnsigned(cppType) && value.startsWith(QLatin1Char('-'))))
            return value.startsWith(QLatin1Char('+')) ? value.mid(1) : value;
    }
    leftOut = true;
    return QString();
}

} // namespace plugin
