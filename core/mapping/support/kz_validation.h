#pragma once

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_collection.h"
#include "core/mapping/support/kz_related_sequence.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/registry/kz_invalid_value_x.h"

#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>
#include <memory>
#include <utility>

namespace kz {

namespace validator::detail {

// Runs the validator set of T's class on one object; the failures are added
// under the class's descriptor name as path.
template <class T>
void validateWithClass(KzInvalidValueX &failures, T *object, const QString &group)
{
    KzClass<T> *descriptor = KzSingleton<KzClass<T>>::getSingleton();
    if (!descriptor)
        return;
    JzValidatorX *validators = descriptor->getAllValidator();
    if (!validators)
        return;
    failures.setCurrentPath(descriptor->getName());
    failures.insert(validators->validate(static_cast<void *>(object), group));
}

// The path of the container element at index.
inline QString elementPath(qint64 index)
{
    return QStringLiteral("[") + QString::number(index) + QStringLiteral("]");
}

// Validates one container element under the path "[index]"; a null element
// adds nothing but still uses up its index. The path text is made only for
// an element that fails.
template <class T>
void validateElement(KzInvalidValueX &result, qint64 index, const std::shared_ptr<T> &element,
                     const QString &group)
{
    if (!element)
        return;
    KzInvalidValueX elementFailures;
    validateWithClass<T>(elementFailures, element.get(), group);
    if (elementFailures.isEmpty())
        return;
    result.setCurrentPath(elementPath(index));
    result.insert(elementFailures);
}

// After the walk, the current path names the last element, as when each
// element's path is set in turn.
inline void endElementWalk(KzInvalidValueX &result, qint64 count)
{
    if (count > 0)
        result.setCurrentPath(elementPath(count - 1));
}

template <class T>
struct KzValidator_Helper_Generic
{
    [[nodiscard]] static KzInvalidValueX validate(T &object, const QString &group)
    {
        KzInvalidValueX result;
        validateWithClass<T>(result, &object, group);
        return result;
    }
};

template <class Container, class = void>
struct KzValidator_Helper_Container;

// A sequence (std::vector, std::list, QList, QLinkedList), in its order.
template <class C>
struct KzValidator_Helper_Container<C, std::enable_if_t<trait::is_related_sequence_v<C>>>
{
    using T = typename C::value_type::element_type;

    [[nodiscard]] static KzInvalidValueX validate(C &list, const QString &group)
    {
        KzInvalidValueX result;
        qint64 index = 0;
        for (const std::shared_ptr<T> &element : std::as_const(list))
            validateElement<T>(result, index++, element, group);
        endElementWalk(result, index);
        return result;
    }
};

// A set in its own order, a map or hash in key order; the keys play no part.
template <class C>
struct KzValidator_Helper_Container<C, std::enable_if_t<trait::is_related_set_v<C> || trait::is_related_map_v<C>>>
{
    using T = typename trait::related_element<C>::type;

    [[nodiscard]] static KzInvalidValueX validate(C &container, const QString &group)
    {
        KzInvalidValueX result;
        qint64 index = 0;
        for (const std::shared_ptr<T> &element : trait::relatedElements(container))
            validateElement<T>(result, index++, element, group);
        endElementWalk(result, index);
        return result;
    }
};

// A keyed collection, keyed by id or by text; the keys play no part.
template <class K, class T>
struct KzValidator_Helper_Container<KzCollection<K, std::shared_ptr<T>>>
{
    [[nodiscard]] static KzInvalidValueX validate(KzCollection<K, std::shared_ptr<T>> &collection,
                                    const QString &group)
    {
        KzInvalidValueX result;
        qint64 index = 0;
        // Walked as const: the writable walk would give a shared collection
        // storage of its own.
        for (const auto &pair : std::as_const(collection))
            validateElement<T>(result, index++, pair.second, group);
        endElementWalk(result, index);
        return result;
    }
};

} // namespace validator::detail

namespace validator::detail {

// The class of the object that a shared pointer type holds; no type for any
// other type, so that the form of validate named by it drops out.
template <class P>
struct KzSharedElement
{
};

template <class T>
struct KzSharedElement<std::shared_ptr<T>>
{
    using type = T;
};

} // namespace validator::detail

// Validates the object that a shared pointer holds, for the default group;
// named by the pointer type (validate<std::shared_ptr<T>>(object)) or
// deduced. A null pointer gives the empty list and builds no class
// descriptor.
template <class P, class T = typename validator::detail::KzSharedElement<P>::type>
[[nodiscard]] KzInvalidValueX validate(P &object)
{
    KzInvalidValueX result;
    if (object)
        validator::detail::validateWithClass<T>(result, object.get(), QString());
    return result;
}

// The same, named by the class of the object (validate<T>(object)).
template <class T>
[[nodiscard]] KzInvalidValueX validate(std::shared_ptr<T> &object)
{
    return validate<std::shared_ptr<T>>(object);
}

} // namespace kz
