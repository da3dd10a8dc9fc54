#include "core/view/diagram/entity_item.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/mapping/data_access/kz_dao.h"
#include "core/mapping/registration/kz_register.h"
#include "core/model/project/entity.h"
#include "core/model/project/project.h"
#include "core/model/project/property.h"
#include "core/model/settings/global_params.h"
#include "core/view/diagram/box_mouse.h"
#include "core/view/diagram/box_text.h"
#include "core/view/diagram/color_settings.h"
#include "core/view/diagram/entity_box_geometry.h"
#include "core/view/diagram/header_item.h"
#include "core/view/diagram/item_data_role.h"
#include "core/view/diagram/property_item.h"
#include "core/view/diagram/row_layout.h"
#include "core/view/diagram/scene.h"
#include "core/view/diagram/transparent_rect_item.h"
#include "core/view/view_record_stream.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

#include <functional>

template <>
void kz::register_class(kz::KzClass<view::entity_item> &descriptor)
{
    using view::entity_item;
    descriptor.setName(QStringLiteral("t_view_entity_item"));
    kz::KzDataMemberX<entity_item> *members = descriptor.dataMemberX();
    members->add(&entity_item::m_bExpandHeaderAllProperties, QStringLiteral("expand_all_properties"));
    members->add(&entity_item::m_bExpandHeaderAllRelations, QStringLiteral("expand_all_relations"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(view, entity_item)

namespace view {

TVL_VIEW_RECORD_STREAM_OPERATORS(entity_item)

namespace {

int boxWidthSetting()
{
    const auto params = context::ctx_global::getGlobalParams();
    return params ? params->getEntityWidth() : 150;
}

} // namespace

entity_item::entity_item() = default;

entity_item::entity_item(model::entity_ptr entity, QGraphicsItem *parent)
    : base_item(entity, parent), m_pEntity(std::move(entity))
{
    init();
}

entity_item::entity_item(model::entity_ptr entity, bool propertiesOpen, bool relationsOpen)
    : base_item(entity, nullptr), m_pEntity(std::move(entity)), m_bExpandHeaderAllProperties(propertiesOpen),
      m_bExpandHeaderAllRelations(relationsOpen)
{
    const entity_box_geometry geometry = entityBoxGeometry(m_pEntity, boxWidthSetting());
    m_iWidth = geometry.width;
    setRect(QRectF(QPointF(0.0, 0.0), geometry.size(propertiesOpen, relationsOpen)));
}

entity_item::~entity_item() = default;

std::unique_ptr<entity_item> entity_item::sized(model::entity_ptr entity, bool propertiesOpen, bool relationsOpen)
{
    return std::unique_ptr<entity_item>(new entity_item(std::move(entity), propertiesOpen, relationsOpen));
}

void entity_item::init()
{
    if (!m_pEntity)
        return;
    initItem();
    initPenAndBrush();
    const std::shared_ptr<color_settings> colors = getColorSettings();
    entity_box_geometry geometry = entityBoxGeometry(m_pEntity, m_iWidth);
    if (geometry.width != m_iWidth) {
        m_iWidth = geometry.width;
        setRect(0.0, 0.0, m_iWidth, 20.0);
        initPenAndBrush();
    }

    m_pTitle = new QGraphicsTextItem(this);
    box_text::applyFontColor(m_pTitle, colors);
    m_pTitle->setTextWidth(boundingRect().width());
    m_sTitleHtml = buildHtml();
    m_pTitle->setHtml(m_sTitleHtml);

    // Headers start with their final text: each text set lays its document out.
    m_pHeaderAllProperties = new header_item(this, geometry.propertiesHeader);
    box_text::applyFontColor(m_pHeaderAllProperties, colors);
    m_pHeaderAllProperties->setPos(0.0, geometry.propertiesHeaderTop());
    m_pHeaderAllProperties->setToolTip(tr("Click here to expand or collapse the list of properties"));
    m_pRectAllProperties = new transparent_rect_item(this);
    m_pRectAllProperties->setRect(0.0, 0.0, m_iWidth, 0.0);
    m_lstPropertyRows = addRows(geometry.rows.properties, geometry.propertyRows, m_pRectAllProperties);
    m_pRectAllProperties->setRect(0.0, 0.0, m_iWidth, geometry.propertiesHeight);
    m_rectAllProperties = m_pRectAllProperties->rect();
    m_pRectAllProperties->setPos(0.0, geometry.propertiesTop());

    m_pHeaderAllRelations = new header_item(this, geometry.relationsHeader);
    box_text::applyFontColor(m_pHeaderAllRelations, colors);
    m_pRectAllRelations = new transparent_rect_item(this);
    m_pRectAllRelations->setRect(0.0, 0.0, m_iWidth, 0.0);
    m_bRelationsShown = geometry.rows.hasRelationship;
    if (m_bRelationsShown) {
        m_pHeaderAllRelations->setToolTip(tr("Click here to expand or collapse the list of relationships"));
        m_lstRelationRows = addRows(geometry.rows.relations, geometry.relationRows, m_pRectAllRelations);
        m_pRectAllRelations->setRect(0.0, 0.0, m_iWidth, geometry.relationsHeight);
        m_pHeaderAllRelations->setY(geometry.relationsHeaderTop());
        m_pRectAllRelations->setY(geometry.relationsTop());
    } else {
        m_pHeaderAllRelations->hide();
        m_pRectAllRelations->hide();
        m_pRectAllRelations->setRect(0.0, 0.0, 0.0, 0.0);
    }
    m_rectAllRelations = m_pRectAllRelations->rect();

    setRect(QRectF(QPointF(0.0, 0.0), geometry.size(true, true)));
    m_rectFull = rect();
    if (!m_bExpandHeaderAllProperties)
        collapseHeader(m_pHeaderAllProperties, false);
    if (!m_bExpandHeaderAllRelations)
        collapseHeader(m_pHeaderAllRelations, false);
    updateOldPosition();
}

bool entity_item::refreshInPlace(const model::entity_ptr &entity)
{
    if (!entity || !m_pEntity || !m_pTitle || m_animHeaderAllProperties.state() == QAbstractAnimation::Running
        || m_animHeaderAllRelations.state() == QAbstractAnimation::Running)
        return false;
    const entity_box_rows rows = entityBoxRows(entity);
    if (entityBoxWidth(entity, rows, boxWidthSetting()) != m_iWidth
        || rows.hasRelationship != m_bRelationsShown || rows.properties.size() != m_lstPropertyRows.size()
        || rows.relations.size() != m_lstRelationRows.size())
        return false;

    m_pEntity = entity;
    m_pItem = entity;
    setData(item_data::model_object, QVariant::fromValue(m_pEntity));
    setToolTip(buildToolTip(m_pEntity));
    applyColors();
    const std::shared_ptr<color_settings> colors = getColorSettings();
    box_text::applyFontColor(m_pHeaderAllProperties, colors);
    box_text::applyFontColor(m_pHeaderAllRelations, colors);
    bool sameHeights = true;
    const auto keepsHeight = [&sameHeights](QGraphicsItem *text, const std::function<void()> &show) {
        const qreal before = text->boundingRect().height();
        show();
        sameHeights = sameHeights && qFuzzyCompare(before, text->boundingRect().height());
    };
    box_text::applyFontColor(m_pTitle, colors);
    keepsHeight(m_pTitle, [this] {
        const QString html = buildHtml();
        if (html != m_sTitleHtml)
            m_pTitle->setHtml(html);
        m_sTitleHtml = html;
    });
    const auto showRows = [&](const QList<property_item *> &shown, const QList<model::property_ptr> &properties) {
        for (int i = 0; i < shown.size(); ++i) {
            box_text::applyFontColor(shown.at(i), colors);
            keepsHeight(shown.at(i), [&] { shown.at(i)->showProperty(properties.at(i)); });
        }
    };
    showRows(m_lstPropertyRows, rows.properties);
    showRows(m_lstRelationRows, rows.relations);
    return sameHeights;
}

void entity_item::applyColors()
{
    const QRectF shown = rect();
    setRect(0.0, 0.0, m_iWidth, 20.0);
    initPenAndBrush();
    setRect(shown);
}

void entity_item::initItem()
{
    base_item::initItem();
    m_iWidth = boxWidthSetting();
    setData(item_data::model_object, QVariant::fromValue(m_pEntity));
    setRect(0.0, 0.0, m_iWidth, 20.0);
    setToolTip(buildToolTip(m_pEntity));
    m_bAnimHeaderAllProperties = false;
    m_dAnimHeaderAllPropertiesEnd = 0.0;
    m_bAnimHeaderAllRelations = false;
    m_dAnimHeaderAllRelationsEnd = 0.0;
}

void entity_item::initPenAndBrush()
{
    base_item::initPenAndBrush();
    if (!m_pEntity)
        return;
    const long id = m_pEntity->getId();
    const auto record = [id](const char *key) {
        return color_settings::getColorByEntity(QString::fromLatin1(key), id);
    };
    const auto normal = record("ENTITY_DEFAULT");
    const auto selected = record("ENTITY_SELECTED");
    const auto hover = record("ENTITY_MOUSE_HOVER");
    m_penDefault = colorPen(normal, QColor(120, 120, 235));
    m_brushDefault = colorBrush(normal, QColor(200, 200, 255));
    m_penSelected = colorPen(selected, QColor(190, 100, 100));
    m_brushSelected = colorBrush(selected, QColor(255, 200, 200));
    m_penMouseHover = colorPen(hover, QColor(50, 50, 255));
    m_brushMouseHover = colorBrush(hover, QColor(200, 200, 255));
    m_penMouseHoverSelected = colorPen(record("ENTITY_MOUSE_HOVER_SELECTED"), QColor(240, 50, 50));

    // Abstract wins over read-only; the hover record gives its pen only.
    const auto special = [&](const char *key, const char *hoverKey, const QColor &pen,
                             const QColor &hoverPen, const QColor &end) {
        const auto look = record(key);
        m_penDefault = colorPen(look, pen);
        m_penMouseHover = colorPen(record(hoverKey), hoverPen);
        m_brushDefault = colorBrush(look, end);
        m_brushMouseHover = m_brushDefault;
    };
    if (m_pEntity->isAbstract())
        special("ENTITY_ABSTRACT", "ENTITY_ABSTRACT_MOUSE_HOVER", QColor(120, 235, 120),
                QColor(50, 255, 50), QColor(200, 255, 200));
    else if (m_pEntity->isReadOnly())
        special("ENTITY_READ_ONLY", "ENTITY_READ_ONLY_MOUSE_HOVER", QColor(210, 210, 210),
                QColor(180, 180, 180), QColor(235, 235, 235));
    setPen(m_penDefault);
    setBrush(m_brushDefault);
}

std::shared_ptr<color_settings> entity_item::getColorSettings() const
{
    if (!m_pEntity)
        return nullptr;
    QString key = QStringLiteral("ENTITY_DEFAULT");
    if (m_pEntity->isAbstract())
        key = QStringLiteral("ENTITY_ABSTRACT");
    else if (m_pEntity->isReadOnly())
        key = QStringLiteral("ENTITY_READ_ONLY");
    return color_settings::getColorByEntity(key, m_pEntity->getId());
}

QString entity_item::buildHtml() const
{
    if (!m_pEntity)
        return QStringLiteral("ERROR !");
    return QStringLiteral("<center><b>") + m_pEntity->getName() + QStringLiteral("</b></center>");
}

QString entity_item::buildToolTip(const model::entity_ptr &entity)
{
    if (!entity)
        return QStringLiteral("ERROR !");
    QString tip = box_text::toolTipHead(QStringLiteral(":/images/entity.png"), entity->getName(),
                                        QStringLiteral(" <i>(version %1)</i>").arg(entity->getVersion()));
    tip += box_text::toolTipRow(QStringLiteral("Namespace"), entity->getNamespace());
    tip += box_text::toolTipRow(QStringLiteral("Table name"), entity->getTableName());
    tip += box_text::toolTipRow(QStringLiteral("Description"), entity->getDescription());
    const model::project_ptr project = context::ctx_project::getProject();
    const model::entity_ptr parent = entity->getParent();
    if (project && parent) {
        if (const model::entity_ptr base = project->getEntityById(parent->getId()))
            tip += box_text::toolTipRow(QStringLiteral("Inherit from"), base->getKey());
    }
    if (const model::property_ptr key = entity->getPropertyId(true))
        tip += box_text::toolTipRow(QStringLiteral("Primary key"),
                                    key->getName() + QStringLiteral(" of type ")
                                        + key->getTypeDesc(false, false, QString()));
    return tip;
}

QList<property_item *> entity_item::addRows(const QList<model::property_ptr> &properties,
                                           std::vector<std::unique_ptr<row_layout>> &laidOut,
                                           transparent_rect_item *container)
{
    const std::shared_ptr<color_settings> colors = getColorSettings();
    QList<property_item *> rows;
    qreal top = 0.0;
    for (qsizetype i = 0; i < properties.size(); ++i) {
        auto *row = new property_item(properties.at(i), container, std::move(laidOut.at(std::size_t(i))));
        box_text::applyFontColor(row, colors);
        row->setPos(0.0, top);
        top += row->boundingRect().height();
        rows.append(row);
    }
    return rows;
}

QString entity_item::getItemName() const
{
    return m_pEntity ? m_pEntity->getKey() : QString();
}

long entity_item::getItemId() const
{
    return m_pEntity ? m_pEntity->getId() : 0;
}

QSqlError entity_item::kzSave()
{
    return kz::dao::save(*this);
}

QSqlError entity_item::kzFetchById()
{
    return kz::dao::fetch_by_id(*this);
}

void entity_item::placeRelationsBelowProperties()
{
    if (!m_pRectAllProperties || !m_pHeaderAllRelations || !m_pRectAllRelations)
        return;
    m_pHeaderAllRelations->setY(m_pRectAllProperties->y() + m_pRectAllProperties->boundingRect().height());
    m_pRectAllRelations->setY(m_pHeaderAllRelations->y() + m_pHeaderAllRelations->boundingRect().height());
}

void entity_item::expandHeader(header_item *header, bool animate)
{
    switchSection(header, animate, true);
}

void entity_item::collapseHeader(header_item *header, bool animate)
{
    switchSection(header, animate, false);
}

void entity_item::switchSection(header_item *header, bool animate, bool expand)
{
    m_bAnimHeaderAllProperties = false;
    m_dAnimHeaderAllPropertiesEnd = 0.0;
    m_bAnimHeaderAllRelations = false;
    m_dAnimHeaderAllRelationsEnd = 0.0;
    if (!header || (header != m_pHeaderAllProperties && header != m_pHeaderAllRelations))
        return;
    const bool properties = header == m_pHeaderAllProperties;
    bool &expanded = properties ? m_bExpandHeaderAllProperties : m_bExpandHeaderAllRelations;
    if (expanded == expand)
        return;
    transparent_rect_item *container = properties ? m_pRectAllProperties : m_pRectAllRelations;
    const double recorded = (properties ? m_rectAllProperties : m_rectAllRelations).height();
    if (animate) {
        QPropertyAnimation &animation = properties ? m_animHeaderAllProperties : m_animHeaderAllRelations;
        animation.setTargetObject(this);
        animation.setPropertyName(properties ? "HeaderAllPropertiesHeight" : "HeaderAllRelationsHeight");
        animation.setDuration(150);
        animation.setStartValue(expand ? 0.0 : recorded);
        animation.setEndValue(expand ? recorded : 0.0);
        (properties ? m_bAnimHeaderAllProperties : m_bAnimHeaderAllRelations) = true;
        (properties ? m_dAnimHeaderAllPropertiesEnd : m_dAnimHeaderAllRelationsEnd) = expand ? recorded : 0.0;
        animation.start(QAbstractAnimation::KeepWhenStopped);
    } else {
        if (expand)
            container->setRect(0.0, 0.0, m_iWidth, recorded);
        else
            container->setRect(0.0, 0.0, 0.0, 0.0);
        if (properties)
            placeRelationsBelowProperties();
        setRect(0.0, 0.0, m_iWidth, rect().height() + (expand ? recorded : -recorded));
        updateAllLinks();
    }
    expanded = expand;
    header->setIsExpanded(expand);
    container->setVisible(expand);
    header->setHtml(header->buildHtml(false));
}

void entity_item::setExpandHeaderAllProperties(bool expand)
{
    switchSection(m_pHeaderAllProperties, false, expand);
}

void entity_item::setExpandHeaderAllRelations(bool expand)
{
    switchSection(m_pHeaderAllRelations, false, expand);
}

double entity_item::getHeaderAllPropertiesHeight() const
{
    return m_pRectAllProperties ? m_pRectAllProperties->rect().height() : 0.0;
}

double entity_item::getHeaderAllRelationsHeight() const
{
    return m_pRectAllRelations ? m_pRectAllRelations->rect().height() : 0.0;
}

void entity_item::setHeaderAllPropertiesHeight(double height)
{
    if (!m_pRectAllProperties)
        return;
    if (m_bAnimHeaderAllProperties && qAbs(height - m_dAnimHeaderAllPropertiesEnd) <= 1e-6) {
        m_bAnimHeaderAllProperties = false;
        m_dAnimHeaderAllPropertiesEnd = 0.0;
    }
    m_pRectAllProperties->setRect(0.0, 0.0, m_iWidth, height);
    placeRelationsBelowProperties();
    double boxHeight = m_rectFull.height() - m_rectAllProperties.height() + height;
    if (!m_bExpandHeaderAllRelations)
        boxHeight -= m_rectAllRelations.height();
    setRect(0.0, 0.0, m_iWidth, static_cast<int>(boxHeight));
    if (!m_bAnimHeaderAllProperties)
        updateAllLinks();
}

void entity_item::setHeaderAllRelationsHeight(double height)
{
    if (!m_pRectAllRelations)
        return;
    if (m_bAnimHeaderAllRelations && qAbs(height - m_dAnimHeaderAllRelationsEnd) <= 1e-6) {
        m_bAnimHeaderAllRelations = false;
        m_dAnimHeaderAllRelationsEnd = 0.0;
    }
    m_pRectAllRelations->setRect(0.0, 0.0, m_iWidth, height);
    double boxHeight = m_rectFull.height() - m_rectAllRelations.height() + height;
    if (!m_bExpandHeaderAllProperties)
        boxHeight -= m_rectAllProperties.height();
    setRect(0.0, 0.0, m_iWidth, static_cast<int>(boxHeight));
    if (!m_bAnimHeaderAllRelations)
        updateAllLinks();
}

void entity_item::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    base_item::mouseDoubleClickEvent(event);
    const bool animating = m_animHeaderAllProperties.state() == QAbstractAnimation::Running
                           || m_animHeaderAllRelations.state() == QAbstractAnimation::Running;
    view::scene *diagram = box_mouse::doubleClickScene(*this, event, animating);
    if (!diagram || !m_pEntity)
        return;
    event->accept();
    emit diagram->onModifyEntity(m_pEntity);
}

void entity_item::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    const bool clicked = box_mouse::release(
        *this, event, m_pEntity != nullptr, [this, event]() { base_item::mouseReleaseEvent(event); },
        [this]() { doRaiseEvent_ShowCtxMnuEntity(); });
    if (!clicked || event->button() != Qt::LeftButton || !scene())
        return;
    bool propertySelected = false;
    const QList<QGraphicsItem *> under = scene()->items(event->scenePos());
    for (QGraphicsItem *item : under) {
        if (item == this)
            continue;
        if (item == m_pHeaderAllProperties || item == m_pHeaderAllRelations) {
            static_cast<header_item *>(item)->doMouseClickEvent();
        } else if (item->type() == propertyItemType) {
            const auto property = item->data(item_data::model_object).value<model::property_ptr>();
            if (property) {
                doSelectProperty(property);
                propertySelected = true;
            }
        }
    }
    if (!propertySelected || !scene())
        return;
    for (QGraphicsView *view : scene()->views())
        view->setFocus(Qt::OtherFocusReason);
    event->accept();
}

void entity_item::doRaiseEvent_ShowCtxMnuEntity()
{
    auto *diagram = qobject_cast<view::scene *>(scene());
    if (diagram && m_pEntity)
        diagram->raiseEvent_ShowCtxMnuEntity(this, m_pEntity);
}

void entity_item::doSelectProperty(const model::property_ptr &property)
{
    if (auto *diagram = qobject_cast<view::scene *>(scene()))
        emit diagram->onSelectProperty(property);
}

} // namespace view
