#include "core/view/diagram/header_item.h"

#include "core/tools/string_helper.h"
#include "core/view/diagram/base_item.h"
#include "core/view/diagram/box_text.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QGraphicsSceneHoverEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionGraphicsItem>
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

using shared_document = std::shared_ptr<const QTextDocument>;
using header_documents = QCache<QString, shared_document>;

header_documents *keptDocuments = nullptr;

// The kept documents hold fonts: they go while the application still has its
// font database, not after it.
header_documents &headerDocuments()
{
    if (!keptDocuments) {
        keptDocuments = new header_documents(keptHeaderDocuments);
        qAddPostRoutine([] {
            delete keptDocuments;
            keptDocuments = nullptr;
        });
    }
    return *keptDocuments;
}

} // namespace

std::shared_ptr<const QTextDocument> header_item::parsedDocument(const QString &html, qreal textWidth)
{
    header_documents &documents = headerDocuments();
    const QString key = QString::number(textWidth) + QLatin1Char('|') + QGuiApplication::font().key()
                        + QLatin1Char('|') + html;
    if (const shared_document *known = documents.object(key))
        return *known;
    auto document = std::make_shared<QTextDocument>();
    // The document asks for a resource file by its "qrc" address.
    for (const QString &icon : {expandIcon, collapseIcon})
        document->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("qrc") + icon), decodedIcon(icon));
    document->setHtml(html);
    document->setTextWidth(textWidth);
    // Laid out now: the headers that share it only read and draw it.
    document->documentLayout();
    documents.insert(key, new shared_document(document));
    return document;
}

header_item::header_item(base_item *parent, const QString &text)
    : QGraphicsItem(parent), m_pParentItem(parent), m_sHeaderText(text),
      m_textColor(QGuiApplication::palette().color(QPalette::Text))
{
    init();
}

header_item::~header_item() = default;

void header_item::init()
{
    setAcceptHoverEvents(true);
    m_dTextWidth = m_pParentItem->boundingRect().width();
    setHtml(buildHtml(false));
}

void header_item::setHtml(const QString &html)
{
    std::shared_ptr<const QTextDocument> document = parsedDocument(html, m_dTextWidth);
    if (document == m_pDocument)
        return;
    const bool resized = !m_pDocument || m_pDocument->size() != document->size();
    if (resized)
        prepareGeometryChange();
    m_pDocument = std::move(document);
    update();
}

QString header_item::toHtml() const
{
    return m_pDocument->toHtml();
}

QString header_item::toPlainText() const
{
    return m_pDocument->toPlainText();
}

void header_item::setDefaultTextColor(const QColor &color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    update();
}

QRectF header_item::boundingRect() const
{
    return QRectF(QPointF(0.0, 0.0), m_pDocument->size());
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
    Q_UNUSED(widget);
    if (!box_text::isTextLegible(*painter))
        return;
    // As a text item draws its document: clipped to the exposed part, in the
    // application's palette with the header's text colour.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = QGuiApplication::palette();
    context.palette.setColor(QPalette::Text, m_textColor);
    const QRectF exposed = option->exposedRect;
    painter->save();
    if (exposed.isValid())
        painter->setClipRect(exposed, Qt::IntersectClip);
    context.clip = exposed;
    m_pDocument->documentLayout()->draw(painter, context);
    painter->restore();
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
