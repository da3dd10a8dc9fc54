#pragma once

// The real program without a window, with every exporting plug-in and the
// mapping library's SDK beside it, on copies of the sample project; and the
// listings that show what a refused run left as it was.

#include "batch_program.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace safety_test {

class export_program
{
public:
    // False when the copy cannot be made.
    bool install();
    // A new copy of the sample project, its plug-in settings rows set
    // ("key=value", the plug-in's GUID first as "guid=..."); empty on failure.
    QString copyProject(const QStringList &settings = QStringList());
    // Opens the project once without a plug-in, so that the run stores the
    // copy's own name and location before a test takes the file's bytes.
    bool open(const QString &project) const;
    // Runs the plug-in on the project, "<out>" in the options replaced by
    // the output folder.
    tvltest::program_run run(const QString &project, const QString &plugin, const QStringList &options,
                             const QString &out) const;

private:
    tvltest::batch_program m_program;
};

// A small file system of its own (tmpfs, mounted by root) while it lives;
// `isMounted` is false where mounting is not allowed.
class small_disk
{
public:
    explicit small_disk(qint64 megabytes);
    ~small_disk();
    small_disk(const small_disk &) = delete;
    small_disk &operator=(const small_disk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    // The bytes still free.
    qint64 freeBytes() const;
    // Fills the disk with a file of its own until `left` bytes stay free;
    // false when it cannot.
    bool fillUntil(qint64 left);

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

// Everything below the folder, links not followed: a file as its bytes, a
// folder as "<dir>", a link as "-> " and its target.
QMap<QString, QByteArray> listing(const QString &dir);
// The file's bytes; null when it cannot be read.
QByteArray bytesOf(const QString &path);
// Writes the bytes over the file, making its folder; false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);

// The printer's settings rows: PNG and PDF on, both into `out`.
QStringList printerSettings(const QString &out);

} // namespace safety_test
