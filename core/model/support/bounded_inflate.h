#pragma once

// Inflates data compressed by qCompress (a 4-byte big-endian size, then a
// zlib stream) read from a file, without letting the file decide how much
// memory the result takes: the stated size is checked against a bound
// before anything is allocated, and the inflate stops at that size.

#include <QByteArray>
#include <QString>

namespace model {

// The most bytes that `compressed` may inflate to: 64 MiB, and 64 times its
// own size beyond that.
qsizetype inflateBound(const QByteArray &compressed);

// The inflated bytes; empty, with `failure` saying why, when the data is not
// of that form, states a size above `bound`, or holds more or fewer bytes
// than it states.
QByteArray boundedUncompress(const QByteArray &compressed, qsizetype bound, QString &failure);

// The same with inflateBound(compressed).
QByteArray boundedUncompress(const QByteArray &compressed, QString &failure);

} // namespace model
