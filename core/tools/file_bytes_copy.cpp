/*
 * Reads and writes in blocks of at most 1 MiB, so memory use does not grow with the file.
 */
#include "core/tools/file_bytes_copy.h"

#include <QFile>

namespace tools {
namespace file_bytes_copy {

bool copyInto(const QString &source, QFileDevice &target)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    while (!input.atEnd()) {
        const QByteArray block = input.read(1 << 20);
        if (block.isEmpty() && input.error() != QFileDevice::NoError)
            return false;
        if (target.write(block) != block.size())
            return false;
    }
    // Hands Qt's own buffer to the system, so that a late write failure still shows in the result.
    return target.flush();
}

} // namespace file_bytes_copy
} // namespace tools
