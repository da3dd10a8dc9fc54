#pragma once

// The byte array of a mapped object (the magic number 9438 as a big-endian
// signed 32-bit integer, then the object as its class's data-stream operator
// writes it) and the stream form of a shared pointer to one (a signed 8-bit
// null flag, 1 for null, then the object). docs/formats.md describes both.

#include "core/mapping/support/kz_bool.h"
#include "core/mapping/support/kz_class_name.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QtDebug>

#include <algorithm>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace kz::serialization::qt {

constexpr qint32 byteArrayMagic = 9438;
// Items of one list that a byte array may hold, and items reserved ahead of
// reading them.
constexpr qint64 maxListCount = qint64(1) << 28;
constexpr qint64 listReserveLimit = 1024;

namespace detail {

inline QString exceptionText(const std::exception *error)
{
    return error ? QString::fromUtf8(error->what()) : QStringLiteral("unknown error");
}

// Why a stream that raised nothing still failed, or an empty text.
[[nodiscard]] inline QString streamFailure(const QDataStream &stream)
{
    switch (stream.status()) {
    case QDataStream::Ok:
        return QString();
    case QDataStream::ReadPastEnd:
        return QStringLiteral("input binary data is truncated");
    case QDataStream::ReadCorruptData:
        return QStringLiteral("input binary data is corrupted");
    case QDataStream::WriteFailed:
        return QStringLiteral("the object cannot be written");
    }
    return QStringLiteral("unknown error");
}

// Reads the object from data after the magic number; an empty text when it
// read in full, else the reason.
template <class T>
[[nodiscard]] QString readObject(T &object, const QByteArray &data)
{
    QString error;
    try {
        QDataStream stream(data);
        qint32 magic = 0;
        stream >> magic;
        stream >> object;
        error = streamFailure(stream);
    } catch (const std::exception &exception) {
        error = exceptionText(&exception);
    } catch (...) {
        error = exceptionText(nullptr);
    }
    return error;
}

} // namespace detail

// The byte array of the object, or an empty array when it cannot be written
// (the reason goes to the debug log). The pointer and the number are unused.
template <class T>
QByteArray to_byte_array(const T &object, void *owner = nullptr, unsigned int flags = 0)
{
    Q_UNUSED(owner)
    Q_UNUSED(flags)
    QByteArray result;
    QString error;
    try {
        QDataStream stream(&result, QIODevice::WriteOnly);
        stream << byteArrayMagic;
        stream << object;
        error = detail::streamFailure(stream);
    } catch (const std::exception &exception) {
        error = detail::exceptionText(&exception);
    } catch (...) {
        error = detail::exceptionText(nullptr);
    }
    if (error.isEmpty())
        return result;
    qDebug("[Kzeron] kz::serialization::qt::to_byte_array() : %s",
           QStringLiteral("serialization error '%1'").arg(error).toLocal8Bit().constData());
    return QByteArray();
}

// Reads the object from its byte array. The data is first read into a new
// object, so that data cut short, corrupted or refused by a member fails
// without touching the given object; only then is the object itself read.
// The number is unused.
template <class T>
KzBool from_byte_array(T &object, const QByteArray &data, unsigned int flags = 0)
{
    static_assert(std::is_default_constructible_v<T>,
                  "a byte array is checked on a new object before it is read");
    Q_UNUSED(flags)
    if (data.isEmpty())
        return KzBool(false, 0, QStringLiteral("input binary data is empty"));
    qint32 magic = 0;
    QDataStream(data) >> magic;
    if (magic != byteArrayMagic)
        return KzBool(false, 0, QStringLiteral("input binary data is not valid"));
    QString error;
    try {
        const std::unique_ptr<T> trial = std::make_unique<T>();
        error = detail::readObject(*trial, data);
    } catch (const std::exception &exception) {
        error = detail::exceptionText(&exception);
    } catch (...) {
        error = detail::exceptionText(nullptr);
    }
    if (error.isEmpty())
        error = detail::readObject(object, data);
    if (error.isEmpty())
        return KzBool(true, 0, QString());
    const QString message = QStringLiteral("deserialization error '%1'").arg(error);
    qDebug("[Kzeron] kz::serialization::qt::from_byte_array() : %s",
           message.toLocal8Bit().constData());
    return KzBool(false, 0, message);
}

} // namespace kz::serialization::qt

namespace kz::trait {

// Mapped classes whose objects have data-stream operators, and so a stream
// form of shared pointers to them.
template <class T, class Enable = void>
struct has_stream_form : std::false_type
{
};

template <class T>
struct has_stream_form<
    T, std::void_t<decltype(std::declval<QDataStream &>() << std::declval<const T &>()),
                   decltype(std::declval<QDataStream &>() >> std::declval<T &>())>>
    : std::bool_constant<std::is_class_v<T> && detail::registered_class_name<T>::exists>
{
};

} // namespace kz::trait

// A shared pointer in a data stream: the null flag, then the object when
// there is one.
template <class T, std::enable_if_t<kz::trait::has_stream_form<T>::value, int> = 0>
QDataStream &operator<<(QDataStream &stream, const std::shared_ptr<T> &pointer)
{
    stream << qint8(pointer ? 0 : 1);
    if (pointer)
        stream << *pointer;
    return stream;
}

// Every non-zero flag reads as a null pointer; a zero flag reads a new object,
// which replaces the pointer's object only when the stream read it in full.
template <class T, std::enable_if_t<kz::trait::has_stream_form<T>::value, int> = 0>
QDataStream &operator>>(QDataStream &stream, std::shared_ptr<T> &pointer)
{
    qint8 isNull = 0;
    stream >> isNull;
    if (stream.status() != QDataStream::Ok)
        return stream;
    if (isNull != 0) {
        pointer.reset();
        return stream;
    }
    std::shared_ptr<T> read = std::make_shared<T>();
    stream >> *read;
    if (stream.status() == QDataStream::Ok)
        pointer = std::move(read);
    return stream;
}

// A list of shared pointers in a data stream, in Qt's list form: the count as
// an unsigned 32-bit integer, then each pointer. Qt's own list reader
// reserves whatever count the data states; this one refuses a count past the
// bound (ReadCorruptData) or past the bytes left, each pointer taking at
// least its flag byte (ReadPastEnd), before it reserves at most 1024 items,
// and replaces the list only when every item has been read.
template <class T, std::enable_if_t<kz::trait::has_stream_form<T>::value, int> = 0>
QDataStream &operator>>(QDataStream &stream, QList<std::shared_ptr<T>> &list)
{
    quint32 stated = 0;
    stream >> stated;
    if (stream.status() != QDataStream::Ok)
        return stream;
    const qint64 count = stated;
    if (count > kz::serialization::qt::maxListCount) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    const QIODevice *device = stream.device();
    if (device && !device->isSequential() && count > device->bytesAvailable()) {
        stream.setStatus(QDataStream::ReadPastEnd);
        return stream;
    }
    QList<std::shared_ptr<T>> read;
    read.reserve(qsizetype(std::min(count, kz::serialization::qt::listReserveLimit)));
    for (qint64 i = 0; i < count; ++i) {
        std::shared_ptr<T> item;
        stream >> item;
        if (stream.status() != QDataStream::Ok)
            return stream;
        read.append(std::move(item));
    }
    list = std::move(read);
    return stream;
}
