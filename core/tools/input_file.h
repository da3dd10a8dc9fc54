#pragma once

// Reading a file that comes from outside (an import's JSON file, a file of a
// source-control tree): only a regular file is read, and that is checked on
// the opened file before any read, so that a FIFO, a device or a socket
// never blocks the program nor feeds it without end. The refusal's text is
// `context::notRegularFileText`.

#include <QByteArray>
#include <QString>

namespace tools {
namespace input_file {

enum class read_status
{
    read,
    cannot_open,
    not_regular,
    too_large
};

// Whether the file opens for reading and is a regular file, without
// reading it.
read_status check(const QString &path);

// The whole file into `bytes` when it is a regular file of at most `maxSize`
// bytes (the bound holds also for a file that grows while it is read).
read_status readAll(const QString &path, qint64 maxSize, QByteArray &bytes);

} // namespace input_file
} // namespace tools
