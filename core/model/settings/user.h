#pragma once

#include "core/mapping/persistable/kz_persistable_macros.h"
#include "core/model/support/persistable.h"

#include <QString>

#include <memory>

namespace model {

class user_group;

// One user of an application, one row of "t_user": a code, the password as a
// salted slow hash, first and last name, and the user's group (many-to-one by
// "user_group_id"). The clear password only crosses setPassword and
// isValidPassword; it is neither kept nor logged.
class user : public persistable, public std::enable_shared_from_this<user>
{
    Q_OBJECT
    KZ_PERSISTABLE_HPP(user)

    friend void kz::register_class<kz::KzClass<model::user>>(kz::KzClass<model::user> &descriptor);

public:
    user();
    explicit user(long id);

    QString getCode() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    QString getFirstName() const { return m_firstName; }
    void setFirstName(const QString &firstName) { m_firstName = firstName; }
    QString getLastName() const { return m_lastName; }
    void setLastName(const QString &lastName) { m_lastName = lastName; }
    // The stored password hash; there is no setter for it.
    QString getPasswordEncrypted() const { return m_passwordEncrypted; }

    // Stores a new salted hash of the password; false (and the previous hash
    // kept) when no hash could be made.
    bool setPassword(const QString &password);
    // Whether the password matches the stored hash, compared in constant
    // time; false without a stored hash.
    bool isValidPassword(const QString &password) const;

    std::shared_ptr<user_group> getUserGroup() const { return m_userGroup; }
    void setUserGroup(std::shared_ptr<user_group> group) { m_userGroup = std::move(group); }

    // Lets go of the group, which may hold this user in turn.
    void terminate() override;

    // Equal stamps, code, password hash and names; the groups take no part.
    bool operator==(const user &other) const;

private:
    QString m_code;
    QString m_passwordEncrypted;
    QString m_firstName;
    QString m_lastName;
    std::shared_ptr<user_group> m_userGroup;
};

QDataStream &operator<<(QDataStream &stream, const user &object);
QDataStream &operator>>(QDataStream &stream, user &object);

} // namespace model

KZ_DECLARE_MAPPED_CLASS(model::user, model::persistable, 0)
KZ_DECLARE_MAPPED_ARCHIVE(model::user)
