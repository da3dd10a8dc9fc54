/*
 * Cuts the text into attributes, drops the ones whose key names a password and joins the rest as
 * they stood. Each piece keeps its own ";", so joining needs no separator and the kept attributes
 * come out character for character. "DSN=a;PWD={x;y};UID=b" splits into "DSN=a;", "PWD={x;y};" and
 * "UID=b", and gives "DSN=a;UID=b".
 */
#include "core/tools/connection_string_helper.h"

#include <QStringList>

namespace tools {
namespace {

// The attributes of a connection string, each with its ending ";".
QStringList connectionStringAttributes(const QString &text)
{
    QStringList attributes;
    QString current;
    bool inBraces = false;
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar character = text.at(index);
        current += character;
        if (inBraces) {
            if (character == QLatin1Char('}')) {
                // A doubled "}}" is taken in one step and leaves the braces open. In "{a}};b};"
                // the first ";" is therefore still value text and the second one ends the
                // attribute.
                if (index + 1 < text.size() && text.at(index + 1) == QLatin1Char('}'))
                    current += text.at(++index);
                else
                    inBraces = false;
            }
        } else if (character == QLatin1Char('{')) {
            inBraces = true;
        } else if (character == QLatin1Char(';')) {
            attributes << current;
            current.clear();
        }
    }
    // The last attribute may lack its ";".
    if (!current.isEmpty())
        attributes << current;
    return attributes;
}

bool isPasswordAttribute(const QString &attribute)
{
    // The first "=" ends the key; later ones belong to the value.
    const qsizetype equal = attribute.indexOf(QLatin1Char('='));
    if (equal < 0)
        return false;
    const QString key = attribute.left(equal).trimmed();
    return key.compare(QLatin1String("PWD"), Qt::CaseInsensitive) == 0
           || key.compare(QLatin1String("PASSWORD"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString connection_string_helper::withoutPassword(const QString &text)
{
    QString kept;
    for (const QString &attribute : connectionStringAttributes(text))
        if (!isPasswordAttribute(attribute))
            kept += attribute;
    return kept;
}

} // namespace tools
