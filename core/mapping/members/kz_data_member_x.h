#pragma once

#include "core/mapping/support/kz_class_name.h"
#include "core/mapping/members/kz_data_member.h"
#include "core/mapping/members/kz_member_sql_type.h"
#include "core/mapping/support/kz_primary_key.h"
#include "core/mapping/support/kz_singleton.h"
#include "core/mapping/relations/kz_sql_relation_fwd.h"
#include "kzeron/registry/jz_sql_relation.h"
#include "kzeron/registry/jz_data_member.h"
#include "kzeron/registry/jz_data_member_x.h"
#include "kzeron/archives/kz_data_member_qobject.h"
#include "kzeron/registry/kz_root_classes.h"

#include <QObject>
#include <QtDebug>

#include <memory>
#include <type_traits>

namespace kz {

template <class D, class O>
class KzDataMember;

namespace trait {
// Defined with the class descriptor: the mapped base class a class declares.
template <class T>
struct get_base_class;
} // namespace trait

// The member registry of mapped class T: the one object in the process that
// lists T's members. Created empty on first request; the class descriptor
// binds it and T's registration fills it through the declarations below.
//
// The lookups "with dao strategy" answer for T as a whole, by the inheritance
// strategy of T's descriptor:
//   0: when the base registry carries 0 too, the base answers alone;
//      otherwise T's own members alone;
//   1: T's own members, then the identifier the base supplies when T has none;
//   2: T's own members, then everything the base registry lists;
//   any other value: nothing.
// The base registry is always asked through its virtual lookups, so that each
// level answers by its own strategy, up to a root registry of the core.
template <class T>
class KzDataMemberX : public JzDataMemberX, public KzSingleton<KzDataMemberX<T>>
{
    friend class KzSingleton<KzDataMemberX<T>>;

public:
    using type_base_class = typename trait::get_base_class<T>::type;

protected:
    KzDataMemberX()
        : KzSingleton<KzDataMemberX<T>>(
            QStringLiteral("kz::KzDataMemberX_")
            + QString::fromUtf8(trait::get_class_name<T>::get_xml_tag()))
    {
    }

public:
    ~KzDataMemberX() override = default;

    long count_WithDaoStrategy() const override { return count_WithDaoStrategy_Helper(); }
    bool exist_WithDaoStrategy(const QString &key) const override
    {
        return exist_WithDaoStrategy_Helper(key);
    }
    JzDataMember *get_WithDaoStrategy(long position) const override
    {
        return get_WithDaoStrategy_Helper(position);
    }
    JzDataMember *get_WithDaoStrategy(const QString &key) const override
    {
        return get_WithDaoStrategy_Helper(key);
    }
    JzDataMember *getId_WithDaoStrategy() const override { return getId_WithDaoStrategy_Helper(); }

    long count_WithDaoStrategy_Helper() const
    {
        switch (getDaoStrategy()) {
        case dao::strategy::no_inheritance:
            if (const JzDataMemberX *base = baseSharingNoInheritance())
                return base->count_WithDaoStrategy();
            return count();
        case dao::strategy::single_table_inheritance:
            return count() + ((!getId() && getId_WithDaoStrategy()) ? 1 : 0);
        case dao::strategy::concrete_table_inheritance:
            return count() + baseRegistry()->count_WithDaoStrategy();
        }
        return 0;
    }

    bool exist_WithDaoStrategy_Helper(const QString &key) const
    {
        switch (getDaoStrategy()) {
        case dao::strategy::no_inheritance:
            if (const JzDataMemberX *base = baseSharingNoInheritance())
                return base->exist_WithDaoStrategy(key);
            return exist(key);
        case dao::strategy::single_table_inheritance:
            return exist(key) || isIdentifierKey(key);
        case dao::strategy::concrete_table_inheritance:
            return exist(key) || baseRegistry()->exist_WithDaoStrategy(key);
        }
        return false;
    }

    JzDataMember *get_WithDaoStrategy_Helper(long position) const
    {
        switch (getDaoStrategy()) {
        case dao::strategy::no_inheritance:
            if (const JzDataMemberX *base = baseSharingNoInheritance())
                return base->get_WithDaoStrategy(position);
            return get(position);
        case dao::strategy::single_table_inheritance:
            if (!getId() && position == count())
                return getId_WithDaoStrategy();
            return get(position);
        case dao::strategy::concrete_table_inheritance: {
            const long ownCount = count();
            if (position >= 0 && position < ownCount)
                return get(position);
            return baseRegistry()->get_WithDaoStrategy(position - ownCount);
        }
        }
        return nullptr;
    }

