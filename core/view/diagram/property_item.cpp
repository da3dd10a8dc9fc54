#include "core/view/diagram/property_item.h"

#include "core/context/ctx_global.h"
#include "core/model/global_params.h"
#include "core/model/property.h"
#include "core/model/relationship.h"
#include "core/tools/string_helper.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/button_item.h"
#include "core/view/diagram/scene.h"

#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QPixmap>

namespace view {

QPixmap *property_item::m_pImgEditResized = nullptr;

property_item::property_item(model::property_ptr property, QGraphicsItem *parent)
    : QGraphicsTextItem(parent), m_pProperty(std::move(property))
{
    init();
}

property_item::~property_item() = default;

int property_item::type() const
{
    return base_item::propertyItemType;
}

void property_item::init()
{
    if (!m_pProperty)
        return;
    setData(0, QVariant::fromValue(m_pProperty));
    if (parentItem())
        setTextWidth(parentItem()->boundingRect().width());
    showHtml(buildHtml(false));
    setAcceptHoverEvents(true);
    initButtonEdit();
}

QString property_item::buildHtml(bool hover) const
{
    if (!m_pProperty)
        return QStringLiteral("ERROR !");
    QString icon;
    if (m_pProperty->isPrimaryKey())
        icon = QStringLiteral("<img src=':/images/property_id.png' width='16' height='16' />");
    else if (m_pProperty->hasRelationship())
        icon = QStringLiteral("<img src=':/images/relationship.png' width='16' height='16' />");
    else
        icon = QStringLiteral("<img src=':/images/property.png' width='16' height='16' />");

    QString text = m_pProperty->getName();
    if (m_pProperty->hasRelationship()) {
        const model::relationship_ptr relation = m_pProperty->getRelation();
        text += QStringLiteral(" (") + (relation ? relation->getTypeDesc() : QString()) + QStringLiteral(")");
    } else if (const auto params = context::ctx_global::getGlobalParams();
               params && params->getDisplayPropertyTypeInEntitiesViewer()) {
        const QString typeText = m_pProperty->getTypeDesc(false, false, QString());
        if (!typeText.isEmpty())
            text += QStringLiteral(" : ") + typeText;
    }
    return QStringLiteral("<table width='100%'><tr>")
           + QStringLiteral("<td valign='middle' align='center' width='20'>") + icon + QStringLiteral("</td>")
           + QStringLiteral("<td valign='middle' align='justify'>") + (hover ? QStringLiteral("<i>") : QString())
           + tools::string_helper::toHtmlEscaped(text) + (hover ? QStringLiteral("</i>") : QString())
           + QStringLiteral("</td>") + QStringLiteral("</tr></table>");
}

void property_item::showProperty(const model::property_ptr &property)
{
    m_pProperty = property;
    setData(0, QVariant::fromValue(m_pProperty));
    showHtml(buildHtml(m_bHover));
}

void property_item::showHtml(const QString &html)
{
    if (html == m_sHtml)
        return;
    m_sHtml = html;
    setHtml(html);
}

void property_item::initButtonEdit()
{
    if (!m_pImgEditResized) {
        const QPixmap edit(QStringLiteral(":/images/edit.png"));
        m_pImgEditResized = new QPixmap(
            edit.isNull() ? edit : edit.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    m_pButtonEdit = new button_item(*m_pImgEditResized, this);
    m_pButtonEdit->setTransformationMode(Qt::SmoothTransformation);
    m_pButtonEdit->setFlags(QGraphicsItem::ItemIsMovable);
    m_pButtonEdit->setAcceptHoverEvents(true);
    m_pButtonEdit->setCursor(QCursor(Qt::ArrowCursor));
    m_pButtonEdit->setPos(textWidth() - 24.0, 4.0);
    m_pButtonEdit->hide();
}

void property_item::doButtonClicked(button_item *button)
{
    auto *diagram = qobject_cast<view::scene *>(scene());
    if (diagram && button && button == m_pButtonEdit)
        diagram->raiseEvent_ModifyProperty(this, m_pProperty);
}

void property_item::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_bHover = true;
    showHtml(buildHtml(true));
    if (!m_pButtonEdit)
        return;
    if (event)
        event->accept();
    m_pButtonEdit->show();
}

void property_item::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_bHover = false;
    showHtml(buildHtml(false));
    if (!m_pButtonEdit)
        return;
    if (event)
        event->accept();
    m_pButtonEdit->hide();
}

} // namespace view
