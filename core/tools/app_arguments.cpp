/*
 * Splits each command-line argument into a key and a value, and answers questions about the whole
 * list: whether help is asked, whether the run works without a window, and whether the start must
 * be refused. The checks on the whole list gather the arguments through keyedValues, so they agree
 * on what was given. Yes/no options go through readFlag, which reports a bad value as a message
 * and an accepted one as an empty text. Nothing is kept between calls except constant word lists,
 * and an argument list is expected to start with the program path.
 */
#include "core/tools/app_arguments.h"

#include "core/tools/connection_string_helper.h"

#include <QMultiMap>

namespace tools {

namespace {

// A positive decimal int, or -1.
int positiveIntOrDefault(const QStringList &parts, int index)
{
    // A missing part, text that is no whole number, zero and a negative number all give -1: "12"
    // reads as 12, while "0" and "12.5" read as -1.
    if (index >= parts.size())
        return -1;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok, 10);
    return (ok && value > 0) ? value : -1;
}

// Every key of the command line with its values, in the order given.
QMultiMap<QString, QString> keyedValues(const QStringList &arguments)
{
    QMultiMap<QString, QString> values;
    for (int index = 1; index < arguments.size(); ++index) {
        QString key;
        QString value;
        // A bare word that is no flag comes back with an empty key and is filed under "--project",
        // so "a.tvl" and "--project=a.tvl" make the same entry. Arguments that split refuses leave
        // no trace here.
        if (app_arguments::split(arguments.at(index), key, value))
            values.insert(key.isEmpty() ? QStringLiteral("--project") : key, value);
    }
    return values;
}

// The first argument that may be a path holding "=": one that the command line
// drops (more than one "=") or splits at a key that is no option (no leading
// dash). Empty when there is none.
QString pathHoldingEqualSign(const QStringList &arguments)
{
    for (int index = 1; index < arguments.size(); ++index) {
        const QString &argument = arguments.at(index);
        if (!argument.contains(QLatin1Char('=')))
            continue;
        QString key;
        QString value;
        // "--project=C:/a=b/p.tvl" has two equal signs, so split refuses it; "C:/a=b/p.tvl" splits
        // into the key "C:/a", which has no leading dash. Both are returned as they were typed.
        if (!app_arguments::split(argument, key, value) || !key.startsWith(QLatin1Char('-')))
            return argument;
    }
    return QString();
}

} // namespace

const QStringList &app_arguments::yesNoKeys()
{
    // A key listed here also stands in bareFlags, so that given alone it arrives with an empty
    // value, which readFlag takes as yes.
    static const QStringList keys{QStringLiteral("--trust_project_programs")};
    return keys;
}

QString app_arguments::readFlag(const QString &key, const QStringList &values, bool &flag)
{
    static const QStringList yes{QString(), QStringLiteral("1"), QStringLiteral("true"), QStringLiteral("yes"),
                                 QStringLiteral("on")};
    static const QStringList no{QStringLiteral("0"), QStringLiteral("false"), QStringLiteral("no"),
                                QStringLiteral("off")};
    // The values are all checked before flag is written, so a bad second value is refused even
    // when the first one is good.
    for (const QString &value : values) {
        const QString word = value.trimmed().toLower();
        if (!yes.contains(word) && !no.contains(word))
            return QStringLiteral("Invalid value '") + value + QStringLiteral("' for option ") + key
                   + QStringLiteral(" : use 1/0, true/false, yes/no or on/off");
    }
    flag = !values.isEmpty() && yes.contains(values.first().trimmed().toLower());
    return QString();
}

QString app_arguments::readPluginFlag(const QString &key, const QStringList &values, bool &flag)
{
    // An empty first value ends the reading before any check, so later values are not looked at in
    // that case.
    if (values.isEmpty() || values.first().isEmpty())
        return QString();
    return readFlag(key, values, flag);
}

const QStringList &app_arguments::bareFlags()
{
    static const QStringList flags{
        QStringLiteral("--no_gui"),    QStringLiteral("--viewer_mode"),
        QStringLiteral("--log_sql"),   QStringLiteral("--help"),
        QStringLiteral("--h"),         QStringLiteral("--?"),
        QStringLiteral("--trust_project_programs")};
    return flags;
}

