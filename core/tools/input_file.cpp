#include "core/tools/input_file.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {
namespace input_file {

namespace {

// Opens the file for reading; -1 unless it is a regular file, with the
// reason in `status`. Opening a FIFO for reading waits for a writer unless
// it is opened without blocking: the kind is known before any read.
int openRegular(const QString &path, read_status &status, qint64 &size)
{
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    status = read_status::cannot_open;
    if (handle < 0)
        return -1;
    struct stat info;
    if (::fstat(handle, &info) == 0) {
        status = S_ISREG(info.st_mode) ? read_status::read : read_status::not_regular;
        size = qint64(info.st_size);
    }
    if (status == read_status::read)
        return handle;
    ::close(handle);
    return -1;
}

} // namespace

read_status check(const QString &path)
{
    read_status status;
    qint64 size = 0;
    const int handle = openRegular(path, status, size);
    if (handle >= 0)
        ::close(handle);
    return status;
}

read_status readAll(const QString &path, qint64 maxSize, QByteArray &bytes)
{
    bytes.clear();
    read_status status;
    qint64 size = 0;
    const int handle = openRegular(path, status, size);
    if (handle < 0)
        return status;
    if (size > maxSize) {
        ::close(handle);
        return read_status::too_large;
    }
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return read_status::cannot_open;
    }
    // As many bytes as the size found, and one more to see a file that grew
    // since: only such a file is read on, up to the bound.
    bytes = file.read(size + 1);
    if (bytes.size() > size)
        bytes += file.read(maxSize + 1 - bytes.size());
    if (bytes.size() > maxSize) {
        bytes.clear();
        return read_status::too_large;
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return read_status::cannot_open;
    }
    return read_status::read;
}

} // namespace input_file
} // namespace tools
