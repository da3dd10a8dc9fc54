/*
 * Judges by the file's permissions without opening it, and puts the path into the failure's text.
 */
#include "core/tools/file_write_check.h"

#include <QFileInfo>

namespace tools {
namespace file_write_check {

kz_bool checkWritable(const QString &path)
{
    if (QFileInfo(path).isWritable())
        return kz_bool(true);
    return kz_bool(false, 0, QStringLiteral("'%1' is read-only").arg(path));
}

} // namespace file_write_check
} // namespace tools
