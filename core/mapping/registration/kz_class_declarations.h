#pragma once

#include "core/mapping/members/kz_data_member_pimpl.h"
#include "core/mapping/members/kz_convert_optional.h"
#include "core/mapping/members/kz_member_sql_type.h"
#include "core/mapping/registration/kz_function.h"
#include "core/mapping/relations/kz_sql_relation_fwd.h"
#include "kzeron/registry/jz_sql_relation.h"

#include <QString>
#include <QtDebug>

#include <any>
#include <memory>
#include <vector>

namespace kz {

template <class T>
class KzDataMemberX;

// The declarations that generated registration bodies make on the class
// descriptor `Descriptor` of T, besides those of the descriptor itself:
// members by pointer with their version and flags (their column type from
// their value type), the four relation kinds by pointer, members of a
// private implementation struct, a description, and parameterless member
// functions. A declaration the member registry refuses (its key taken)
// answers a member that belongs to no registry, so that the body's calls on
// it change nothing.
template <class Descriptor, class T>
class KzClassDeclarations
{
public:
    const QString &getDescription() const { return m_description; }
    void setDescription(const QString &description) { m_description = description; }

    template <typename V, typename U>
    JzDataMember *data(V U::*pData, const QString &key, long version, bool serialize, bool dao)
    {
        JzDataMember *member = self().dataMemberX()->add(pData, key, version, serialize, dao);
        if (member)
            member->setSqlType(sqlTypeOf<V>());
        return memberHandle(member);
    }

    // A member by key alone, as generated service parameters declare theirs:
    // version 0, serialized and mapped.
    template <typename V, typename U>
    JzDataMember *data(V U::*pData, const QString &key)
    {
        return data(pData, key, 0, true, true);
    }

    // A member function without parameters, stored under the key in the
    // member-function table, as generated services register their operations.
    template <typename R, typename F>
    JzFunction *fct_0(F fct, const QString &key)
    {
        auto call = [fct](T &owner, const std::vector<any> &, any *) {
            fct(owner);
            return KzBool(true);
        };
        std::shared_ptr<JzFunction> stored = bind_fct_member<T>(call);
        return !key.isEmpty() && self().fctMemberX()->insert(key, stored) ? stored.get() : nullptr;
    }

    template <typename V, typename U>
    JzSqlRelation *relationManyToOne(V U::*pRelation, const QString &key, long version)
    {
        return relationHandle(self().dataMemberX()->relationManyToOne(pRelation, key, version));
    }

    template <typename V, typename U>
    JzSqlRelation *relationOneToOne(V U::*pRelation, const QString &key, long version)
    {
        return relationHandle(self().dataMemberX()->relationOneToOne(pRelation, key, version));
    }

    template <typename V, typename U>
    JzSqlRelation *relationOneToMany(V U::*pRelation, const QString &key, const QString &foreignKey,
                                               long version)
    {
        return relationHandle(self().dataMemberX()->relationOneToMany(pRelation, key, foreignKey, version));
    }

    template <typename V, typename U>
    JzSqlRelation *relationManyToMany(V U::*pRelation, const QString &key, const QString &extraTable,
                                                const QString &foreignKeyOwner,
                                                const QString &foreignKeyDataType, long version)
    {
        return relationHandle(self().dataMemberX()->relationManyToMany(pRelation, key, extraTable, foreignKeyOwner,
                                                                foreignKeyDataType, version));
    }

    // The private-implementation forms: the implementation struct's pointer
    // member first, then the struct's members, each reached through it.
    template <typename Impl>
    JzDataMember *pimpl(std::unique_ptr<Impl> T::*pImpl)
    {
        m_pImpl = pImpl;
        return memberHandle(nullptr);
    }

    template <typename V, typename U>
    JzDataMember *id(V U::*pId, const QString &key, long version, JzDataMember *)
    {
        JzDataMember *member = implMember(pId, key, version, true, true);
        return memberHandle(member ? self().dataMemberX()->initId(member, version) : nullptr);
    }

    template <typename V, typename U>
    JzDataMember *data(V U::*pData, const QString &key, long version, bool serialize, bool dao,
                                 JzDataMember *)
    {
        JzDataMember *member = implMember(pData, key, version, serialize, dao);
        if (member)
            member->setSqlType(sqlTypeOf<V>());
        return memberHandle(member ? self().dataMemberX()->initData(member, version) : nullptr);
    }

