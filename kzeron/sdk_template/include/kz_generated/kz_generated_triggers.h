#pragma once

// The trigger methods of generated classes. A generated class with triggers
// specialises kz::dao::detail::KzDao_Trigger (its on... functions call the
// class's methods, or the base class's trigger for the events it leaves
// out); any other class gets this template, which hands every event to the
// trigger of its mapped base class, or does nothing without one. The class
// body (KZ_REGISTER_FRIEND_CLASS) gives the class the kzOn... hooks through
// which the mapping layer's operations reach its trigger.

#include "core/mapping/registration/kz_class.h"
#include "kzeron/dao/jz_dao_helper.h"

#include <QObject>

#include <type_traits>

namespace kz::dao::detail {

template <class T>
struct KzDao_Trigger
{
    using type_base = typename trait::get_base_class<T>::type;
    static constexpr bool has_base =
        !std::is_same_v<type_base, trait::no_base_class_defined> && !std::is_same_v<type_base, QObject>;

#define KZ_GENERATED_TRIGGER_EVENT(Event)                                                      \
    static void on##Event(T *t, JzDao_Helper *dao)                                             \
    {                                                                                          \
        if constexpr (has_base)                                                                \
            KzDao_Trigger<type_base>::on##Event(static_cast<type_base *>(t), dao);             \
    }

    KZ_GENERATED_TRIGGER_EVENT(BeforeFetch)
    KZ_GENERATED_TRIGGER_EVENT(AfterFetch)
    KZ_GENERATED_TRIGGER_EVENT(BeforeInsert)
    KZ_GENERATED_TRIGGER_EVENT(AfterInsert)
    KZ_GENERATED_TRIGGER_EVENT(BeforeUpdate)
    KZ_GENERATED_TRIGGER_EVENT(AfterUpdate)
    KZ_GENERATED_TRIGGER_EVENT(BeforeDelete)
    KZ_GENERATED_TRIGGER_EVENT(AfterDelete)
#undef KZ_GENERATED_TRIGGER_EVENT
};

// T, named through a type that the hooks' own parameter decides, so that T
// is looked into when a hook is used rather than where the class defines it.
template <class T, class Dependent>
struct KzDao_TriggerWhenUsed
{
    using type = T;
};

} // namespace kz::dao::detail

// In the class body: the mapping layer's hooks, each handing its event to
// the class's trigger (templates, so that the trigger specialisation that
// follows the class is complete when they are used). Access stays private.
#define KZ_GENERATED_TRIGGER_HOOK(Class, Event)                                                \
    template <class Helper>                                                                    \
    void kzOn##Event(Helper *dao)                                                              \
    {                                                                                          \
        using trigger = typename kz::dao::detail::KzDao_TriggerWhenUsed<                       \
            kz::dao::detail::KzDao_Trigger<Class>, Helper>::type;                              \
        trigger::on##Event(this, dao);                                                         \
    }

#define KZ_GENERATED_TRIGGER_HOOKS(Class)                                                      \
public:                                                                                        \
    KZ_GENERATED_TRIGGER_HOOK(Class, BeforeFetch)                                              \
    KZ_GENERATED_TRIGGER_HOOK(Class, AfterFetch)                                               \
    KZ_GENERATED_TRIGGER_HOOK(Class, BeforeInsert)                                             \
    KZ_GENERATED_TRIGGER_HOOK(Class, AfterInsert)                                              \
    KZ_GENERATED_TRIGGER_HOOK(Class, BeforeUpdate)                                             \
    KZ_GENERATED_TRIGGER_HOOK(Class, AfterUpdate)                                              \
    KZ_GENERATED_TRIGGER_HOOK(Class, BeforeDelete)                                             \
    KZ_GENERATED_TRIGGER_HOOK(Class, AfterDelete)                                              \
                                                                                               \
private:
