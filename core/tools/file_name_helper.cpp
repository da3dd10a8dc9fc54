/*
 * Tests names by their characters alone, and paths against what the disk holds at the time of the
 * call.
 */
#include "core/tools/file_name_helper.h"

#include <QDir>
#include <QFileInfo>

namespace tools {
namespace file_name_helper {

bool hasNoControlCharacter(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    return true;
}

bool isFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    return hasNoControlCharacter(name);
}

bool staysInside(const QString &dir, const QString &path)
{
    const QString root = QFileInfo(dir).canonicalFilePath();
    if (root.isEmpty())
        return false;
    // The deepest existing part is resolved; the parts below it do not
    // exist yet, so they hold no link.
    QString existing = QDir::cleanPath(QDir(dir).absoluteFilePath(path));
    QString rest;
    // With only /out on disk, "a/b.txt" moves "/b.txt" and then "/a" into the rest, which ends as
    // "/a/b.txt" below /out.
    while (!QFileInfo::exists(existing)) {
        // A dangling link also counts as not existing, so it must be caught before its name is cut
        // off as a plain missing part.
        if (QFileInfo(existing).isSymLink())
            return false;
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0)
            return false;
        rest = existing.mid(slash) + rest;
        existing.truncate(slash);
    }
    const QString resolved = QFileInfo(existing).canonicalFilePath() + rest;
    // The added "/" keeps /output/a from passing as inside /out.
    return resolved.startsWith(root + QLatin1Char('/')) && resolved.length() > root.length() + 1;
}

} // namespace file_name_helper
} // namespace tools
