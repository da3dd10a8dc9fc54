#include "engine_namespaces.h"

#include <QStringList>

namespace tools::cpp_engine {

namespace {

// The parts of a namespace, or none when it is empty or begins with "::".
QStringList namespaceParts(const QString &nameSpace)
{
    if (nameSpace.isEmpty())
        return {};
    const QStringList parts = nameSpace.split(QStringLiteral("::"), Qt::KeepEmptyParts, Qt::CaseSensitive);
    return parts.first().isEmpty() ? QStringList() : parts;
}

} // namespace

QString namespaceBegin(const QString &nameSpace)
{
    QStringList lines;
    for (const QString &part : namespaceParts(nameSpace))
        lines << QStringLiteral("namespace ") + part + QStringLiteral(" {");
    return lines.join(QLatin1Char('\n'));
}

QString namespaceEnd(const QString &nameSpace)
{
    QStringList lines;
    const QStringList parts = namespaceParts(nameSpace);
    for (auto part = parts.crbegin(); part != parts.crend(); ++part)
        lines << QStringLiteral("} // namespace ") + *part;
    return lines.join(QLatin1Char('\n'));
}

void removeInheritance(QString &text)
{
    if (text.endsWith(QLatin1String(" : public ")))
        text.chop(10);
    else if (text.endsWith(QLatin1String(": public ")) || text.endsWith(QLatin1String(", public ")))
        text.chop(9);
}

} // namespace tools::cpp_engine
