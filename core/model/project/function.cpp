/*
 * Maps function to its table through two text columns, key and name, and adds construction,
 * clearing and comparison on top of the persistable base class.
 */
#include "core/model/project/function.h"

#include "core/mapping/persistable/kz_persistable_impl.h"
#include "core/mapping/registration/kz_register.h"

template <>
void kz::register_class(kz::KzClass<model::function> &descriptor)
{
    using model::function;
    descriptor.setName(QStringLiteral("t_function"));
    kz::KzDataMemberX<function> *members = descriptor.dataMemberX();
    members->add(&function::m_key, QStringLiteral("key"));
    members->add(&function::m_name, QStringLiteral("name"));
}

KZ_REGISTER_MAPPED_CLASS_WITH_ARCHIVE(model, function)

namespace model {

KZ_PERSISTABLE_CPP(function)

function::function() = default;

function::function(long id) : persistable(id) {}

void function::terminate()
{
    // Key and name are left as they are by this override.
    persistable::terminate();
}

bool function::operator==(const function &other) const
{
    if (this == &other)
        return true;
    // A difference in the base class's part ends the comparison before the two texts are looked
    // at.
    return persistable::operator==(other) && m_key == other.m_key && m_name == other.m_name;
}

} // namespace model
