#include "cpp_builder.h"

namespace {

// Removes the text before the first occurrence of the marker; the marker
// itself stays. Without the marker the text is unchanged.
void cppBuilderDropBeforeMarker(QString &text, const QString &marker)
{
    const qsizetype position = text.indexOf(marker, 0, Qt::CaseSensitive);
    if (position > 0)
        text.remove(0, position);
}

QString cppBuilderWithoutBanner(QString text)
{
    cppBuilderDropBeforeMarker(text, QStringLiteral("****/\n\n"));
    cppBuilderDropBeforeMarker(text, QStringLiteral("#####\n\n"));
    return text;
}

} // namespace

namespace plugin {

bool cpp_builder::isSame(const QString &previous, const QString &generated) const
{
    if (previous == generated)
        return true;
    return cppBuilderWithoutBanner(previous) == cppBuilderWithoutBanner(generated);
}

} // namespace plugin
