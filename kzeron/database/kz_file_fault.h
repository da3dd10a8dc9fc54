#pragma once

#include "kzeron/support/kzeron_export.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace kz {

// What a failed statement on an SQLite connection says about the file
// itself, named with the file: that it is read-only, that the disk is full,
// that access to it is denied. Empty for every other error and for other
// drivers, whose errors keep their own text.
KZERON_EXPORT QString fileFault(const QSqlError &error, const QSqlDatabase &database);

// "'<file>' is read-only": what a write refused on a file open for reading
// only says.
KZERON_EXPORT QString readOnlyFileText(const QString &file);

} // namespace kz
