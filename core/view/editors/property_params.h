#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QString>

class QDataStream;

namespace view {

// The layout state of the property editor: whether its meta-data group is expanded.
// One row per context key of "t_view_property_params" in the global database.
class property_params
{
    friend void kz::register_class<kz::KzClass<view::property_params>>(
        kz::KzClass<view::property_params> &descriptor);

public:
    // Empty context key, every group expanded.
    property_params();
    explicit property_params(const QString &contextKey);
    virtual ~property_params();

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

private:
    QString m_sContextKey;
    bool m_bExpandMetaData = true;
};

QDataStream &operator<<(QDataStream &stream, const property_params &object);
QDataStream &operator>>(QDataStream &stream, property_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::property_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::property_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::property_params)
