#include "core/view/diagram/header_item.h"

#include "core/tools/string_helper.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/box_text.h"

#include <QCache>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QImage>
#include <QTextDocument>
#include <QUrl>

namespace view {

namespace {

const QString expandIcon = QStringLiteral(":/images/expand.png");
const QString collapseIcon = QStringLiteral(":/images/collapse.png");

// The icon decoded once for every header: a document that only knows the
// file decodes its bytes again at each paint of the header.
const QImage &decodedIcon(const QString &file)
{
    static const QImage expand(expandIcon);
    static const QImage collapse(collapseIcon);
    return file == expandIcon ? expand : collapse;
}

// Header documents kept parsed: headers repeat across boxes (the same
// section title, count and width).
constexpr int keptHeaderDocuments = 256;

} // namespace

const QTextDocument *header_item::parsedDocument(const QString &html, qreal textWidth)
{
    static auto *documents = new QCache<QString, QTextDocument>(keptHeaderDocuments);
    const QString key = QString::number(textWidth) + QLatin1Char('|') + QGuiApplication::font().key()
                        + QLatin1Char('|') + html;
    if (const QTextDocument *known = documents->object(key))
        return known;
    auto *document = new QTextDocument;
    // The document keeps its resources when its html is set again; it asks
    // for a resource file by its "qrc" address.
    for (const QString &icon : {expandIcon, collapseIcon})
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc") + icon), decodedIcon(icon));
    document->setHtml(html);
    document->setTextWidth(textWidth);
    documents->insert(key, document);
    return document;
}

header_item::header_item(base_item *parent, const QString &text)
    : QGraphicsTextItem(parent), m_pParentItem(parent), m_sHeaderText(text)
{
    init();
}

header_item::~header_item() = default;

void header_item::init()
{
    setAcceptHoverEvents(true);
    // The item's text control first, so that the document given to it
    // below is freed after it. A copy of the parsed document, resources
    // included, costs less than parsing the html again.
    const qreal width = m_pParentItem->boundingRect().width();
    setTextWidth(width);
    setDocument(parsedDocument(buildHtml(false), width)->clone(this));
}

QString header_item::buildHtml(bool hover) const
{
    return htmlFor(m_sHeaderText, m_bIsExpanded, hover);
}

QString header_item::htmlFor(const QString &text, bool expanded, bool hover)
{
    const QString icon = QStringLiteral("<img src='") + (expanded ? collapseIcon : expandIcon)
                         + QStringLiteral("' width='16' height='16' />");
    return QStringLiteral("<table width='100%'><tr>")
           + QStringLiteral("<td valign='middle' align='center' width='35'><hr></td>")
           + QStringLiteral("<td valign='middle' align='center'>") + (hover ? QStringLiteral("<i>") : QString())
           + tools::string_helper::toHtmlEscaped(text) + (hover ? QStringLiteral("</i>") : QString())
           + QStringLiteral("</td>") + QStringLiteral("<td valign='middle' align='right' width='20'>") + icon
           + QStringLiteral("</td>") + QStringLiteral("</tr></table>");
}

void header_item::setHeaderText(const QString &text)
{
    m_sHeaderText = text;
    setHtml(buildHtml(false));
}

void header_item::doMouseClickEvent()
{
    if (m_bIsExpanded)
        m_pParentItem->collapseHeader(this, true);
    else
        m_pParentItem->expandHeader(this, true);
    (void)m_pParentItem->saveState(true); // shows its own error
    setHtml(buildHtml(true));
}

void header_item::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    if (!box_text::isTextLegible(*painter))
        return;
    m_optionPaint = *option;
    m_optionPaint.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &m_optionPaint, widget);
}

void header_item::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if (event)
        event->accept();
    setHtml(buildHtml(true));
}

void header_item::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    if (event)
        event->accept();
    setHtml(buildHtml(false));
}

} // namespace view
