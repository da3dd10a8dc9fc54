#pragma once

#include "core/view/diagram/base_item.h"

namespace view {

// The stored state of an entity box: whether its properties and its
// relationships sections are open.
class entity_item : public base_item
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::entity_item>>(
        kz::KzClass<view::entity_item> &descriptor);

public:
    entity_item();

    int type() const override { return entityItemType; }
    QSqlError kzSave() override;
    QSqlError kzFetchById() override;
    void collapseHeader(view::header_item *header, bool animate) override;
    void expandHeader(view::header_item *header, bool animate) override;

    bool getExpandHeaderAllProperties() const { return m_expandAllProperties; }
    void setExpandHeaderAllProperties(bool expand) { m_expandAllProperties = expand; }
    bool getExpandHeaderAllRelations() const { return m_expandAllRelations; }
    void setExpandHeaderAllRelations(bool expand) { m_expandAllRelations = expand; }

private:
    bool m_expandAllProperties = true;
    bool m_expandAllRelations = true;
};

QDataStream &operator<<(QDataStream &stream, const entity_item &object);
QDataStream &operator>>(QDataStream &stream, entity_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::entity_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::entity_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::entity_item)