bool app_arguments::isHelpKey(const QString &key)
{
    return key == QLatin1String("--help") || key == QLatin1String("--h")
           || key == QLatin1String("--?");
}

bool app_arguments::split(const QString &argument, QString &key, QString &value)
{
    const QStringList parts = argument.split(QLatin1Char('='), Qt::KeepEmptyParts);
    if (parts.size() == 1) {
        key.clear();
        value = parts.at(0);
    } else if (parts.size() == 2) {
        key = parts.at(0);
        value = parts.at(1);
    } else {
        return false;
    }
    // Quotes go before the flag test below, so a flag word in quotes is still recognised.
    value.remove(QLatin1Char('"'));
    if (key.isEmpty() && value.isEmpty())
        return false;
    // A bare "--log_sql" has arrived as a value without a key; the swap makes it a key with an
    // empty value, which keeps keyedValues from filing it as a project.
    if (bareFlags().contains(value)) {
        key = value;
        value.clear();
    }
    return true;
}

QString app_arguments::toLogText(const QString &argument)
{
    // Only the first equal sign separates here, unlike in split, so a connection string after the
    // key keeps its own equal signs.
    const int equal = argument.indexOf(QLatin1Char('='));
    if (equal < 0)
        return argument;
    const QString key = argument.left(equal);
    if (!key.contains(QLatin1String("password"), Qt::CaseInsensitive)
        && !key.contains(QLatin1String("pwd"), Qt::CaseInsensitive))
        return key + QLatin1Char('=') + tools::connection_string_helper::withoutPassword(argument.mid(equal + 1));
    return key + QStringLiteral("=********");
}

app_arguments::font_value app_arguments::readFont(const QString &value)
{
    font_value font;
    // "Arial||12||75||1" gives the family Arial, size 12, weight 75 and italic on; "Arial" alone
    // leaves both numbers at -1 and italic off.
    QStringList parts = value.split(QStringLiteral("||"), Qt::KeepEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    font.family = parts.value(0);
    font.pointSize = positiveIntOrDefault(parts, 1);
    font.weight = positiveIntOrDefault(parts, 2);
    if (parts.size() > 3) {
        bool ok = false;
        font.italic = (parts.at(3).toInt(&ok, 10) == 1) && ok;
    }
    return font;
}

bool app_arguments::isHelpRun(const QStringList &arguments)
{
    const QMultiMap<QString, QString> values = keyedValues(arguments);
    for (const QString &key : values.keys())
        if (isHelpKey(key))
            return true;
    return false;
}

bool app_arguments::isBatchRun(const QStringList &arguments)
{
    if (isHelpRun(arguments))
        return true;
    const QMultiMap<QString, QString> values = keyedValues(arguments);
    // When several projects are given, value() yields the one inserted last.
    return values.contains(QStringLiteral("--no_gui")) && !values.value(QStringLiteral("--project")).isEmpty();
}

QString app_arguments::refusal(const QStringList &arguments)
{
    const QMultiMap<QString, QString> values = keyedValues(arguments);
    // This check comes before the help test, so a bad yes/no value is refused even when help is
    // asked.
    for (const QString &key : yesNoKeys()) {
        bool flag = false;
        const QString error = readFlag(key, values.values(key), flag);
        if (!error.isEmpty())
            return error;
    }
    if (isHelpRun(arguments))
        return QString();
    if (!values.contains(QStringLiteral("--no_gui")) || !values.value(QStringLiteral("--project")).isEmpty())
        return QString();
    QString refused = QStringLiteral("No project given: use --project=<file>.tvl with --no_gui");
    // No project was found, so an argument that was probably meant as one is named in the message.
    const QString path = pathHoldingEqualSign(arguments);
    if (!path.isEmpty())
        refused += QStringLiteral(" (not read as a project file: '") + path
                   + QStringLiteral("' holds \"=\", which the command line reads as the end of an option's name)");
    return refused;
}

} // namespace tools
