#include "core/view/diagram/enumeration_item.h"

#include "core/context/ctx_global.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/enumeration.h"
#include "core/model/settings/global_params.h"
#include "core/view/diagram/box_mouse.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/single_section.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "core/view/view_record_stream.h"

#include <QGraphicsSceneMouseEvent>

template <>
void kz::register_class(kz::KzClass<view::enumeration_item> &descriptor)
{
    using view::enumeration_item;
    descriptor.setName(QStringLiteral("t_view_enumeration_item"));
    descriptor.dataMemberX()->add(&enumeration_item::m_bExpandHeaderAllValues,
                                  QStringLiteral("expand_all_values"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, enumeration_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(enumeration_item)

enumeration_item::enumeration_item() = default;

enumeration_item::enumeration_item(model::enumeration_ptr enumeration, QGraphicsItem *parent)
    : base_item(enumeration, parent), m_pEnumeration(std::move(enumeration))
{
    init();
}

enumeration_item::~enumeration_item() = default;

void enumeration_item::init()
{
    if (!m_pEnumeration)
        return;
    initItem();
    initPenAndBrush();
    const auto colors = color_settings::getColorByEnum(QStringLiteral("ENUM_DEFAULT"), m_pEnumeration->getId());

    auto *title = new QGraphicsTextItem(this);
    box_text::applyFontColor(title, colors);
    title->setTextWidth(boundingRect().width());
    title->setHtml(buildHtml());

    m_pHeaderAllValues = new header_item(this, QStringLiteral("values"));
    box_text::applyFontColor(m_pHeaderAllValues, colors);
    m_pHeaderAllValues->setPos(0.0, title->y() + title->boundingRect().height());
    m_pHeaderAllValues->setToolTip(tr("Click here to expand or collapse the list of values"));
    m_pRectAllValues = new transparent_rect_item(this);
    m_pRectAllValues->setRect(0.0, 0.0, m_iWidth, 0.0);
    m_pRectAllValues->setPos(0.0, m_pHeaderAllValues->y() + m_pHeaderAllValues->boundingRect().height());
    int count = 0;
    initAllValues(count);
    m_pHeaderAllValues->setHeaderText(QStringLiteral("values (%1)").arg(count));

    setRect(0.0, 0.0, m_iWidth, m_pRectAllValues->y() + m_pRectAllValues->boundingRect().height() + 2.0);
    m_rectFull = rect();
    if (!m_bExpandHeaderAllValues)
        collapseHeader(m_pHeaderAllValues, false);
    updateOldPosition();
}

void enumeration_item::initAllValues(int &count)
{
    if (!m_pEnumeration || !m_pRectAllValues)
        return;
    const auto colors = color_settings::getColorByEnum(QStringLiteral("ENUM_DEFAULT"), m_pEnumeration->getId());
    count = 0;
    QGraphicsItem *last = nullptr;
    for (long i = 0; i < m_pEnumeration->getKeyValueCount(); ++i) {
        const std::pair<QString, QString> pair = m_pEnumeration->getKeyValue(i);
        auto *row = new QGraphicsTextItem(m_pRectAllValues);
        box_text::applyFontColor(row, colors);
        row->setTextWidth(boundingRect().width());
        row->setHtml(QStringLiteral("&nbsp;&nbsp;&nbsp;") + pair.first + QStringLiteral(" (") + pair.second
                     + QStringLiteral(")"));
        row->setPos(0.0, last ? last->y() + last->boundingRect().height() : 0.0);
        last = row;
        ++count;
    }
    if (last)
        m_pRectAllValues->setRect(0.0, 0.0, m_iWidth, last->y() + last->boundingRect().height());
    m_rectAllValues = m_pRectAllValues->rect();
}

void enumeration_item::initItem()
{
    base_item::initItem();
    const auto params = context::ctx_global::getGlobalParams();
    m_iWidth = params ? params->getEnumerationWidth() : 150;
    setData(item_data::model_object, QVariant::fromValue(m_pEnumeration));
    setRect(0.0, 0.0, m_iWidth, 20.0);
    setToolTip(buildToolTip(m_pEnumeration));
}

void enumeration_item::initPenAndBrush()
{
    base_item::initPenAndBrush();
    const long id = m_pEnumeration ? m_pEnumeration->getId() : 0;
    const auto normal = color_settings::getColorByEnum(QStringLiteral("ENUM_DEFAULT"), id);
    const auto hover = color_settings::getColorByEnum(QStringLiteral("ENUM_MOUSE_HOVER"), id);
    m_penDefault = colorPen(normal, QColor(200, 100, 200));
    m_brushDefault = colorBrush(normal, QColor(255, 210, 255));
    m_penMouseHover = colorPen(hover, QColor(150, 50, 150));
    m_brushMouseHover = colorBrush(hover, QColor(255, 210, 255));
    setPen(m_penDefault);
    setBrush(m_brushDefault);
}

QString enumeration_item::buildHtml() const
{
    if (!m_pEnumeration)
        return QStringLiteral("ERROR !");
    return QStringLiteral("<center><b>") + m_pEnumeration->getName() + QStringLiteral("</b></center>");
}

QString enumeration_item::buildToolTip(const model::enumeration_ptr &enumeration)
{
    if (!enumeration)
        return QStringLiteral("ERROR !");
    QString tip = box_text::toolTipHead(QStringLiteral(":/images/enum.png"), enumeration->getName(),
                                        QStringLiteral(" <i>(version %1)</i>").arg(enumeration->getVersion()));
    tip += box_text::toolTipRow(QStringLiteral("Namespace"), enumeration->getNamespace());
    tip += box_text::toolTipRow(QStringLiteral("Description"), enumeration->getDescription());
    tip += QStringLiteral("<ul>");
    for (long i = 0; i < enumeration->getKeyValueCount(); ++i) {
        const std::pair<QString, QString> pair = enumeration->getKeyValue(i);
        tip += QStringLiteral("<li>") + pair.first + QStringLiteral(" (") + pair.second + QStringLiteral(")</li>");
    }
    return tip + QStringLiteral("</ul>");
}

QString enumeration_item::getItemName() const
{
    return m_pEnumeration ? m_pEnumeration->getKey() : QString();
}

long enumeration_item::getItemId() const
{
    return m_pEnumeration ? m_pEnumeration->getId() : 0;
}

QSqlError enumeration_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError enumeration_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void enumeration_item::expandHeader(header_item *header, bool animate)
{
    if (header == m_pHeaderAllValues)
        single_section::switchSection({*this, m_iWidth, m_pRectAllValues, m_pHeaderAllValues, m_rectAllValues, m_rectFull},
                                      m_bExpandHeaderAllValues, m_animHeaderAllValues,
                                      "HeaderAllValuesHeight", true, animate);
}

void enumeration_item::collapseHeader(header_item *header, bool animate)
{
    if (header == m_pHeaderAllValues)
        single_section::switchSection({*this, m_iWidth, m_pRectAllValues, m_pHeaderAllValues, m_rectAllValues, m_rectFull},
                                      m_bExpandHeaderAllValues, m_animHeaderAllValues,
                                      "HeaderAllValuesHeight", false, animate);
}

void enumeration_item::setExpandHeaderAllValues(bool expand)
{
    if (expand)
        expandHeader(m_pHeaderAllValues, false);
    else
        collapseHeader(m_pHeaderAllValues, false);
}

double enumeration_item::getHeaderAllValuesHeight() const
{
    return m_pRectAllValues ? m_pRectAllValues->rect().height() : 0.0;
}

void enumeration_item::setHeaderAllValuesHeight(double height)
{
    single_section::setHeight({*this, m_iWidth, m_pRectAllValues, m_pHeaderAllValues, m_rectAllValues, m_rectFull},
                              height);
}

void enumeration_item::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    base_item::mouseDoubleClickEvent(event);
    view::scene *diagram =
        box_mouse::doubleClickScene(*this, event, m_animHeaderAllValues.state() == QAbstractAnimation::Running);
    if (!diagram || !m_pEnumeration)
        return;
    event->accept();
    emit diagram->onModifyEnumeration(m_pEnumeration);
}

// Of the items under a click, only the box's header matters.
void enumeration_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool clicked = box_mouse::release(
        *this, event, m_pEnumeration != nullptr, [this, event]() { base_item::mouseReleaseEvent(event); },
        [this]() { doRaiseEvent_ShowCtxMnuEnumeration(); });
    if (clicked && event->button() == Qt::LeftButton && scene()
        && scene()->items(event->scenePos()).contains(m_pHeaderAllValues)) {
        event->accept();
        m_pHeaderAllValues->doMouseClickEvent();
    }
}

void enumeration_item::doRaiseEvent_ShowCtxMnuEnumeration()
{
    auto *diagram = qobject_cast<view::scene *>(scene());
    if (diagram && m_pEnumeration)
        diagram->raiseEvent_ShowCtxMnuEnumeration(this, m_pEnumeration);
}

} // namespace view
