#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// One entity in archive-text form with the entity's id, one row of
// "t_entity_historic". The record may also hold the live entity whose
// archive text it took.
class entity_historic : public persistable, public std::enable_shared_from_this<entity_historic>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(entity_historic)

    friend void kz::register_class<kz::KzClass<model::entity_historic>>(
        kz::KzClass<model::entity_historic> &descriptor);

public:
    entity_historic();
    explicit entity_historic(long id);

    // Holds the entity and takes its id and archive text at once; nothing
    // happens when it is the entity already held (also when both are null).
    void setEntity(entity_ptr entity);
    // The held entity, rebuilt from the stored archive text the first time;
    // null without an id, without text or when the text cannot be read.
    entity_ptr getEntity();

    // Lets go of the held entity; the text and the id stay.
    void terminate() override;

    // Equal stamps, id reference and text; the held entities take no part.
    bool operator==(const entity_historic &other) const;

private:
    long m_idRef = 0;
    QString m_serializedEntity;
    entity_ptr m_entity;
};

QDataStream &operator<<(QDataStream &stream, const entity_historic &object);
QDataStream &operator>>(QDataStream &stream, entity_historic &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::entity_historic, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::entity_historic)
