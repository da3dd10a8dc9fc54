/*
 * Builds and runs the diagram box of a comment. The constructor calls init, which sets size and
 * colours, then stacks a header over a transparent container holding the text, and records the
 * open sizes in m_rectComment and m_rectFull. Opening and closing go through single_section, which
 * works on those sizes, the expand flag and the animation; the animation drives the box through
 * the HeaderCommentHeight property. Mouse handlers turn a click on the header into a toggle
 * request, and a double click or context menu request into a call on the scene.
 */
#include "core/view/diagram/comment_item.h"

#include "core/context/ctx_global.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/comment.h"
#include "core/model/settings/global_params.h"
#include "core/tools/string_helper.h"
#include "core/view/diagram/box_mouse.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/single_section.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "core/view/view_record_stream.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QTextDocument>

template <>
void kz::register_class(kz::KzClass<view::comment_item> &descriptor)
{
    using view::comment_item;
    descriptor.setName(QStringLiteral("t_view_comment_item"));
    // The column has a name of its own, so the member can be renamed without touching stored data,
    // whereas a changed string no longer matches existing tables.
    descriptor.dataMemberX()->add(&comment_item::m_bExpandHeaderComment,
                                  QStringLiteral("expand_comment_text"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, comment_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(comment_item)

comment_item::comment_item() = default;

// The base class is initialised before the member, so it receives the pointer before std::move
// empties the parameter. Calling the virtual functions through init() works here because the
// object is already a comment_item in the constructor body.
comment_item::comment_item(model::comment_ptr comment, QGraphicsItem *parent)
    : base_item(comment, parent), m_pComment(std::move(comment))
{
    init();
}

comment_item::~comment_item() = default;

void comment_item::init()
{
    if (!m_pComment)
        return;
    // Must come first: it sets m_iWidth and the box rectangle, from which all positions and widths
    // below are taken.
    initItem();
    initPenAndBrush();
    const auto colors = color_settings::getColorByComment(QStringLiteral("COMMENT_DEFAULT"), m_pComment->getId());

    m_pHeaderComment = new header_item(this, m_pComment->getTitle());
    box_text::applyFontColor(m_pHeaderComment, colors);
    m_pHeaderComment->setToolTip(tr("Click here to expand or collapse full comment text"));
    m_pRectComment = new transparent_rect_item(this);
    // The height is 0 for now, because it depends on how the text wraps; it is set once the text
    // is in place.
    m_pRectComment->setRect(0.0, 0.0, m_iWidth, 0.0);
    m_pRectComment->setPos(0.0, m_pHeaderComment->y() + m_pHeaderComment->boundingRect().height());

    auto *text = new QGraphicsTextItem(m_pRectComment);
    text->setPos(15.0, 0.0);
    // Takes off the indent of 15, so that the text ends at the right edge of the box instead of
    // running past it.
    text->setTextWidth(boundingRect().width() - 15.0);
    box_text::applyFontColor(text, colors);
    const bool html = m_pComment->getTextHtml();
    // The width passed on is what remains between the document's margins: a text width of 187 with
    // a margin of 4 leaves 179.
    const QString shown =
        box_text::shownCommentText(m_pComment->getText(), html, QFontMetricsF(text->font()),
                                   text->textWidth() - 2.0 * text->document()->documentMargin());
    if (html)
        text->setHtml(shown);
    else
        text->setPlainText(shown);
    m_pRectComment->setRect(0.0, 0.0, m_iWidth, text->y() + text->boundingRect().height());
    // The container's open size, kept because its current rectangle shrinks when the text is
    // folded away.
    m_rectComment = m_pRectComment->rect();

    // Header, text and 2 units of space below: with a header 20 high at y 0 and a container 60
    // high, the box is 20 + 60 + 2 = 82 high.
    setRect(0.0, 0.0, m_iWidth, m_pRectComment->y() + m_pRectComment->boundingRect().height() + 2.0);
    m_rectFull = rect();
    // The box is laid out open even if it is to be shown closed, since the two remembered
    // rectangles must hold the open sizes. Folding before this point would record the wrong ones.
    if (!m_bExpandHeaderComment)
        collapseHeader(m_pHeaderComment, false);
    updateOldPosition();
}

void comment_item::initItem()
{
    base_item::initItem();
    const auto params = context::ctx_global::getGlobalParams();
    // The width falls back to 200 when there are no global parameters.
    m_iWidth = params ? params->getCommentWidth() : 200;
    setData(item_data::model_object, QVariant::fromValue(m_pComment));
    // A provisional height; init() replaces it once header and text have been measured.
    setRect(0.0, 0.0, m_iWidth, 20.0);
    setToolTip(buildToolTip(m_pComment));
}

void comment_item::initPenAndBrush()
{
    base_item::initPenAndBrush();
    // Id 0 stands in when the box has no comment, so the lookups below need no check of their own.
    const long id = m_pComment ? m_pComment->getId() : 0;
    const auto record = [id](const char *key) {
        return color_settings::getColorByComment(QString::fromLatin1(key), id);
    };
    const auto normal = record("COMMENT_DEFAULT");
    const auto selected = record("COMMENT_SELECTED");
    const auto hover = record("COMMENT_MOUSE_HOVER");
    m_penDefault = colorPen(normal, QColor(255, 255, 0));
    m_brushDefault = colorBrush(normal, QColor(255, 255, 180));
    m_penSelected = colorPen(selected, QColor(200, 155, 50));
    m_brushSelected = colorBrush(selected, QColor(255, 200, 125));
    m_penMouseHover = colorPen(hover, QColor(255, 220, 0));
    m_brushMouseHover = colorBrush(hover, QColor(255, 255, 180));
    // Only the pen is set for this state; its brush stays as the base class left it.
    m_penMouseHoverSelected = colorPen(record("COMMENT_MOUSE_HOVER_SELECTED"), QColor(255, 100, 0));
    setPen(m_penDefault);
    setBrush(m_brushDefault);
}

QString comment_item::buildToolTip(const model::comment_ptr &comment)
{
    if (!comment)
        return QStringLiteral("ERROR !");
    // The tool tip is HTML, so plain text is escaped; a comment such as "a < b" could otherwise be
    // read as the start of a tag. Text already in HTML goes in unchanged.
    const QString text = comment->getTextHtml() ? comment->getText()
                                                : tools::string_helper::toHtmlEscaped(comment->getText());
    return box_text::toolTipHead(QStringLiteral(":/images/comment.png"), comment->getTitle(), QString()) + text;
}

QString comment_item::getItemName() const
{
    return m_pComment ? m_pComment->getTitle() : QString();
}

long comment_item::getItemId() const
{
    return m_pComment ? m_pComment->getId() : 0;
}

QSqlError comment_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError comment_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void comment_item::expandHeader(header_item *header, bool animate)
{
    // Ignores headers other than the box's own. The property name passed on must match the
    // Q_PROPERTY in the class declaration, because QPropertyAnimation finds its target by that
    // string.
    if (header == m_pHeaderComment)
        single_section::switchSection({*this, m_iWidth, m_pRectComment, m_pHeaderComment, m_rectComment, m_rectFull},
                                      m_bExpandHeaderComment, m_animHeaderComment, "HeaderCommentHeight",
                                      true, animate);
}

void comment_item::collapseHeader(header_item *header, bool animate)
{
    if (header == m_pHeaderComment)
        single_section::switchSection({*this, m_iWidth, m_pRectComment, m_pHeaderComment, m_rectComment, m_rectFull},
                                      m_bExpandHeaderComment, m_animHeaderComment, "HeaderCommentHeight",
                                      false, animate);
}

void comment_item::setExpandHeaderComment(bool expand)
{
    if (expand)
        expandHeader(m_pHeaderComment, false);
    else
        collapseHeader(m_pHeaderComment, false);
}

double comment_item::getHeaderCommentHeight() const
{
    return m_pRectComment ? m_pRectComment->rect().height() : 0.0;
}

void comment_item::setHeaderCommentHeight(double height)
{
    // Runs for each animation step, so it changes only the geometry and leaves the expand flag
    // alone.
    single_section::setHeight({*this, m_iWidth, m_pRectComment, m_pHeaderComment, m_rectComment, m_rectFull},
                              height);
}

void comment_item::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    base_item::mouseDoubleClickEvent(event);
    // The helper is also told whether the fold animation is running; when it returns no scene, the
    // double click ends here.
    view::scene *diagram =
        box_mouse::doubleClickScene(*this, event, m_animHeaderComment.state() == QAbstractAnimation::Running);
    if (!diagram || !m_pComment)
        return;
    event->accept();
    emit diagram->onModifyComment(m_pComment);
}

// Of the items under a click, only the box's header matters.
void comment_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // The base class handler is passed as a callback, so the helper decides when it runs. The
    // second callback opens the context menu, and the result tells whether the release counts as a
    // click.
    const bool clicked = box_mouse::release(
        *this, event, m_pComment != nullptr, [this, event]() { base_item::mouseReleaseEvent(event); },
        [this]() { doRaiseEvent_ShowCtxMnuComment(); });
    // items() returns everything under the point, so the header is found even when another item
    // lies on top of it.
    if (clicked && event->button() == Qt::LeftButton && scene()
        && scene()->items(event->scenePos()).contains(m_pHeaderComment)) {
        event->accept();
        m_pHeaderComment->doMouseClickEvent();
    }
}

void comment_item::doRaiseEvent_ShowCtxMnuComment()
{
    auto *diagram = qobject_cast<view::scene *>(scene());
    if (diagram && m_pComment)
        diagram->raiseEvent_ShowCtxMnuComment(this, m_pComment);
}

} // namespace view
