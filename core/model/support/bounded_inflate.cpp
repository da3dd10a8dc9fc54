/*
 * Unpacks data made of a four-byte size followed by a zlib stream, refusing it before allocation
 * when the stated size exceeds the bound. The overload without a bound takes it from inflateBound,
 * which grows with the input. The other checks length, then size, then inflates in one call into a
 * buffer sized from the prefix. Each refusal sets the failure text and returns an empty array;
 * success leaves that text untouched.
 */
#include "core/model/support/bounded_inflate.h"

#include <QCoreApplication>

#include <zlib.h>

namespace model {

namespace {

const qsizetype headerSize = 4;
const qsizetype fixedBound = qsizetype(64) * 1024 * 1024;
const qsizetype boundPerByte = 64;

// Needs at least four bytes, which the caller's length check ensures. Reading as uchar keeps a
// byte such as 0x80 from being sign-extended into the higher bits.
quint32 statedSize(const QByteArray &compressed)
{
    const auto *bytes = reinterpret_cast<const uchar *>(compressed.constData());
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

QString text(const char *message)
{
    return QCoreApplication::translate("model", message);
}

} // namespace

qsizetype inflateBound(const QByteArray &compressed)
{
    // An input of 1 MiB may give 64 + 64 = 128 MiB.
    return fixedBound + boundPerByte * compressed.size();
}

QByteArray boundedUncompress(const QByteArray &compressed, qsizetype bound, QString &failure)
{
    if (compressed.size() <= headerSize) {
        failure = text("the compressed data is too short");
        return QByteArray();
    }
    const qsizetype stated = statedSize(compressed);
    if (stated > bound) {
        failure = QCoreApplication::translate("model", "the compressed data states %1 bytes, more than the %2 allowed")
                      .arg(stated)
                      .arg(bound);
        return QByteArray();
    }
    // One byte more than stated shows data that holds more than it says.
    QByteArray inflated(stated + 1, Qt::Uninitialized);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) {
        failure = text("the inflate cannot start");
        return QByteArray();
    }
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed.constData() + headerSize));
    stream.avail_in = static_cast<uInt>(compressed.size() - headerSize);
    stream.next_out = reinterpret_cast<Bytef *>(inflated.data());
    stream.avail_out = static_cast<uInt>(inflated.size());
    // Z_FINISH asks for the whole stream in this one call. With 10 bytes stated the buffer has 11:
    // a stream of 10 ends with Z_STREAM_END, while one of 12 stops at 11 produced and is reported
    // as holding too much.
    const int result = inflate(&stream, Z_FINISH);
    const qsizetype produced = qsizetype(stream.total_out);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || produced != stated) {
        failure = produced > stated ? text("the compressed data holds more bytes than it states")
                                    : text("the compressed data is damaged");
        return QByteArray();
    }
    inflated.resize(stated);
    return inflated;
}

QByteArray boundedUncompress(const QByteArray &compressed, QString &failure)
{
    return boundedUncompress(compressed, inflateBound(compressed), failure);
}

} // namespace model
