#pragma once

#include "core/model/support/model_fwd.h"
#include "core/view/diagram/base_item.h"

#include <QPropertyAnimation>
#include <QRectF>

#include <memory>
#include <vector>

namespace view {

class color_settings;
class header_item;
class property_item;
class row_layout;
class transparent_rect_item;

// The box of one entity: its name as title, a "properties" section with the
// primary key first and the plain properties, and a "relationships" section
// with the properties carrying a relationship. Each section opens and closes
// under its header. The stored state (table "t_view_entity_item") is the
// box's key, position and whether each section is open.
class entity_item : public base_item
{
    Q_OBJECT
    Q_PROPERTY(double HeaderAllPropertiesHeight READ getHeaderAllPropertiesHeight WRITE
                   setHeaderAllPropertiesHeight)
    Q_PROPERTY(double HeaderAllRelationsHeight READ getHeaderAllRelationsHeight WRITE
                   setHeaderAllRelationsHeight)

    friend void kz::register_class<kz::KzClass<view::entity_item>>(
        kz::KzClass<view::entity_item> &descriptor);

public:
    // A stored state record without entity and without content.
    entity_item();
    // The box of `entity`, both sections open.
    explicit entity_item(model::entity_ptr entity, QGraphicsItem *parent = nullptr);
    ~entity_item() override;
    // A box holding only `entity`, the section states and the size that
    // its texts give it with those sections open or closed: no texts, rows
    // or colours. What a layout of boxes that no scene shows reads and
    // writes.
    static std::unique_ptr<entity_item> sized(model::entity_ptr entity, bool propertiesOpen, bool relationsOpen);

    // Builds title, headers, rows, tool tip and colours; nothing without entity.
    void init();
    // Shows `entity` without building the box again when it keeps the box's
    // shape: the same width, the same number of rows in each section and
    // texts of unchanged heights, no section opening or closing. False when
    // the box must be replaced; it may then show part of the new content.
    bool refreshInPlace(const model::entity_ptr &entity);
    // The record whose text colour the box texts take; null without entity.
    std::shared_ptr<color_settings> getColorSettings() const;
    // The title: the entity name in bold, or "ERROR !".
    QString buildHtml() const;
    // The HTML tool tip of an entity (also shown by the project tree).
    static QString buildToolTip(const model::entity_ptr &entity);

    model::entity_ptr getEntity() const { return m_pEntity; }
    header_item *getHeaderAllProperties() const { return m_pHeaderAllProperties; }
    header_item *getHeaderAllRelations() const { return m_pHeaderAllRelations; }
    transparent_rect_item *getRectAllProperties() const { return m_pRectAllProperties; }
    transparent_rect_item *getRectAllRelations() const { return m_pRectAllRelations; }

    QString getItemName() const override;
    long getItemId() const override;
    [[nodiscard]] QSqlError kzSave() override;
    [[nodiscard]] QSqlError kzFetchById() override;
    // Open or close the section of `header`, animated or at once.
    void collapseHeader(header_item *header, bool animate) override;
    void expandHeader(header_item *header, bool animate) override;

    // The section states; the setters open or close without animation.
    bool getExpandHeaderAllProperties() const { return m_bExpandHeaderAllProperties; }
    void setExpandHeaderAllProperties(bool expand);
    bool getExpandHeaderAllRelations() const { return m_bExpandHeaderAllRelations; }
    void setExpandHeaderAllRelations(bool expand);

    // The current height of a section container, 0 without container; the
    // setters are the animation steps.
    double getHeaderAllPropertiesHeight() const;
    void setHeaderAllPropertiesHeight(double height);
    double getHeaderAllRelationsHeight() const;
    void setHeaderAllRelationsHeight(double height);

    void doSelectProperty(const model::property_ptr &property);

    int type() const override { return entityItemType; }

public slots:
    void doRaiseEvent_ShowCtxMnuEntity();

protected:
    void initItem() override;
    void initPenAndBrush() override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    entity_item(model::entity_ptr entity, bool propertiesOpen, bool relationsOpen);
    // The relationships header and container follow the properties
    // container.
    void placeRelationsBelowProperties();
    // Opens or closes the section of `header`; both animation flags are
    // cleared first.
    void switchSection(header_item *header, bool animate, bool expand);
    // The rows of a section under `container`, one per property, stacked,
    // each taking over its laid-out text.
    QList<property_item *> addRows(const QList<model::property_ptr> &properties,
                                   std::vector<std::unique_ptr<row_layout>> &laidOut,
                                   transparent_rect_item *container);
    // Pens and gradients from the colour records, spread over the first
    // rectangle of the box as when it was built.
    void applyColors();

    model::entity_ptr m_pEntity;
    QGraphicsTextItem *m_pTitle = nullptr;
    QString m_sTitleHtml;
    QList<property_item *> m_lstPropertyRows;
    QList<property_item *> m_lstRelationRows;
    bool m_bRelationsShown = false;

    transparent_rect_item *m_pRectAllProperties = nullptr;
    header_item *m_pHeaderAllProperties = nullptr;
    QRectF m_rectAllProperties;
    bool m_bExpandHeaderAllProperties = true;
    QPropertyAnimation m_animHeaderAllProperties;
    bool m_bAnimHeaderAllProperties = false;
    double m_dAnimHeaderAllPropertiesEnd = 0.0;

    transparent_rect_item *m_pRectAllRelations = nullptr;
    header_item *m_pHeaderAllRelations = nullptr;
    QRectF m_rectAllRelations;
    bool m_bExpandHeaderAllRelations = true;
    QPropertyAnimation m_animHeaderAllRelations;
    bool m_bAnimHeaderAllRelations = false;
    double m_dAnimHeaderAllRelationsEnd = 0.0;
};

QDataStream &operator<<(QDataStream &stream, const entity_item &object);
QDataStream &operator>>(QDataStream &stream, entity_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::entity_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::entity_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::entity_item)
