#pragma once

#include "core/view/diagram/base_item.h"

namespace view {

// The stored state of an enumeration box: whether its values section is open.
class enumeration_item : public base_item
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::enumeration_item>>(
        kz::KzClass<view::enumeration_item> &descriptor);

public:
    enumeration_item();

    int type() const override { return enumerationItemType; }
    QSqlError kzSave() override;
    QSqlError kzFetchById() override;
    void collapseHeader(view::header_item *header, bool animate) override;
    void expandHeader(view::header_item *header, bool animate) override;

    bool getExpandHeaderAllValues() const { return m_expandAllValues; }
    void setExpandHeaderAllValues(bool expand) { m_expandAllValues = expand; }

private:
    bool m_expandAllValues = true;
};

QDataStream &operator<<(QDataStream &stream, const enumeration_item &object);
QDataStream &operator>>(QDataStream &stream, enumeration_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::enumeration_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::enumeration_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::enumeration_item)
