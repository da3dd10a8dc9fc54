/*
 * Fills the registries of the fixture classes and provides the helpers with which tests switch
 * strategies and trace registration. Each register_class specialisation that declares members
 * reaches its registry through the descriptor it is given. The order of its declarations becomes
 * the order of positions the tests expect.
 */
#include "core/mapping/registry/registry_fixtures.h"
#include "core/mapping/relations/kz_sql_relations.h"

namespace registry_test {

// Both old values are read before either is changed, so passing one descriptor twice still saves
// its original value.
StrategyScope::StrategyScope(kz::JzClass *descriptor, int strategy, kz::JzClass *baseDescriptor,
                             int baseStrategy)
    : m_descriptor(descriptor)
    , m_baseDescriptor(baseDescriptor)
    , m_saved(descriptor->getDaoStrategy())
    , m_baseSaved(baseDescriptor->getDaoStrategy())
{
    // The base goes first, so strategy wins when both pointers are the same object. The cast does
    // no range check, which lets tests set 3 or -1.
    m_baseDescriptor->setDaoStrategy(static_cast<kz::dao::strategy::inheritance>(baseStrategy));
    m_descriptor->setDaoStrategy(static_cast<kz::dao::strategy::inheritance>(strategy));
}

StrategyScope::~StrategyScope()
{
    m_descriptor->setDaoStrategy(m_saved);
    m_baseDescriptor->setDaoStrategy(m_baseSaved);
}

QStringList &chainLog()
{
    // Built on first use, so a registration can append to it however early it runs.
    static QStringList log;
    return log;
}

} // namespace registry_test

using namespace registry_test;

template <>
void kz::register_class(kz::KzClass<person> &descriptor)
{
    descriptor.setName(QStringLiteral("t_person"));
    kz::KzDataMemberX<person> *registry = descriptor.dataMemberX();
    registry->id(&person::m_id, QStringLiteral("id"));
    registry->add(&person::m_name, QStringLiteral("name"));
}

template <>
void kz::register_class(kz::KzClass<employee> &descriptor)
{
    descriptor.setName(QStringLiteral("t_employee"));
    kz::KzDataMemberX<employee> *registry = descriptor.dataMemberX();
    registry->add(&employee::m_salary, QStringLiteral("salary"));
    registry->add(&employee::m_hired, QStringLiteral("hired"), 1);
    // The two flags leave title serialised but turn its dao flag off; the strategy lookups still
    // list it, at position 2.
    registry->add(&employee::m_title, QStringLiteral("title"), 2, true, false);
}

template <>
void kz::register_class(kz::KzClass<tag> &descriptor)
{
    kz::KzDataMemberX<tag> *registry = descriptor.dataMemberX();
    registry->id(&tag::m_code, QStringLiteral("code"));
    registry->add(&tag::m_label, QStringLiteral("label"));
}

template <>
void kz::register_class(kz::KzClass<note> &descriptor)
{
    descriptor.dataMemberX()->add(&note::m_text, QStringLiteral("text"));
}

template <>
void kz::register_class(kz::KzClass<folder> &descriptor)
{
    kz::KzDataMemberX<folder> *registry = descriptor.dataMemberX();
    registry->id(&folder::m_id, QStringLiteral("id"));
    registry->relationManyToOne(&folder::m_parent, QStringLiteral("parent_id"));
    registry->relationManyToOne(&folder::m_owner, QStringLiteral("owner_id"), 3);
    // The foreign key given here is the key of the first many-to-one above; both one-to-many lists
    // share it.
    registry->relationOneToMany(&folder::m_children, QStringLiteral("list_children"),
                                QStringLiteral("parent_id"));
    registry->relationOneToMany(&folder::m_shortcuts, QStringLiteral("list_shortcuts"),
                                QStringLiteral("parent_id"));
    registry->relationManyToMany(&folder::m_tags, QStringLiteral("list_tags"),
                                 QStringLiteral("t_folder_tag"), QStringLiteral("folder_id"),
                                 QStringLiteral("tag_code"));
}

template <>
void kz::register_class(kz::KzClass<gadget> &descriptor)
{
    kz::KzDataMemberX<gadget> *registry = descriptor.dataMemberX();
    registry->id(QStringLiteral("uid"), 1);
    registry->add(QStringLiteral("caption"));
    registry->add(QStringLiteral("width"), 2);
}

// Starts without members, so that addByPointer can add each one itself and check it.
template <>
void kz::register_class(kz::KzClass<workbench> &)
{
}

template <>
void kz::register_class(kz::KzClass<blank_a> &)
{
}

template <>
void kz::register_class(kz::KzClass<blank_b> &)
{
}

template <>
void kz::register_class(kz::KzClass<chain_root> &descriptor)
{
    chainLog().append(QStringLiteral("chain_root"));
    kz::KzDataMemberX<chain_root> *registry = descriptor.dataMemberX();
    registry->id(&chain_root::m_id, QStringLiteral("id"));
    registry->add(&chain_root::m_code, QStringLiteral("code"));
}

template <>
void kz::register_class(kz::KzClass<chain_leaf> &descriptor)
{
    kz::KzDataMemberX<chain_leaf> *registry = descriptor.dataMemberX();
    // Counted before the leaf adds anything, so the 2 members are id and code of chain_root, whose
    // registration has to be complete by then.
    chainLog().append(
        QStringLiteral("chain_leaf sees %1 members").arg(registry->count_WithDaoStrategy()));
    // code is refused because chain_root already has it; the same pointer is then added under
    // extra.
    if (!registry->add(&chain_leaf::m_extra, QStringLiteral("code")))
        chainLog().append(QStringLiteral("code refused"));
    registry->add(&chain_leaf::m_extra, QStringLiteral("extra"));
}
