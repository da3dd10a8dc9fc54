#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/model_fwd.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

// A named, described set of entities; one row of "t_group", linked to its
// entities through "t_group_entity".
class group : public persistable, public std::enable_shared_from_this<group>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(group)

    friend void kz::register_class<kz::KzClass<model::group>>(
        kz::KzClass<model::group> &descriptor);

public:
    group();
    explicit group(long id);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    list_of_entity_ptr getListOfEntities() const { return m_lstEntities; }
    void setListOfEntities(list_of_entity_ptr entities) { m_lstEntities = entities; }

    // Drops the entity list.
    void terminate() override;

    // The entity list takes no part.
    bool operator==(const group &other) const;

private:
    QString m_name;
    QString m_description;
    list_of_entity_ptr m_lstEntities;
};

QDataStream &operator<<(QDataStream &stream, const group &object);
QDataStream &operator>>(QDataStream &stream, group &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::group, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::group)
