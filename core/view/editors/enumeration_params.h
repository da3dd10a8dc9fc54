#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QString>

class QDataStream;

namespace view {

// The layout state of the enumeration editor: whether its values and meta-data groups are expanded.
// One row per context key of "t_view_enumeration_params" in the global database.
class enumeration_params
{
    friend void kz::register_class<kz::KzClass<view::enumeration_params>>(
        kz::KzClass<view::enumeration_params> &descriptor);

public:
    // Empty context key, every group expanded.
    enumeration_params();
    explicit enumeration_params(const QString &contextKey);
    virtual ~enumeration_params();

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandListValues() const { return m_bExpandListValues; }
    void setExpandListValues(bool expand) { m_bExpandListValues = expand; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

private:
    QString m_sContextKey;
    bool m_bExpandListValues = true;
    bool m_bExpandMetaData = true;
};

QDataStream &operator<<(QDataStream &stream, const enumeration_params &object);
QDataStream &operator>>(QDataStream &stream, enumeration_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::enumeration_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::enumeration_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::enumeration_params)