    JzDataMember *get_WithDaoStrategy_Helper(const QString &key) const
    {
        switch (getDaoStrategy()) {
        case dao::strategy::no_inheritance:
            if (const JzDataMemberX *base = baseSharingNoInheritance())
                return base->get_WithDaoStrategy(key);
            return get(key);
        case dao::strategy::single_table_inheritance:
            // The identifier wins over an own member under the same key.
            if (isIdentifierKey(key))
                return getId_WithDaoStrategy();
            return get(key);
        case dao::strategy::concrete_table_inheritance:
            if (exist(key))
                return get(key);
            return baseRegistry()->get_WithDaoStrategy(key);
        }
        return nullptr;
    }

    JzDataMember *getId_WithDaoStrategy_Helper() const
    {
        switch (getDaoStrategy()) {
        case dao::strategy::no_inheritance:
            if (const JzDataMemberX *base = baseSharingNoInheritance())
                return base->getId_WithDaoStrategy();
            return getId();
        case dao::strategy::single_table_inheritance:
        case dao::strategy::concrete_table_inheritance:
            if (JzDataMember *own = getId())
                return own;
            return baseRegistry()->getId_WithDaoStrategy();
        }
        return nullptr;
    }

    // The registry of T's mapped base class (a root registry of the core for
    // QObject and for classes that declare no mapped base).
    static KzDataMemberX<type_base_class> *getBaseClass_Helper()
    {
        return KzSingleton<KzDataMemberX<type_base_class>>::getSingleton();
    }

    // Declares data member `pData` of type V (a member of T or of one of its
    // bases) under `key`, unless T already has that key under its strategy.
    template <typename V, typename U>
    JzDataMember *add(V U::*pData, const QString &key, long version = 0, bool serialize = true,
                      bool dao = true)
    {
        if (exist_WithDaoStrategy(key))
            return nullptr;
        JzDataMember *member = newAccessor(pData, key, version, serialize, dao);
        member->setSqlType(trait::get_sql_type<V>());
        return initData(member, version);
    }

    // Declares the Qt property `key` of T as a member.
    JzDataMember *add(const QString &key, long version = 0)
    {
        if constexpr (std::is_base_of_v<QObject, T>) {
            if (exist_WithDaoStrategy(key))
                return nullptr;
            return initData(new KzDataMember_QObject(T::staticMetaObject, key), version);
        } else {
            qDebug("[Kzeron] kz::KzDataMemberX<T>::add() : '%s'", qObjectRequired());
            return nullptr;
        }
    }

    // Declares the identifier `pId` (the primary key) under `key`. When T has
    // an identifier under its strategy already, that one is returned and
    // nothing is declared.
    template <typename V, typename U>
    JzDataMember *id(V U::*pId, const QString &key, long version = 0)
    {
        if (!mayDeclareId(key))
            return getId_WithDaoStrategy();
        return initId<V>(newAccessor(pId, key, version, true, true), version);
    }

    // Declares the Qt property `key` of T as its identifier, of T's
    // identifier type (long unless registered otherwise).
    JzDataMember *id(const QString &key, long version = 0)
    {
        if constexpr (std::is_base_of_v<QObject, T>) {
            if (!mayDeclareId(key))
                return getId_WithDaoStrategy();
            return initId(new KzDataMember_QObject(T::staticMetaObject, key), version);
        } else {
            qDebug("[Kzeron] kz::KzDataMemberX<T>::id() : '%s'", qObjectRequired());
            return nullptr;
        }
    }

    // Makes a finished member T's identifier of type K: column type, flags,
    // and an entry of the member list.
    template <typename K = typename trait::get_primary_key<T>::type>
    JzDataMember *initId(JzDataMember *member, long version)
    {
        if (!member)
            return nullptr;
        const QString key = member->getKey();
        member->setSqlType(trait::get_sql_type<K>());
        member->setAutoIncrement(std::is_integral_v<K> && !std::is_same_v<K, bool>);
        member->setNameParent(getName());
        member->setIsPrimaryKey(true);
        member->setNotNull(true, QString());
        member->setVersion(version);
        member->setParent(this);
        setId(member);
        getListDataMemberRef().insert(key, member);
        return member;
    }

    // Adopts a finished member into the member list with the given version.
    JzDataMember *initData(JzDataMember *member, long version)
    {
        if (!member)
            return nullptr;
        const QString key = member->getKey();
        member->setVersion(version);
        member->setNameParent(getName());
        member->setParent(this);
        getListDataMemberRef().insert(key, member);
        return member;
    }

    // Adopts a member into the list of private-implementation members, unless
    // that list already holds its key (the member then stays with the caller).
    JzDataMember *initPImpl(JzDataMember *member)
    {
        if (!member)
            return nullptr;
        const QString key = member->getKey();
        if (getListPImplRef().contains(key))
            return nullptr;
        member->setNameParent(getName());
        member->setParent(this);
        getListPImplRef().insert(key, member);
        return member;
    }

