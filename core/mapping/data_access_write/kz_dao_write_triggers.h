#pragma once

#include "kzeron/dao/jz_dao_helper.h"
#include "kzeron/dao/jz_sql_generator.h"

#include <type_traits>
#include <utility>

namespace kz::dao::detail {

// A mapped class takes part in the write triggers of an operation when it has
// both member functions of that operation, kzOnBefore...(JzDao_Helper*) and
// kzOnAfter...(JzDao_Helper*) (the model classes, virtually); classes without
// them (the view records) are written without triggers.
template <class T, class = void>
struct has_insert_triggers : std::false_type
{
};

template <class T>
struct has_insert_triggers<
    T, std::void_t<decltype(std::declval<T &>().kzOnBeforeInsert(std::declval<JzDao_Helper *>())),
                   decltype(std::declval<T &>().kzOnAfterInsert(std::declval<JzDao_Helper *>()))>>
    : std::true_type
{
};

template <class T, class = void>
struct has_update_triggers : std::false_type
{
};

template <class T>
struct has_update_triggers<
    T, std::void_t<decltype(std::declval<T &>().kzOnBeforeUpdate(std::declval<JzDao_Helper *>())),
                   decltype(std::declval<T &>().kzOnAfterUpdate(std::declval<JzDao_Helper *>()))>>
    : std::true_type
{
};

template <class T, class = void>
struct has_delete_triggers : std::false_type
{
};

template <class T>
struct has_delete_triggers<
    T, std::void_t<decltype(std::declval<T &>().kzOnBeforeDelete(std::declval<JzDao_Helper *>())),
                   decltype(std::declval<T &>().kzOnAfterDelete(std::declval<JzDao_Helper *>()))>>
    : std::true_type
{
};

// The steps that the write operations run around one object's statement: the
// SQL generator's hook of that point, when the helper has a generator, then
// the object's own trigger, when its class has one. Either stops the
// operation only by recording an error in the helper.
template <class T>
struct KzDao_Triggers
{
    static void beforeInsert(JzDao_Helper &helper, T &object)
    {
        if (JzSqlGenerator *generator = helper.getSqlGenerator())
            generator->hookBeforeInsert(&helper, &object);
        if constexpr (has_insert_triggers<T>::value)
            object.kzOnBeforeInsert(&helper);
    }

    static void afterInsert(JzDao_Helper &helper, T &object)
    {
        if (JzSqlGenerator *generator = helper.getSqlGenerator())
            generator->hookAfterInsert(&helper, &object);
        if constexpr (has_insert_triggers<T>::value)
            object.kzOnAfterInsert(&helper);
    }

    static void beforeUpdate(JzDao_Helper &helper, T &object)
    {
        if (JzSqlGenerator *generator = helper.getSqlGenerator())
            generator->hookBeforeUpdate(&helper, &object);
        if constexpr (has_update_triggers<T>::value)
            object.kzOnBeforeUpdate(&helper);
    }

    static void afterUpdate(JzDao_Helper &helper, T &object)
    {
        if (JzSqlGenerator *generator = helper.getSqlGenerator())
            generator->hookAfterUpdate(&helper, &object);
        if constexpr (has_update_triggers<T>::value)
            object.kzOnAfterUpdate(&helper);
    }

    static void beforeDelete(JzDao_Helper &helper, T &object)
    {
        if (JzSqlGenerator *generator = helper.getSqlGenerator())
            generator->hookBeforeDelete(&helper, &object);
        if constexpr (has_delete_triggers<T>::value)
            object.kzOnBeforeDelete(&helper);
    }

    static void afterDelete(JzDao_Helper &helper, T &object)
    {
        if (JzSqlGenerator *generator = helper.getSqlGenerator())
            generator->hookAfterDelete(&helper, &object);
        if constexpr (has_delete_triggers<T>::value)
            object.kzOnAfterDelete(&helper);
    }
};

// The statement hook of an insert: may rewrite the text before it is prepared.
inline void hookInsertSql(JzDao_Helper &helper, QString &sql)
{
    if (JzSqlGenerator *generator = helper.getSqlGenerator())
        generator->hookInsertSql(&helper, sql);
}

} // namespace kz::dao::detail
