#pragma once

#include "core/mapping/members/kz_convert_composite_key.h"
#include "core/mapping/registration/kz_class.h"

#include <QVariantList>

namespace kz::dao::detail {

// The key of several columns under which a container files an element read
// from a row: the element's own identifier, column by column, so that a text
// column holding "|" keeps its value. A default key when T has no
// identifier of that many columns.
template <class K, class T>
K compositeKeyOf(const T &element)
{
    K key{};
    const JzDataMemberX *registry = KzClass<T>::getSingleton()->getDataMemberX();
    const JzDataMember *id = registry ? registry->getId_WithDaoStrategy() : nullptr;
    if (!id || id->getNameCount() != static_cast<int>(std::tuple_size_v<K>))
        return key;
    QVariantList columns;
    for (int i = 0; i < id->getNameCount(); ++i)
        columns.append(id->toVariant(&element, i, cvt::context::e_ctx_database));
    cvt::detail::KzConvert_FromVariant<K>::fromVariant(QVariant(columns), key, QString(), -1,
                                                       cvt::context::e_ctx_database);
    return key;
}

} // namespace kz::dao::detail
