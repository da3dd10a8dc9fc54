#pragma once

#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_property_bag.h"
#include "kzeron/registry/kz_dao_strategy.h"
#include "kzeron/registry/kz_soft_delete.h"
#include "kzeron/support/kzeron_export.h"

#include <QString>

#include <memory>
#include <typeinfo>

namespace kz {

class JzDataMember;
class JzDataMemberX;
class JzFunction;
class JzValidatorX;

// The core's entry for one mapped class: key (class name), name (table name
// once registered), version, inheritance strategy, registered flag, member
// registry, function tables, validator set and class properties.
class KZERON_EXPORT JzClass : public KzPropertyBag
{
public:
    using type_fct_table = KzCollection<QString, std::shared_ptr<JzFunction>>;

    JzClass();
    ~JzClass() override;

    JzClass(const JzClass &) = delete;
    JzClass &operator=(const JzClass &) = delete;

    virtual bool isAbstract() const = 0;
    virtual bool implementJzPersistable() const = 0;
    virtual JzClass *getBaseClass() const = 0;
    // The validator set in the shared slot; links the set to this class so that
    // it also runs the validators of the base classes.
    virtual JzValidatorX *getAllValidator();
    virtual const std::type_info &typeInfo() const = 0;
    // Whether the class is the named class (by key) or derives from it.
    bool isKindOf(const QString &className) const;

    QString getKey() const { return m_key; }
    void setKey(const QString &key) { m_key = key; }
    QString getName() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    long getVersion() const { return m_version; }
    void setVersion(long version) { m_version = version; }
    dao::strategy::inheritance getDaoStrategy() const { return m_daoStrategy; }
    void setDaoStrategy(dao::strategy::inheritance strategy);
    // A read-only class (a view, say) is read and never written: every
    // write of data access refuses it.
    bool isDaoReadOnly() const { return m_daoReadOnly; }
    void setDaoReadOnly(bool readOnly) { m_daoReadOnly = readOnly; }
    bool isRegistered() const { return m_registered; }
    void setRegistered(bool registered) { m_registered = registered; }

    JzDataMemberX *getDataMemberX() const { return m_pDataMemberX; }
    // The identifier member of this class; with `withBaseClasses`, the first
    // one found walking up the base classes (model classes inherit theirs).
    JzDataMember *getId(bool withBaseClasses = false) const;
    void setDataMemberX(JzDataMemberX *registry);

    // The tables are owned from then on.
    type_fct_table *getFctMemberX() const { return m_fctMember.get(); }
    void setFctMemberX(type_fct_table *table) { m_fctMember.reset(table); }
    type_fct_table *getFctStaticX() const { return m_fctStatic.get(); }
    void setFctStaticX(type_fct_table *table) { m_fctStatic.reset(table); }

    std::shared_ptr<JzValidatorX> &getAllValidatorRef() { return m_allValidator; }

    // A copy of the class's soft-delete description (empty unless set).
    KzSoftDelete getSoftDelete() const { return m_softDelete; }
    void setSoftDelete(const KzSoftDelete &softDelete) { m_softDelete = softDelete; }

    // Publishes the descriptor in the class registry under its key.
    void updateClassX();

private:
    QString m_key;
    QString m_name;
    long m_version = 0;
    dao::strategy::inheritance m_daoStrategy = dao::strategy::concrete_table_inheritance;
    bool m_registered = false;
    bool m_daoReadOnly = false;
    JzDataMemberX *m_pDataMemberX = nullptr;
    std::unique_ptr<type_fct_table> m_fctMember;
    std::unique_ptr<type_fct_table> m_fctStatic;
    std::shared_ptr<JzValidatorX> m_allValidator;
    KzSoftDelete m_softDelete;
};

} // namespace kz
