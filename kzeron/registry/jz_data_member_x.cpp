#include "kzeron/registry/jz_data_member_x.h"

#include "kzeron/registry/jz_class.h"
#include "kzeron/registry/jz_data_member.h"

#include <QSet>

#include <atomic>

namespace kz {
namespace {

std::atomic<quint64> registryLayoutChanges{0};

} // namespace

quint64 JzDataMemberX::layoutChanges()
{
    return registryLayoutChanges.load(std::memory_order_acquire);
}

void JzDataMemberX::noteLayoutChange()
{
    registryLayoutChanges.fetch_add(1, std::memory_order_acq_rel);
}

JzDataMemberX::type_list_data_member &JzDataMemberX::getListDataMemberRef()
{
    noteLayoutChange();
    return m_members;
}

JzDataMemberX::type_list_data_member &JzDataMemberX::getListPImplRef()
{
    noteLayoutChange();
    return m_pimplMembers;
}

void JzDataMemberX::setClass(JzClass *descriptor)
{
    m_pClass = descriptor;
    noteLayoutChange();
}

void JzDataMemberX::setId(JzDataMember *id)
{
    m_pId = id;
    noteLayoutChange();
}

// A registry made or freed may take or leave the address of another.
JzDataMemberX::JzDataMemberX()
{
    noteLayoutChange();
}

JzDataMemberX::~JzDataMemberX()
{
    noteLayoutChange();
    // A member may be listed twice (a repeated key); free each one once.
    QSet<JzDataMember *> owned;
    for (const type_list_data_member *list : {&m_members, &m_pimplMembers})
        for (long i = 0; i < list->count(); ++i)
            owned.insert(list->getByPosition(i));
    if (m_pId)
        owned.insert(m_pId);
    qDeleteAll(owned);
}

long JzDataMemberX::count_WithDaoStrategy() const
{
    return count();
}

bool JzDataMemberX::exist_WithDaoStrategy(const QString &key) const
{
    return exist(key);
}

JzDataMember *JzDataMemberX::get_WithDaoStrategy(long position) const
{
    return get(position);
}

JzDataMember *JzDataMemberX::get_WithDaoStrategy(const QString &key) const
{
    return get(key);
}

JzDataMember *JzDataMemberX::getId_WithDaoStrategy() const
{
    return m_pId;
}

QString JzDataMemberX::getName() const
{
    return m_pClass ? m_pClass->getName() : QString();
}

dao::strategy::inheritance JzDataMemberX::getDaoStrategy() const
{
    return m_pClass ? m_pClass->getDaoStrategy() : dao::strategy::concrete_table_inheritance;
}

long JzDataMemberX::count() const
{
    return m_members.count();
}

bool JzDataMemberX::exist(const QString &key) const
{
    return m_members.contains(key);
}

JzDataMember *JzDataMemberX::get(long position) const
{
    if (position < 0 || position >= m_members.count())
        return nullptr;
    return m_members.getByPosition(position);
}

JzDataMember *JzDataMemberX::get(const QString &key) const
{
    // An absent key gives the collection's default value, a null member.
    return m_members.getByKey(key);
}

} // namespace kz
