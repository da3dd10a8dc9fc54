#pragma once

// Buffers for the bytes of a project file while a copy of it is compressed,
// kept from one copy to the next: a kept buffer's memory is mapped already,
// so that reading the file into it costs the read alone, not a fault on
// every page of fresh memory. At most two are kept (a step's two copies).

#include <QByteArray>

namespace undo_redo {

class copy_buffers
{
public:
    // A buffer of `size` bytes, kept or new.
    static QByteArray take(qsizetype size);
    // Keeps a buffer that a copy is done with.
    static void giveBack(QByteArray buffer);
};

} // namespace undo_redo
