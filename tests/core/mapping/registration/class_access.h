/*
 * Hands tests the descriptor of T that KzSingleton holds, without copying it.
 */
#pragma once

#include "core/mapping/registration/kz_class.h"

namespace registration_test {

template <class T>
kz::KzClass<T> *descriptorOf()
{
    return kz::KzSingleton<kz::KzClass<T>>::getSingleton();
}

} // namespace registration_test
