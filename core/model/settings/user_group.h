#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/mapping/support/kz_collection.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

class user;

// One group of users, one row of "t_user_group": a name, a description and
// its users (one-to-many through their column "user_group_id").
class user_group : public persistable, public std::enable_shared_from_this<user_group>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(user_group)

    friend void kz::register_class<kz::KzClass<model::user_group>>(
        kz::KzClass<model::user_group> &descriptor);

public:
    typedef kz::KzCollection<long, std::shared_ptr<user>> type_lst_users;

    user_group();
    explicit user_group(long id);

    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }
    // The list is shared, not copied; null until a fetch or the setter fills it.
    std::shared_ptr<type_lst_users> getListOfUsers() const { return m_listUsers; }
    void setListOfUsers(std::shared_ptr<type_lst_users> users) { m_listUsers = std::move(users); }

    // Terminates every user of the list (dropping its link back to a group),
    // then lets go of the list, which others may still hold.
    void terminate() override;

    // Equal stamps, name and description; the lists take no part.
    bool operator==(const user_group &other) const;

private:
    QString m_name;
    QString m_description;
    std::shared_ptr<type_lst_users> m_listUsers;
};

QDataStream &operator<<(QDataStream &stream, const user_group &object);
QDataStream &operator>>(QDataStream &stream, user_group &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::user_group, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::user_group)
