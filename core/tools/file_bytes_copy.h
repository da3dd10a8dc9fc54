#pragma once

// Copies a file's bytes into an open file, block by block, without syncing:
// the caller decides whether the target must reach the disk.

#include <QString>

class QFileDevice;

namespace tools {
namespace file_bytes_copy {

// Appends every byte of `source` to `target` (open for writing); false when
// the source cannot be read or a write falls short.
bool copyInto(const QString &source, QFileDevice &target);

} // namespace file_bytes_copy
} // namespace tools
