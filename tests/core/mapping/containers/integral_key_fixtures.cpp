/*
 * Maps the two fixture classes to their tables for eight integral key types and lists the names of
 * those types. Two function templates hold the mapping for any K, and a macro wraps them in
 * explicit specializations of kz::register_class, which fill the descriptor they are handed. The
 * relations meet in shared column names, so the two mappings have to be changed together.
 */
#include "core/mapping/containers/integral_key_fixtures.h"

#include "core/mapping/relations/kz_sql_relations.h"

using namespace integral_key_test;

namespace {

template <class K>
void registerBottle(kz::KzClass<bottle<K>> &descriptor)
{
    descriptor.setName(QStringLiteral("t_bottle"));
    kz::KzDataMemberX<bottle<K>> *registry = descriptor.dataMemberX();
    registry->id(&bottle<K>::m_id, QStringLiteral("id"));
    registry->add(&bottle<K>::m_label, QStringLiteral("label"));
    // This column has to stay the one that the crate's one-to-many relation names: both sides
    // describe the same link.
    registry->relationManyToOne(&bottle<K>::m_crate, QStringLiteral("crate_id"));
}

template <class K>
void registerCrate(kz::KzClass<crate<K>> &descriptor)
{
    descriptor.setName(QStringLiteral("t_crate"));
    kz::KzDataMemberX<crate<K>> *registry = descriptor.dataMemberX();
    registry->id(&crate<K>::m_id, QStringLiteral("id"));
    registry->add(&crate<K>::m_name, QStringLiteral("name"));
    registry->relationOneToMany(&crate<K>::m_bottles, QStringLiteral("bottles"), QStringLiteral("crate_id"));
    // The last two arguments are columns of the link table, first the one for the crate that holds
    // the collection, then the one for the tasted bottle.
    registry->relationManyToMany(&crate<K>::m_tasted, QStringLiteral("tasted"), QStringLiteral("t_crate_tasted"),
                                 QStringLiteral("crate_id"), QStringLiteral("bottle_id"));
}

} // namespace

// A member template of kz can be specialized only from a namespace that encloses it, so the macro
// has to be expanded at global scope, outside the unnamed namespace above.
#define INTEGRAL_KEY_TEST_REGISTER(K)                                                         \
    template <>                                                                               \
    void kz::register_class(kz::KzClass<bottle<K>> &descriptor)                              \
    {                                                                                         \
        registerBottle(descriptor);                                                           \
    }                                                                                         \
    template <>                                                                               \
    void kz::register_class(kz::KzClass<crate<K>> &descriptor)                               \
    {                                                                                         \
        registerCrate(descriptor);                                                            \
    }

INTEGRAL_KEY_TEST_REGISTER(short)
INTEGRAL_KEY_TEST_REGISTER(unsigned short)
INTEGRAL_KEY_TEST_REGISTER(int)
INTEGRAL_KEY_TEST_REGISTER(unsigned int)
INTEGRAL_KEY_TEST_REGISTER(long)
INTEGRAL_KEY_TEST_REGISTER(unsigned long)
INTEGRAL_KEY_TEST_REGISTER(long long)
INTEGRAL_KEY_TEST_REGISTER(unsigned long long)

namespace integral_key_test {

// The strings have to match those that withKeyType compares with; for a name it does not know it
// returns false without calling visit.
QStringList keyTypeNames()
{
    return {QStringLiteral("short"),     QStringLiteral("unsigned short"), QStringLiteral("int"),
            QStringLiteral("unsigned int"), QStringLiteral("long"),       QStringLiteral("unsigned long"),
            QStringLiteral("long long"), QStringLiteral("unsigned long long")};
}

} // namespace integral_key_test
