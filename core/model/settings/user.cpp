#include "core/model/settings/user.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"
#include "core/mapping/relations/kz_sql_relations.h"
#include "core/model/settings/user_group.h"
#include "core/tools/password_helper.h"

template <>
void kz::register_class(kz::KzClass<model::user> &descriptor)
{
    using model::user;
    descriptor.setName(QStringLiteral("t_user"));
    kz::KzDataMemberX<user> *members = descriptor.dataMemberX();
    members->add(&user::m_code, QStringLiteral("code"));
    members->add(&user::m_passwordEncrypted, QStringLiteral("password_encrypted"));
    members->add(&user::m_firstName, QStringLiteral("first_name"));
    members->add(&user::m_lastName, QStringLiteral("last_name"));
    members->relationManyToOne(&user::m_userGroup, QStringLiteral("user_group_id"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, user)

namespace model {

KZ_PERSISTABLE_CPP(user)

user::user() = default;

user::user(long id) : persistable(id) {}

bool user::setPassword(const QString &password)
{
    const QString hashed = tools::password_helper::hash(password);
    if (hashed.isEmpty()) {
        qDebug("[Tavrelo] model::user : unable to encrypt password");
        return false;
    }
    m_passwordEncrypted = hashed;
    return true;
}

bool user::isValidPassword(const QString &password) const
{
    return tools::password_helper::verify(password, m_passwordEncrypted);
}

void user::terminate()
{
    m_userGroup.reset();
    persistable::terminate();
}

bool user::operator==(const user &other) const
{
    if (this == &other)
        return true;
    return persistable::operator==(other) && m_code == other.m_code
           && m_passwordEncrypted == other.m_passwordEncrypted
           && m_firstName == other.m_firstName && m_lastName == other.m_lastName;
}

} // namespace model
