#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QString>

class QDataStream;

namespace view {

// The layout state of the relationship editor: whether its meta-data group is expanded.
// One row per context key of "t_view_relationship_params" in the global database.
class relationship_params
{
    friend void kz::register_class<kz::KzClass<view::relationship_params>>(
        kz::KzClass<view::relationship_params> &descriptor);

public:
    // Empty context key, every group expanded.
    relationship_params();
    explicit relationship_params(const QString &contextKey);
    virtual ~relationship_params();

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

private:
    QString m_sContextKey;
    bool m_bExpandMetaData = true;
};

QDataStream &operator<<(QDataStream &stream, const relationship_params &object);
QDataStream &operator>>(QDataStream &stream, relationship_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::relationship_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::relationship_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::relationship_params)