    template <typename V, typename U>
    JzSqlRelation *relationManyToOne(V U::*pRelation, const QString &key, long version,
                                               JzDataMember *)
    {
        return relationHandle(
            implRelation<KzSqlRelation_ManyToOne<V, T>>(pRelation, key, version, trait::get_sql_type<long>()));
    }

    template <typename V, typename U>
    JzSqlRelation *relationOneToOne(V U::*pRelation, const QString &key, long version, JzDataMember *)
    {
        return relationHandle(implRelation<KzSqlRelation_OneToOne<V, T>>(pRelation, key, version, QString()));
    }

    template <typename V, typename U>
    JzSqlRelation *relationOneToMany(V U::*pRelation, const QString &key, const QString &foreignKey,
                                               long version, JzDataMember *)
    {
        JzSqlRelation *relation = implRelation<KzSqlRelation_OneToMany<V, T>>(pRelation, key, version, QString());
        if (relation)
            relation->setForeignKey(foreignKey);
        return relationHandle(relation);
    }

    template <typename V, typename U>
    JzSqlRelation *relationManyToMany(V U::*pRelation, const QString &key, const QString &extraTable,
                                                const QString &foreignKeyOwner,
                                                const QString &foreignKeyDataType, long version,
                                                JzDataMember *)
    {
        JzSqlRelation *relation = implRelation<KzSqlRelation_ManyToMany<V, T>>(pRelation, key, version, QString());
        if (relation) {
            relation->setExtraTable(extraTable);
            relation->setForeignKeyOwner(foreignKeyOwner);
            relation->setForeignKeyDataType(foreignKeyDataType);
        }
        return relationHandle(relation);
    }

private:
    // The column type of a member: an optional one takes its value's.
    template <typename V>
    static QString sqlTypeOf()
    {
        if constexpr (trait::is_optional_member<V>::value)
            return trait::get_sql_type<typename V::value_type>();
        else
            return trait::get_sql_type<V>();
    }

    // The accessor of a member of the implementation struct U, unless T
    // already has the key, or the struct's pointer member was not declared
    // (which is reported).
    template <typename V, typename U>
    JzDataMember *implMember(V U::*pMember, const QString &key, long version, bool serialize, bool dao)
    {
        const auto *pImpl = std::any_cast<std::unique_ptr<U> T::*>(&m_pImpl);
        if (!pImpl) {
            qWarning("[Kzeron] '%s' : member '%s' of an undeclared private implementation",
                     trait::get_class_name<T>::get(), qPrintable(key));
            return nullptr;
        }
        if (self().dataMemberX()->exist_WithDaoStrategy(key))
            return nullptr;
        return new KzDataMember_PImpl<V, U, T>(key, version, serialize, dao, *pImpl, pMember);
    }

    // A relation member of the implementation struct: its accessor in T's
    // member list and the relation object it owns.
    template <class Relation, typename V, typename U>
    JzSqlRelation *implRelation(V U::*pRelation, const QString &key, long version, const QString &sqlType)
    {
        JzDataMember *member = implMember(pRelation, key, version, true, true);
        if (!member)
            return nullptr;
        member->setSqlType(sqlType);
        self().dataMemberX()->initData(member, version);
        auto relation = std::make_unique<Relation>(member);
        JzSqlRelation *result = relation.get();
        member->setSqlRelation(relation.release());
        return result;
    }

    JzDataMember *memberHandle(JzDataMember *member)
    {
        if (member)
            return member;
        m_refused.push_back(std::make_unique<KzDataMember<long, T>>(QString(), 0, false, false, nullptr,
                                                                    nullptr));
        return m_refused.back().get();
    }

    JzSqlRelation *relationHandle(JzSqlRelation *relation)
    {
        if (relation)
            return relation;
        JzDataMember *detached = memberHandle(nullptr);
        detached->setSqlRelation(new JzSqlRelation(detached));
        return detached->getSqlRelation();
    }

    Descriptor &self() { return static_cast<Descriptor &>(*this); }

    QString m_description;
    std::any m_pImpl;
    std::vector<std::unique_ptr<JzDataMember>> m_refused;
};

} // namespace kz
