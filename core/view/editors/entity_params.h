#pragma once

#include "core/mapping/archives/kz_serialize_mapped.h"
#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_primary_key.h"

#include <QString>

class QDataStream;

namespace view {

// The layout state of the entity editor: which of its property, relationship and meta-data
// groups are expanded.
// One row per context key of "t_view_entity_params" in the global database.
class entity_params
{
    friend void kz::register_class<kz::KzClass<view::entity_params>>(
        kz::KzClass<view::entity_params> &descriptor);

public:
    // Empty context key, every group expanded.
    entity_params();
    explicit entity_params(const QString &contextKey);
    virtual ~entity_params();

    QString getContextKey() const { return m_sContextKey; }
    bool getExpandListProperties() const { return m_bExpandListProperties; }
    void setExpandListProperties(bool expand) { m_bExpandListProperties = expand; }
    bool getExpandListRelationships() const { return m_bExpandListRelationships; }
    void setExpandListRelationships(bool expand) { m_bExpandListRelationships = expand; }
    bool getExpandMetaData() const { return m_bExpandMetaData; }
    void setExpandMetaData(bool expand) { m_bExpandMetaData = expand; }

private:
    QString m_sContextKey;
    bool m_bExpandListProperties = true;
    bool m_bExpandListRelationships = true;
    bool m_bExpandMetaData = true;
};

QDataStream &operator<<(QDataStream &stream, const entity_params &object);
QDataStream &operator>>(QDataStream &stream, entity_params &object);

} // namespace view

KZ_DECLARE_MAPPED_CLASS(view::entity_params, kz::trait::no_base_class_defined, 0)
KZ_REGISTER_PRIMARY_KEY(view::entity_params, QString)
KZ_DECLARE_MAPPED_ARCHIVE(view::entity_params)
