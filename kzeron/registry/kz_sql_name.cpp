#include "kzeron/registry/kz_sql_name.h"

#include <QSqlDriver>
#include <QStringList>

namespace kz {
namespace {

thread_local const QSqlDriver *currentDriver = nullptr;

const QChar kStandardDelimiter(QLatin1Char('"'));

// The delimiter that the driver quotes with: its quoted form of a plain word.
QChar delimiterOf(const QSqlDriver *driver)
{
    if (!driver)
        return kStandardDelimiter;
    const QString quoted = driver->escapeIdentifier(QStringLiteral("a"), QSqlDriver::FieldName);
    const QChar first = quoted.isEmpty() ? QChar() : quoted.front();
    return first == QLatin1Char('`') ? first : kStandardDelimiter;
}

QString standardForm(const QString &name, QChar delimiter)
{
    QString doubled = name;
    doubled.replace(delimiter, QString(2, delimiter));
    return delimiter + doubled + delimiter;
}

// The names that a quoted text stands for: delimited identifiers parted by
// dots, each delimiter inside one doubled. Empty when the text is anything
// else, so that nothing but those names can reach the statement.
QStringList namesOf(const QString &quoted, QChar delimiter)
{
    QStringList names;
    qsizetype i = 0;
    const qsizetype size = quoted.size();
    while (true) {
        if (i >= size || quoted.at(i) != delimiter)
            return {};
        ++i;
        QString name;
        while (true) {
            if (i >= size)
                return {};
            if (quoted.at(i) == delimiter) {
                if (i + 1 < size && quoted.at(i + 1) == delimiter) {
                    name += delimiter;
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            name += quoted.at(i++);
        }
        names.append(name);
        if (i == size)
            return names;
        if (quoted.at(i) != QLatin1Char('.'))
            return {};
        ++i;
    }
}

// The driver's form of the name when it stands for exactly that name (one
// identifier, or for a table the parts the driver reads at its dots), else
// the standard form of one identifier.
QString quoted(const QString &name, QSqlDriver::IdentifierType type)
{
    const QChar delimiter = delimiterOf(currentDriver);
    if (!currentDriver || name.isEmpty())
        return standardForm(name, delimiter);
    const QString escaped = currentDriver->escapeIdentifier(name, type);
    const QStringList names = namesOf(escaped, delimiter);
    const bool exact = type == QSqlDriver::TableName ? names.join(QLatin1Char('.')) == name
                                                     : names.size() == 1 && names.first() == name;
    return exact && !names.isEmpty() ? escaped : standardForm(name, delimiter);
}

bool isPlaceholderCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

} // namespace

QString KzSqlName::table(const QString &name)
{
    return quoted(name, QSqlDriver::TableName);
}

QString KzSqlName::column(const QString &name)
{
    return quoted(name, QSqlDriver::FieldName);
}

QString KzSqlName::qualified(const QString &alias, const QString &column)
{
    const QString name = KzSqlName::column(column);
    return alias.isEmpty() ? name : table(alias) + QLatin1Char('.') + name;
}

QString KzSqlName::fromTable(const QString &table, const QString &alias)
{
    if (alias.isEmpty() || alias == table)
        return KzSqlName::table(table);
    return KzSqlName::table(table) + QStringLiteral(" AS ") + column(alias);
}

QString KzSqlName::placeholder(const QString &column)
{
    QString text(QLatin1Char(':'));
    for (const QChar c : column) {
        if (isPlaceholderCharacter(c))
            text += c;
        else
            text += QStringLiteral("_x") + QString::number(c.unicode(), 16) + QLatin1Char('_');
    }
    return text;
}

QString KzSqlName::quotingKey()
{
    return currentDriver ? QString::number(currentDriver->dbmsType()) + QLatin1Char('#')
                         : QString();
}

KzSqlNameScope::KzSqlNameScope(const QSqlDriver *driver) : m_previous(currentDriver)
{
    if (driver)
        currentDriver = driver;
}

KzSqlNameScope::~KzSqlNameScope()
{
    currentDriver = m_previous;
}

} // namespace kz
