#pragma once

// A small source-control tree packed into one input: entries one after the
// other, each a line "=== <relative path>" and then the file's bytes up to
// the next such line. Bytes before the first entry are the root file
// "shop.tvl.export.json". Paths that would leave the folder are skipped.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

namespace tvlfuzz {

inline QByteArray packTree(const QList<QPair<QString, QByteArray>> &files)
{
    QByteArray packed;
    for (const auto &[path, bytes] : files)
        packed += "=== " + path.toUtf8() + '\n' + bytes;
    return packed;
}

// Writes the tree into `dir`; returns the root file's path, empty when
// nothing could be written.
inline QString unpackTree(const QByteArray &packed, const QString &dir)
{
    const QString rootName = QStringLiteral("shop.tvl.export.json");
    QList<QByteArray> chunks = ('\n' + packed).split('\n');
    QString path = rootName;
    QByteArray bytes;
    bool first = true;
    bool written = true;
    const auto flush = [&]() {
        const QString clean = QDir::cleanPath(path);
        if (clean.isEmpty() || clean.startsWith(QLatin1Char('/')) || clean.startsWith(QLatin1String("..")))
            return;
        const QString target = QDir(dir).filePath(clean);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && written;
    };
    chunks.removeFirst();
    for (const QByteArray &line : std::as_const(chunks)) {
        if (line.startsWith("=== ")) {
            flush();
            path = QString::fromUtf8(line.mid(4));
            bytes.clear();
            first = true;
            continue;
        }
        if (!first)
            bytes += '\n';
        bytes += line;
        first = false;
    }
    flush();
    return written && QFileInfo::exists(QDir(dir).filePath(rootName)) ? QDir(dir).filePath(rootName) : QString();
}

} // namespace tvlfuzz
