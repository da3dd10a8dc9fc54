// SQL default values read from a schema as C++ values of the member's type.

#include "core/plugin/generic_importer.h"

#include "core/tools/string_helper.h"

#include <QHash>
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

// The character that a PostgreSQL escape string gives for the escape that
// starts at `at` (behind its backslash); `at` moves behind the escape.
QChar importerEscapedChar(const QString &inner, int &at)
{
    static const QHash<QChar, QChar> simple{{QLatin1Char('b'), QChar(8)},  {QLatin1Char('f'), QChar(12)},
                                            {QLatin1Char('n'), QChar(10)}, {QLatin1Char('r'), QChar(13)},
                                            {QLatin1Char('t'), QChar(9)}};
    const QChar first = inner.at(at);
    // The end of the run of up to `most` digits of that base from `from`.
    const auto digits = [&](int from, int base, int most) {
        int end = from;
        while (end < inner.length() && end - from < most) {
            bool ok = false;
            QString(inner.at(end)).toInt(&ok, base);
            if (!ok)
                break;
            ++end;
        }
        return end;
    };
    if (first >= QLatin1Char('0') && first <= QLatin1Char('7')) {
        const int end = digits(at, 8, 3);
        const QChar octal(inner.mid(at, end - at).toUShort(nullptr, 8) & 0xff);
        at = end;
        return octal;
    }
    const int hexLength = first == QLatin1Char('x')   ? 2
                          : first == QLatin1Char('u') ? 4
                          : first == QLatin1Char('U') ? 8
                                                      : 0;
    const int hexEnd = hexLength > 0 ? digits(at + 1, 16, hexLength) : at;
    if (hexEnd > at + 1) {
        const uint code = inner.mid(at + 1, hexEnd - at - 1).toUInt(nullptr, 16);
        at = hexEnd;
        return code <= 0xffff ? QChar(char16_t(code)) : QChar(QChar::ReplacementCharacter);
    }
    ++at;
    return simple.value(first, first);
}

// The text of an SQL string literal ('it''s', PostgreSQL's E'a\nb'), or a
// null text when the default is no such literal.
QString importerQuotedText(const QString &bare)
{
    const bool escapes = bare.startsWith(QLatin1String("E'"), Qt::CaseInsensitive);
    const QString literal = escapes ? bare.mid(1) : bare;
    if (literal.length() < 2 || !literal.startsWith(QLatin1Char('\'')) || !literal.endsWith(QLatin1Char('\'')))
        return QString();
    const QString inner = literal.mid(1, literal.length() - 2);
    QString text = QStringLiteral("");
    for (int at = 0; at < inner.length();) {
        const QChar each = inner.at(at);
        if (escapes && each == QLatin1Char('\\') && at + 1 < inner.length()) {
            ++at;
            text += importerEscapedChar(inner, at);
        } else if (each == QLatin1Char('\'') && at + 1 < inner.length() && inner.at(at + 1) == QLatin1Char('\'')) {
            text += each;
            at += 2;
        } else if (each == QLatin1Char('\'')) {
            return QString();
        } else {
            text += each;
            ++at;
        }
    }
    return text;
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
            return value;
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
