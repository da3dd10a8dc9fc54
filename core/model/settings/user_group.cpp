#include "core/model/settings/user_group.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/settings/user.h"

template <>
void kz::register_class(kz::KzClass<model::user_group> &descriptor)
{
    using model::user_group;
    descriptor.setName(QStringLiteral("t_user_group"));
    kz::KzDataMemberX<user_group> *members = descriptor.dataMemberX();
    members->add(&user_group::m_name, QStringLiteral("name"));
    members->add(&user_group::m_description, QStringLiteral("description"));
    members->relationOneToMany(&user_group::m_listUsers, QStringLiteral("list_users"),
                               QStringLiteral("user_group_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, user_group)

namespace model {

KZ_PERSISTABLE_CPP(user_group)

user_group::user_group() = default;

user_group::user_group(long id) : persistable(id) {}

void user_group::terminate()
{
    if (m_listUsers) {
        for (long position = 0; position < m_listUsers->count(); ++position) {
            const std::shared_ptr<user> member = m_listUsers->getByPosition(position);
            if (member)
                member->terminate();
        }
    }
    m_listUsers.reset();
    persistable::terminate();
}

bool user_group::operator==(const user_group &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_name == other.m_name
           && m_description == other.m_description;
}

} // namespace model
