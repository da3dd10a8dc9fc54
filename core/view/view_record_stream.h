#pragma once

// The data-stream operators of a stored view record T: every registered
// member through the mapping core's registered-class stream form. Written
// once, inside T's namespace, in T's .cpp.

#include "core/mapping/registration/kz_class.h"
#include "core/mapping/support/kz_singleton.h"
#include "kzeron/archives/kz_serialize_registered.h"

#include <QDataStream>

#define TVL_VIEW_RECORD_STREAM_OPERATORS(T)                                                    \
    QDataStream &operator<<(QDataStream &stream, const T &object)                              \
    {                                                                                          \
        kz::KzSerializeRegistered_Helper::save(                                                \
            stream, kz::KzSingleton<kz::KzClass<T>>::getSingleton(), &object);                 \
        return stream;                                                                         \
    }                                                                                          \
    QDataStream &operator>>(QDataStream &stream, T &object)                                    \
    {                                                                                          \
        /* A failed read sets the stream's status, which the caller reads. */                \
        (void)kz::KzSerializeRegistered_Helper::load(                                          \
            stream, kz::KzSingleton<kz::KzClass<T>>::getSingleton(), &object);                 \
        return stream;                                                                         \
    }
