#include "core/view/diagram/box_text.h"

#include "core/tools/string_helper.h"
#include "core/view/diagram/color_settings.h"

#include <QGraphicsTextItem>

namespace view::box_text {

QString toolTipHead(const QString &icon, const QString &boldName, const QString &suffix)
{
    return QStringLiteral("<table><tr>") + QStringLiteral("<td valign='middle' align='center' width='27'>")
           + QStringLiteral("<img src='") + icon + QStringLiteral("' width='24' height='24' />")
           + QStringLiteral("</td>") + QStringLiteral("<td valign='middle' align='justify'>")
           + QStringLiteral("<b>") + tools::string_helper::toHtmlEscaped(boldName) + QStringLiteral("</b>")
           + suffix + QStringLiteral("</td></tr></table><hr>");
}

QString toolTipRow(const QString &label, const QString &value)
{
    if (value.isEmpty())
        return QString();
    return QStringLiteral("<table><tr>") + QStringLiteral("<td><i>") + label + QStringLiteral(" : </i></td><td>")
           + tools::string_helper::toHtmlEscaped(value) + QStringLiteral("</td>") + QStringLiteral("</tr></table>");
}

void applyFontColor(QGraphicsTextItem *item, const std::shared_ptr<color_settings> &record)
{
    if (item && record)
        item->setDefaultTextColor(record->getFontColor());
}

} // namespace view::box_text
