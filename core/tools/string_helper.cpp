#include "core/tools/string_helper.h"

#include <QStringConverter>
#include <QStringList>
#include <QTextStream>

namespace tools {

namespace {

bool isOneOf(const QString &type, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (type == QLatin1String(name))
            return true;
    }
    return false;
}

// An ASCII letter A to Z, or a character above 127 in the upper-case letter
// category.
bool isUpperLetter(QChar character)
{
    if (character.unicode() <= 127)
        return character >= QLatin1Char('A') && character <= QLatin1Char('Z');
    return character.category() == QChar::Letter_Uppercase;
}

// What the case conversions start from: no outer white space, no leading
// underscores, and every run of underscores reduced to one.
QString prepared(const QString &text)
{
    QString result = text.trimmed();
    while (result.startsWith(QLatin1Char('_')))
        result.remove(0, 1);
    while (result.contains(QLatin1String("__")))
        result.replace(QLatin1String("__"), QLatin1String("_"));
    return result;
}

// Expanding stops after this many references, so that a variable whose value
// refers to itself cannot make it run without end.
constexpr int maxExpandedReferences = 256;
// Nor can values that repeat themselves make a text longer than this: a
// reference whose value would pass it is left as it stands.
constexpr qsizetype maxExpandedLength = 32768;

} // namespace

QString string_helper::toHtmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

void string_helper::initTextStream(QTextStream *stream)
{
    if (!stream)
        return;
    stream->setEncoding(QStringConverter::Utf8);
    stream->setGenerateByteOrderMark(false);
}

bool string_helper::isTypeBoolean(const QString &type)
{
    return type == QLatin1String("bool");
}

bool string_helper::isTypeNumber(const QString &type)
{
    return isOneOf(type, {"short", "int", "long", "long long", "float", "double",
                          "unsigned short", "unsigned int", "unsigned long", "qint64", "quint64",
                          "qint32", "quint32", "qint16", "quint16", "qint8", "quint8"});
}

bool string_helper::isTypeDecimal(const QString &type)
{
    return isOneOf(type, {"float", "double"});
}

bool string_helper::isTypeString(const QString &type)
{
    return isOneOf(type, {"QString", "std::string", "std::wstring", "const char *"});
}

QString string_helper::toCppString(const QString &text)
{
    QString result;
    result.reserve(text.size() + 8);
    for (const QChar character : text) {
        switch (character.unicode()) {
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        default:
            if (character.unicode() < 0x20 || character.unicode() == 0x7f)
                result += QLatin1Char('\\')
                          + QStringLiteral("%1").arg(character.unicode(), 3, 8, QLatin1Char('0'));
            else
                result += character;
            break;
        }
    }
    return result;
}

QString string_helper::toCppBlockComment(const QString &text)
{
    return QString(text).replace(QStringLiteral("*/"), QStringLiteral("* /"));
}

QString string_helper::toCppLineComment(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    qsizetype end = result.size();
    while (end > 0 && (result.at(end - 1).isSpace() || result.at(end - 1) == QLatin1Char('\\')))
        --end;
    result.truncate(end);
    return result;
}

// An underscore is dropped and the character after it upper-cased.
QString string_helper::toLowerCamelCase(const QString &text)
{
    const QString source = prepared(text);
    QString result;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar character = source.at(i);
        if (i == 0)
            result.append(character.toLower());
        else if (character != QLatin1Char('_'))
            result.append(isUpperLetter(character) ? character.toUpper() : character.toLower());
        else if (i + 1 < source.size())
            result.append(source.at(++i).toUpper());
    }
    return result;
}

QString string_helper::toUpperCamelCase(const QString &text)
{
    const QString lower = toLowerCamelCase(text);
    if (lower.isEmpty())
        return lower;
    return lower.at(0).toUpper() + lower.mid(1);
}

QString string_helper::toSnakeCase(const QString &text)
{
    const QString source = prepared(text);
    QString result;
    for (qsizetype i = 0; i < source.size(); ++i) {
        const QChar character = source.at(i);
        if (i > 0 && isUpperLetter(character))
            result.append(QLatin1Char('_'));
        result.append(character.toLower());
    }
    while (result.contains(QLatin1String("__")))
        result.replace(QLatin1String("__"), QLatin1String("_"));
    return result;
}

QString string_helper::getEnvironmentVariable(const QString &name)
{
    const QByteArray value = qgetenv(name.toLocal8Bit().constData());
    return QString::fromUtf8(value.constData());
}

// Each pass replaces the first reference, then starts again from the start
// of the text, so that references brought in by a value are expanded too.
QString string_helper::expandEnvironmentVariable(const QString &text)
{
    const QString opening = QStringLiteral("$$(");
    QString result = text;
    for (int pass = 0; pass < maxExpandedReferences; ++pass) {
        const qsizetype start = result.indexOf(opening);
        if (start < 0)
            break;
        const qsizetype end = result.indexOf(QLatin1Char(')'), start + opening.size());
        if (end < 0)
            break;
        const QString name = result.mid(start + opening.size(), end - start - opening.size());
        const QString value = getEnvironmentVariable(name);
        if (result.size() - (end - start + 1) + value.size() > maxExpandedLength)
            break;
        result.replace(start, end - start + 1, value);
    }
    return result;
}

} // namespace tools
