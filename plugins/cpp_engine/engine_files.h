#pragma once

// File helpers of the C++ exports' builders and plug-ins: reading templates
// and earlier output, and the comparison that ignores a dated banner.

#include "core/mapping/support/kz_bool.h"

#include <QByteArray>
#include <QString>

namespace tools::cpp_engine {

// The whole text of a file or resource read in text mode as UTF-8; null
// when it does not exist or cannot be opened.
QString getFileText(const QString &path);

// Assigns the file's text, read as UTF-8 without text-mode conversion,
// unless the file cannot be opened or is empty.
void readFile(const QString &path, QString &text);

// True when the two texts are equal once everything before the end of
// their first banner ("****/\n\n", then "#####\n\n") is left out: a file
// that differs only in its dated banner is not rewritten.
bool isSame(const QString &previous, const QString &generated);

// Writes the text as UTF-8 without byte-order mark; an existing file is
// replaced through a save file, so that a failure leaves it whole, and a
// new file that fails to be written is removed; a link of that name is
// replaced by the file, never written through. True on success; else false
// with `openFailure` + path when the file cannot be opened, or
// `writeFailure` + path when writing or committing fails.
[[nodiscard]] kz_bool writeText(const QString &path, const QString &text, const QString &openFailure,
                                const QString &writeFailure);

// Writes the bytes as a new file (within an export run, through its
// stage); false with `failure` + path when that fails.
[[nodiscard]] kz_bool writeBytes(const QString &path, const QByteArray &bytes, const QString &failure);

// The earlier text of a generated file with "\r\n" made "\n"; empty when
// the file does not exist or cannot be read.
QString previousText(const QString &path);

// `writeText` unless a file exists at the path and its earlier text is the
// same apart from the banner: a missing file is made even for an empty
// text, so that every file a project lists exists.
[[nodiscard]] kz_bool writeIfChanged(const QString &path, const QString &previous, const QString &text,
                                     const QString &openFailure, const QString &writeFailure);

// `writeIfChanged` on a class's header, then on its source when the header
// succeeded: false with "An error occurred opening header file : " or
// "... source file : " + path when one cannot be opened, `writeFailure` +
// path when writing fails (an empty `writeFailure` reports it as a file
// that cannot be opened).
[[nodiscard]] kz_bool writeClassFiles(const QString &headerPath, const QString &previousHeader,
                                      const QString &header, const QString &sourcePath,
                                      const QString &previousSource, const QString &source,
                                      const QString &writeFailure);

} // namespace tools::cpp_engine
