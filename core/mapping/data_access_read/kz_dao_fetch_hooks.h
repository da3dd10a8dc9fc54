#pragma once

#include "kzeron/dao/jz_dao_helper.h"

#include <type_traits>
#include <utility>

namespace kz::dao::detail {

// A mapped class takes part in the fetch hooks when it has the member
// functions kzOnBeforeFetch(JzDao_Helper*) and kzOnAfterFetch(JzDao_Helper*)
// (the model classes, virtually); classes without them (the view records)
// are read without hooks.
template <class T, class = void>
struct has_fetch_hooks : std::false_type
{
};

template <class T>
struct has_fetch_hooks<
    T, std::void_t<decltype(std::declval<T &>().kzOnBeforeFetch(std::declval<JzDao_Helper *>())),
                   decltype(std::declval<T &>().kzOnAfterFetch(std::declval<JzDao_Helper *>()))>>
    : std::true_type
{
};

// Before the row is read into the object; the hook stops the fetch only by
// recording an error in the helper.
template <class T>
void callOnBeforeFetch(T &object, JzDao_Helper &helper)
{
    if constexpr (has_fetch_hooks<T>::value)
        object.kzOnBeforeFetch(&helper);
}

// After the row was read into the object.
template <class T>
void callOnAfterFetch(T &object, JzDao_Helper &helper)
{
    if constexpr (has_fetch_hooks<T>::value)
        object.kzOnAfterFetch(&helper);
}

} // namespace kz::dao::detail