    // Declares `pRelation`, a shared pointer to one related object, as a
    // many-to-one relation; its column holds the related identifier.
    template <typename V, typename U>
    JzSqlRelation *relationManyToOne(V U::*pRelation, const QString &key, long version = 0)
    {
        return declareRelation<KzSqlRelation_ManyToOne<V, T>>(pRelation, key, version,
                                                              trait::get_sql_type<long>());
    }

    // Declares `pRelation`, a shared pointer to one related object that
    // shares T's key, as a one-to-one relation; T's table holds no column for it.
    template <typename V, typename U>
    JzSqlRelation *relationOneToOne(V U::*pRelation, const QString &key, long version = 0)
    {
        return declareRelation<KzSqlRelation_OneToOne<V, T>>(pRelation, key, version, QString());
    }

    // Declares `pRelation`, a collection of related objects whose column
    // `foreignKey` refers to T, as a one-to-many relation.
    template <typename V, typename U>
    JzSqlRelation *relationOneToMany(V U::*pRelation, const QString &key, const QString &foreignKey,
                                     long version = 0)
    {
        JzSqlRelation *relation =
            declareRelation<KzSqlRelation_OneToMany<V, T>>(pRelation, key, version, QString());
        if (relation)
            relation->setForeignKey(foreignKey);
        return relation;
    }

    // Declares `pRelation`, a collection of related objects linked to T through
    // `extraTable`, as a many-to-many relation: `foreignKeyOwner` refers to T,
    // `foreignKeyDataType` to the related class.
    template <typename V, typename U>
    JzSqlRelation *relationManyToMany(V U::*pRelation, const QString &key,
                                      const QString &extraTable, const QString &foreignKeyOwner,
                                      const QString &foreignKeyDataType, long version = 0)
    {
        JzSqlRelation *relation =
            declareRelation<KzSqlRelation_ManyToMany<V, T>>(pRelation, key, version, QString());
        if (relation) {
            relation->setExtraTable(extraTable);
            relation->setForeignKeyOwner(foreignKeyOwner);
            relation->setForeignKeyDataType(foreignKeyDataType);
        }
        return relation;
    }

private:
    static const JzDataMemberX *baseRegistry() { return getBaseClass_Helper(); }

    // Under strategy 0: the base registry when it carries 0 as well, and so
    // answers for T; null when T's own part answers.
    static const JzDataMemberX *baseSharingNoInheritance()
    {
        const JzDataMemberX *base = baseRegistry();
        return base->getDaoStrategy() == dao::strategy::no_inheritance ? base : nullptr;
    }

    bool isIdentifierKey(const QString &key) const
    {
        const JzDataMember *identifier = getId_WithDaoStrategy();
        return identifier && identifier->getKey() == key;
    }

    static const char *qObjectRequired()
    {
        return "Qt introspection engine works only with QObject class";
    }

    // Whether an identifier under `key` may be declared: not when T has an
    // identifier under its strategy already (which is reported) nor when the
    // key is taken.
    bool mayDeclareId(const QString &key) const
    {
        if (const JzDataMember *existing = getId_WithDaoStrategy()) {
            qDebug("[Kzeron] kz::KzDataMemberX<T> id (primary key) already defined '%s'",
                   existing->getName().toLocal8Bit().constData());
            return false;
        }
        return !exist_WithDaoStrategy(key);
    }

    // The typed accessor of `pData`, reached through its pointer to member.
    template <typename V, typename U>
    static JzDataMember *newAccessor(V U::*pData, const QString &key, long version, bool serialize,
                                     bool dao)
    {
        static_assert(std::is_base_of_v<U, T>, "the member must belong to the class or to a base");
        JzDataMember *member = new KzDataMember<V, T>(key, version, serialize, dao, nullptr,
                                                      static_cast<V T::*>(pData));
        member->setAccessDataPointer(true);
        return member;
    }

    // Declares a relation member: the accessor, its column type, its entry in
    // the member list and the relation object it owns.
    template <class Relation, typename V, typename U>
    JzSqlRelation *declareRelation(V U::*pRelation, const QString &key, long version,
                                   const QString &sqlType)
    {
        if (exist_WithDaoStrategy(key))
            return nullptr;
        JzDataMember *member = newAccessor(pRelation, key, version, true, true);
        member->setSqlType(sqlType);
        initData(member, version);
        auto relation = std::make_unique<Relation>(member);
        JzSqlRelation *result = relation.get();
        member->setSqlRelation(relation.release());
        return result;
    }
};

} // namespace kz
