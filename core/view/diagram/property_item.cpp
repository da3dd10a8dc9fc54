/*
 * Draws one row of an entity box: text and icon are derived from the property, laid out by
 * layOut() and painted from that stored layout. A change of hover, width or property sets its
 * member first and then goes through layOut(), which compares it with what is shown and announces
 * a geometry change only when the text must be laid out again. Reading the row as HTML or plain
 * text takes a separate path, through a small shared cache of text documents.
 */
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

#include <QCache>
#include <QCursor>
#include <QFont>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPalette>
#include <QPixmap>
#include <QTextDocument>

namespace view {

namespace {

// Documents kept for reading rows as documents: a few, as readers ask for
// one row after another.
constexpr int readRowDocuments = 16;

// The document of `html` laid out at `width` in the application's font, from
// a cache shared by every row (kept until the process ends, as the edit
// icon is); valid until the next call lays out another text.
QTextDocument *laidOutRow(const QString &html, qreal width)
{
    static auto *documents = new QCache<QString, QTextDocument>(readRowDocuments);
    // The font is part of the key because the document is laid out in the application's font:
    // after a font change the same HTML must not find the old layout.
    const QString key = QString::number(width) + QLatin1Char('|') + QGuiApplication::font().key()
                        + QLatin1Char('|') + html;
    if (QTextDocument *known = documents->object(key))
        return known;
    auto *document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setHtml(html);
    document->setTextWidth(width);
    // The cache owns the document from here. An entry costs 1 by default against a limit of 16, so
    // the new one is accepted, and a seventeenth text deletes the least recently used.
    documents->insert(key, document);
    return document;
}

// The icon of that file, loaded once for every row (kept until the process
// ends, as the edit icon is).
QPixmap rowIcon(const QString &file)
{
    static auto *icons = new QHash<QString, QPixmap>;
    // A file that fails to load is stored as a null pixmap and not tried again. The copies handed
    // out share one cache key, by which layOut() tells icons apart.
    if (!icons->contains(file))
        icons->insert(file, QPixmap(file));
    return icons->value(file);
}

} // namespace

QPixmap *property_item::m_pImgEditResized = nullptr;

property_item::property_item(model::property_ptr property, QGraphicsItem *parent)
    : property_item(std::move(property), parent, std::make_unique<row_layout>())
{
}

// The text colour is read from the palette once, here; a later change of palette reaches the row
// only through setDefaultTextColor().
property_item::property_item(model::property_ptr property, QGraphicsItem *parent,
                             std::unique_ptr<row_layout> laidOut)
    : QGraphicsItem(parent), m_pProperty(std::move(property)), m_layout(std::move(laidOut)),
      m_colorText(QPalette().color(QPalette::Text))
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
    setData(item_data::model_object, QVariant::fromValue(m_pProperty));
    // The width has to be set before layOut(), which compares a ready-made layout with the text,
    // the font and this width. Without a parent it stays -1.
    if (parentItem())
        m_dTextWidth = parentItem()->boundingRect().width();
    layOut();
    setAcceptHoverEvents(true);
    // Fixed here, so a later setTextWidth() does not move the button: a parent 200 wide puts it at
    // 176.
    m_dButtonEditX = textWidth() - 24.0;
}

QString property_item::buildHtml(bool hover) const
{
    if (!m_pProperty)
        return QStringLiteral("ERROR !");
    return htmlFor(iconOf(m_pProperty), textOf(m_pProperty), hover);
}

QString property_item::iconOf(const model::property_ptr &property)
{
    // Tested first, so a primary key that also carries a relationship shows the key icon.
    if (property->isPrimaryKey())
        return QStringLiteral(":/images/property_id.png");
    if (property->hasRelationship())
        return QStringLiteral(":/images/relationship.png");
    return QStringLiteral(":/images/property.png");
}

QString property_item::textOf(const model::property_ptr &property)
{
    QString text = property->getName();
    if (property->hasRelationship()) {
        // The relationship can be null even here; the row then reads the name followed by empty
        // parentheses.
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
    // Only the text is escaped. The icon path goes into a single-quoted attribute as it is, so it
    // must hold no quote.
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
    layOut();
}

void property_item::layOut()
{
    if (!m_pProperty)
        return;
    const QString text = textOf(m_pProperty);
    QFont font = QGuiApplication::font();
    // Italic letters have other widths, so hovering can change the line breaks and with them the
    // row's height.
    font.setItalic(m_bHover);
    const QPixmap icon = rowIcon(iconOf(m_pProperty));
    // Compared apart from the text: a property can become a primary key while its name stays the
    // same, which needs a repaint but no new layout.
    const bool otherIcon = icon.cacheKey() != m_icon.cacheKey();
    m_icon = icon;
    if (m_layout->shows(text, font, m_dTextWidth)) {
        if (otherIcon)
            update();
        return;
    }
    // Must precede the new layout, because boundingRect() reads the layout's size and the scene
    // has to be told while the old one still stands.
    prepareGeometryChange();
    m_layout->layOut(text, font, m_dTextWidth);
    update();
}

void property_item::setTextWidth(qreal width)
{
    if (qFuzzyCompare(width, m_dTextWidth))
        return;
    m_dTextWidth = width;
    layOut();
}

void property_item::setDefaultTextColor(const QColor &color)
{
    if (color == m_colorText)
        return;
    // The colour is handed over at painting time and is no part of the layout, so a repaint is
    // enough.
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
    return laidOutRow(buildHtml(m_bHover), m_dTextWidth);
}

QRectF property_item::boundingRect() const
{
    return QRectF(QPointF(0.0, 0.0), m_layout->size());
}

void property_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    if (m_pProperty && box_text::isTextLegible(*painter))
        m_layout->draw(painter, m_icon, m_colorText);
}

button_item *property_item::getButtonEdit()
{
    if (m_pButtonEdit || !m_pProperty)
        return m_pButtonEdit;
    if (!m_pImgEditResized) {
        const QPixmap edit(QStringLiteral(":/images/edit.png"));
        m_pImgEditResized = new QPixmap(
            edit.isNull() ? edit : edit.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    // As a child item the button is deleted with the row, and its position is relative to the row.
    m_pButtonEdit = new button_item(*m_pImgEditResized, this);
    m_pButtonEdit->setTransformationMode(Qt::SmoothTransformation);
    m_pButtonEdit->setFlags(QGraphicsItem::ItemIsMovable);
    m_pButtonEdit->setAcceptHoverEvents(true);
    m_pButtonEdit->setCursor(QCursor(Qt::ArrowCursor));
    m_pButtonEdit->setPos(m_dButtonEditX, 4.0);
    m_pButtonEdit->hide();
    return m_pButtonEdit;
}

void property_item::doButtonClicked(button_item *button)
{
    // The property is read at the time of the click, so after showProperty() the same button opens
    // the new one. In a scene of another class, or in none, nothing happens.
    auto *diagram = qobject_cast<view::scene *>(scene());
    if (diagram && button && button == m_pButtonEdit)
        diagram->raiseEvent_ModifyProperty(this, m_pProperty);
}

void property_item::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    m_bHover = true;
    layOut();
    button_item *edit = getButtonEdit();
    if (!edit)
        return;
    if (event)
        event->accept();
    edit->show();
}

void property_item::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_bHover = false;
    layOut();
    if (!m_pProperty)
        return;
    if (event)
        event->accept();
    // Reads the member instead of calling getButtonEdit(), which would make a button just to hide
    // it.
    if (m_pButtonEdit)
        m_pButtonEdit->hide();
}

} // namespace view
