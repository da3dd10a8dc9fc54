/*
 * Turns a template piece into its action id and reads a template file whole, for the parser class
 * template.
 */
#include "template_parser_base.h"

#include <QLatin1StringView>
#include <QTextStream>

namespace tools::cpp_engine {

int actionOf(const QString &piece, const name_table &table)
{
    // Id 0 means plain text, so the search starts at 1. Names are tried before the prefix, so a
    // listed name beginning "CUSTOM_" keeps its own id.
    for (int id = 1; id < table.count; ++id) {
        const char *name = table.names[id];
        if (name && piece == QLatin1StringView(name))
            return id;
    }
    if (piece.startsWith(QLatin1StringView("CUSTOM_")))
        return table.customId;
    return 0;
}

kz_bool readTemplateFile(QFile &file, QString &text)
{
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return kz_bool(false, 0, QStringLiteral("Cannot open template file : ") + file.fileName());
    QTextStream stream(&file);
    text = stream.readAll();
    file.close();
    return kz_bool(true);
}

} // namespace tools::cpp_engine
