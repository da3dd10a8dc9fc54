#pragma once

#include "core/mapping/support/kz_collection.h"
#include "kzeron/registry/kz_dao_strategy.h"
#include "kzeron/support/kzeron_export.h"

#include <QString>

namespace kz {

class JzClass;
class JzDataMember;

// The member registry of one mapped class: the members the class itself
// declares, in declaration order, and its identifier. The registry owns its
// members. The lookups "with dao strategy" answer for the class as a whole
// (its mapped base classes included); here they see the class's own members,
// and the registry of each class refines them.
class KZERON_EXPORT JzDataMemberX
{
public:
    using type_list_data_member = KzCollection<QString, JzDataMember *>;

    JzDataMemberX();
    virtual ~JzDataMemberX();

    JzDataMemberX(const JzDataMemberX &) = delete;
    JzDataMemberX &operator=(const JzDataMemberX &) = delete;

    virtual long count_WithDaoStrategy() const;
    virtual bool exist_WithDaoStrategy(const QString &key) const;
    virtual JzDataMember *get_WithDaoStrategy(long position) const;
    virtual JzDataMember *get_WithDaoStrategy(const QString &key) const;
    virtual JzDataMember *getId_WithDaoStrategy() const;

    JzClass *getClass() const { return m_pClass; }
    void setClass(JzClass *descriptor);
    // The descriptor's name and strategy; empty and concrete-table before one is attached.
    QString getName() const;
    dao::strategy::inheritance getDaoStrategy() const;

    // The lists as they can be changed: taking one counts as a change.
    type_list_data_member &getListDataMemberRef();
    const type_list_data_member &getListDataMemberRef() const { return m_members; }
    type_list_data_member &getListPImplRef();
    const type_list_data_member &getListPImplRef() const { return m_pimplMembers; }

    // The class's own members only.
    long count() const;
    bool exist(const QString &key) const;
    JzDataMember *get(long position) const;
    JzDataMember *get(const QString &key) const;

    JzDataMember *getId() const { return m_pId; }
    void setId(JzDataMember *id);

    // Grows with every change that can alter which members a registry lists
    // with its dao strategy, or how a member's columns are named, formatted
    // or related: what was worked out from the registries while it stays the
    // same still holds.
    static quint64 layoutChanges();
    static void noteLayoutChange();

private:
    type_list_data_member m_members;
    type_list_data_member m_pimplMembers;
    JzDataMember *m_pId = nullptr;
    JzClass *m_pClass = nullptr;
};

} // namespace kz
