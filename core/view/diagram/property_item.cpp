#include "core/view/diagram/property_item.h"

#include "core/context/ctx_global.h"
#include "core/model/project/property.h"
#include "core/model/project/relationship.h"
#include "core/model/settings/global_params.h"
#include "core/tools/string_helper.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/button_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/scene.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QCursor>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

namespace view {

namespace {

// Documents kept laid out for drawing: a screen of rows, and more.
constexpr int sharedRowDocuments = 2048;

// The document of `html` laid out at `width` in the application's font, from
// the cache shared by every row (kept until the process ends, as the edit
// icon is); valid until the next call lays out another text.
QTextDocument *laidOutRow(const QString &html, qreal width)
{
    static auto *documents = new QCache<QString, QTextDocument>(sharedRowDocuments);
    const QString key = QString::number(width) + QLatin1Char('|') + QGuiApplication::font().key()
                        + QLatin1Char('|') + html;
    if (QTextDocument *known = documents->object(key))
        return known;
    auto *document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setHtml(html);
    document->setTextWidth(width);
    documents->insert(key, document);
    return document;
}

} // namespace

QPixmap *property_item::m_pImgEditResized = nullptr;

property_item::property_item(model::property_ptr property, QGraphicsItem *parent)
    : QGraphicsItem(parent), m_pProperty(std::move(property)), m_colorText(QPalette().color(QPalette::Text))
{
    setFlag(QGraphicsItem::ItemUsesExtendedStyleOption);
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
    setData(item_data::model_object, QVariant::fromValue(m_pProperty));
    if (parentItem())
        m_dTextWidth = parentItem()->boundingRect().width();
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
        icon = QStringLiteral(":/images/property_id.png");
    else if (m_pProperty->hasRelationship())
        icon = QStringLiteral(":/images/relationship.png");
    else
        icon = QStringLiteral(":/images/property.png");
    return htmlFor(icon, textOf(m_pProperty), hover);
}

QString property_item::textOf(const model::property_ptr &property)
{
    QString text = property->getName();
    if (property->hasRelationship()) {
        const model::relationship_ptr relation = property->getRelation();
        text += QStringLiteral(" (") + (relation ? relation->getTypeDesc() : QString()) + QStringLiteral(")");
    } else if (const auto params = context::ctx_global::getGlobalParams();
               params && params->getDisplayPropertyTypeInEntitiesViewer()) {
        const QString typeText = property->getTypeDesc(false, false, QString());
        if (!typeText.isEmpty())
            text += QStringLiteral(" : ") + typeText;
    }
    return text;
}

QString property_item::htmlFor(const QString &icon, const QString &text, bool hover)
{
    QString shown = tools::string_helper::toHtmlEscaped(text);
    shown.replace(QLatin1String("::"), QStringLiteral("::") + QChar(0x200B));
    return QStringLiteral("<table width='100%'><tr>")
           + QStringLiteral("<td valign='middle' align='center' width='20'><img src='") + icon
           + QStringLiteral("' width='16' height='16' /></td>")
           + QStringLiteral("<td valign='middle' align='justify'>") + (hover ? QStringLiteral("<i>") : QString())
           + shown + (hover ? QStringLiteral("</i>") : QString()) + QStringLiteral("</td>")
           + QStringLiteral("</tr></table>");
}

void property_item::showProperty(const model::property_ptr &property)
{
    m_pProperty = property;
    setData(item_data::model_object, QVariant::fromValue(m_pProperty));
    showHtml(buildHtml(m_bHover));
}

void property_item::showHtml(const QString &html)
{
    if (html == m_sHtml)
        return;
    m_sHtml = html;
    measure();
}

void property_item::measure()
{
    prepareGeometryChange();
    m_size = laidOutRow(m_sHtml, m_dTextWidth)->size();
    update();
}

void property_item::setTextWidth(qreal width)
{
    if (qFuzzyCompare(width, m_dTextWidth))
        return;
    m_dTextWidth = width;
    measure();
}

void property_item::setDefaultTextColor(const QColor &color)
{
    if (color == m_colorText)
        return;
    m_colorText = color;
    update();
}

QString property_item::toHtml() const
{
    return document()->toHtml();
}

QString property_item::toPlainText() const
{
    return document()->toPlainText();
}

const QTextDocument *property_item::document() const
{
    return laidOutRow(m_sHtml, m_dTextWidth);
}

QRectF property_item::boundingRect() const
{
    return QRectF(QPointF(0.0, 0.0), m_size);
}

void property_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    if (!box_text::isTextLegible(*painter))
        return;
    const QRectF shown = option ? option->exposedRect : boundingRect();
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_colorText);
    context.clip = shown;
    painter->save();
    painter->setClipRect(shown, Qt::IntersectClip);
    laidOutRow(m_sHtml, m_dTextWidth)->documentLayout()->draw(painter, context);
    painter->restore();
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
