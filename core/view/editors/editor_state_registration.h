#pragma once

// The registration steps that the four editor layout-state records share:
// kept in the global database, their table, and the context key as their
// text identifier.

#include "core/mapping/registration/kz_class.h"

#include <QString>
#include <QVariant>

namespace view::detail {

template <class T>
kz::KzDataMemberX<T> *registerEditorState(kz::KzClass<T> &descriptor, const QString &table,
                                           QString T::*contextKey)
{
    descriptor.setPropertyBag(QStringLiteral("KZ_GLOBAL_DATABASE"), QVariant(QStringLiteral("1")));
    descriptor.setName(table);
    kz::KzDataMemberX<T> *members = descriptor.dataMemberX();
    members->id(contextKey, QStringLiteral("context_key"));
    return members;
}

} // namespace view::detail
