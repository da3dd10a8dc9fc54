/*
 * Registers two mapped classes, each with one id given by member pointer. The account registration
 * also declares owner by key and leaves bank undeclared.
 */
#include "core/mapping/registration/declaration_fixtures.h"

using namespace declaration_test;

template <>
void kz::register_class(kz::KzClass<account> &descriptor)
{
    descriptor.setName(QStringLiteral("t_account"));
    descriptor.id(&account::m_id, QStringLiteral("id"));
    descriptor.data(QStringLiteral("owner"));
}

template <>
void kz::register_class(kz::KzClass<plain_setting> &descriptor)
{
    descriptor.setName(QStringLiteral("t_plain_setting"));
    descriptor.id(&plain_setting::m_key, QStringLiteral("key"));
}
