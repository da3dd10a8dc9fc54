/*
 * Recycles byte buffers through a small stack under one mutex: giveBack adds at the end and take
 * removes from there, or starts with an empty buffer.
 */
#include "core/undo_redo/copy_buffers.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>

namespace undo_redo {

namespace {

constexpr int mostKeptBuffers = 2;

// The copies are compressed in the background: buffers come back from there.
struct kept_buffers
{
    QMutex mutex;
    QList<QByteArray> buffers;
};

kept_buffers &keptBuffers()
{
    static kept_buffers kept;
    return kept;
}

} // namespace

QByteArray copy_buffers::take(qsizetype size)
{
    QByteArray buffer;
    {
        kept_buffers &kept = keptBuffers();
        const QMutexLocker locker(&kept.mutex);
        if (!kept.buffers.isEmpty())
            buffer = kept.buffers.takeLast();
    }
    // Outside the lock, as growing may allocate. Bytes are not cleared, so the caller must
    // overwrite all of them.
    buffer.resize(size);
    return buffer;
}

void copy_buffers::giveBack(QByteArray buffer)
{
    kept_buffers &kept = keptBuffers();
    const QMutexLocker locker(&kept.mutex);
    if (kept.buffers.size() < mostKeptBuffers)
        kept.buffers.append(std::move(buffer));
}

} // namespace undo_redo
