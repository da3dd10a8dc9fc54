#pragma once

#include "core/view/diagram/base_item.h"

namespace view {

// The stored state of a namespace frame: its key and position alone.
class namespace_item : public base_item
{
    Q_OBJECT

    friend void kz::register_class<kz::KzClass<view::namespace_item>>(
        kz::KzClass<view::namespace_item> &descriptor);

public:
    namespace_item();
};

QDataStream &operator<<(QDataStream &stream, const namespace_item &object);
QDataStream &operator>>(QDataStream &stream, namespace_item &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::namespace_item, view::base_item, 0)
KZ_REGISTER_PRIMARY_KEY(view::namespace_item, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::namespace_item)
