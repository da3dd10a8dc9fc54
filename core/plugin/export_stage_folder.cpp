/*
 * Gives an export run a private, locked folder to stage its files in, and clears away the folders
 * of runs that died. open() creates stage.lock, locks it and only then writes the mark; noteKept()
 * appends a line for each file moved aside. removeAbandoned() reads those lines from another run's
 * folder: getting the lock shows that the run is gone, the mark that the folder is the program's,
 * and the notes where kept files belong. The kernel drops a flock once its last descriptor closes,
 * even through a kill, so a dead run cannot keep its folder locked.
 */
#include "core/plugin/export_stage_folder.h"

#include "core/plugin/export_run_helper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char stageMarker[] = "Tavrelo export staging folder\n";
constexpr qint64 stageLockMaxBytes = 16 * 1024 * 1024;

QString stageLockPath(const QString &folder)
{
    return folder + QStringLiteral("/stage.lock");
}

bool stageWriteAll(int fd, const QByteArray &bytes)
{
    qint64 done = 0;
    // One write may take only part of the bytes, so the loop goes on from `done`. An interrupted
    // call is repeated; a result of 0 counts as failure, since repeating it could loop forever.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The files of a staging folder that a run writes: the lock, staged files
// (numbers) and files kept aside ("kept_" and a number).
bool isStageEntry(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(stage\\.lock|[0-9]+|kept_[0-9]+)$"));
    return pattern.match(name).hasMatch();
}

// Uses lstat, so a dangling symbolic link still counts as present. Any error other than ENOENT,
// such as a directory that cannot be searched, also gives false, and no kept file is then moved to
// that path.
bool pathIsMissing(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) != 0 && errno == ENOENT;
}

// The notes of a marked lock file: kept name -> its file's place (percent
// encoded, so that any name fits on one line). False when the lock file is
// not the program's mark.
bool readStageNotes(int fd, QHash<QString, QString> &kept)
{
    QFile lock;
    // The descriptor stays with the caller: closing it here would release the flock in the middle
    // of removeIfAbandoned().
    if (!lock.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return false;
    // Asks for one byte above the limit, so that a file that is too long can be told from one that
    // just fits.
    const QByteArray bytes = lock.read(stageLockMaxBytes + 1);
    if (bytes.size() > stageLockMaxBytes || !bytes.startsWith(stageMarker))
        return false;
    for (const QByteArray &line : bytes.mid(qsizetype(std::strlen(stageMarker))).split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // Skips the empty piece after the last line break and lines with no name before the tab.
        // If a name was noted twice, the later line wins.
        if (tab > 0)
            kept.insert(QString::fromUtf8(line.left(tab)),
                        QFile::decodeName(QByteArray::fromPercentEncoding(line.mid(tab + 1))));
    }
    return true;
}

// Removes one staging folder whose run is gone, holding its lock meanwhile.
void removeIfAbandoned(const QString &exportDir, const QString &folder)
{
    // O_NOFOLLOW refuses a symbolic link in place of the lock, and O_NONBLOCK keeps the open from
    // hanging on a FIFO.
    const int fd = ::open(QFile::encodeName(stageLockPath(folder)).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status {};
    QHash<QString, QString> kept;
    // The notes are read last, under the lock, so no live run is still appending to them.
    const bool ours = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                      && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && readStageNotes(fd, kept);
    // Hidden and system entries are listed too, as one unexpected entry of any kind must keep the
    // whole folder from being touched.
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    bool onlyStageFiles = ours;
    for (const QFileInfo &entry : entries)
        onlyStageFiles = onlyStageFiles && !entry.isSymLink() && entry.isFile() && isStageEntry(entry.fileName());
    if (onlyStageFiles) {
        for (auto note = kept.cbegin(); note != kept.cend(); ++note) {
            // The key comes from the file's text, so it must look like a staged name: "kept_3"
            // passes, "../x" does not. A target that exists again is not overwritten.
            const QString keptFile = QDir(folder).filePath(note.key());
            if (isStageEntry(note.key()) && QFileInfo(keptFile).isFile() && pathIsMissing(note.value())
                && plugin::export_run::checkOutputPath(exportDir, note.value()))
                (void)::rename(QFile::encodeName(keptFile).constData(), QFile::encodeName(note.value()).constData());
        }
        for (const QFileInfo &entry : entries)
            if (entry.fileName() != QLatin1String("stage.lock"))
                QFile::remove(entry.filePath());
        // The lock file goes last: if this cleanup is itself cut short, the folder still carries
        // its mark and a later run can finish the job.
        QFile::remove(stageLockPath(folder));
        QDir().rmdir(folder);
    }
    ::close(fd);
}

} // namespace

namespace plugin {

// QTemporaryDir creates the folder here, putting random characters in place of the six X; a
// failure is reported only by open().
stage_folder::stage_folder(const QString &exportDir)
    : m_exportDir(exportDir), m_folder(QDir(exportDir).filePath(QStringLiteral(".tvl_export_XXXXXX")))
{
}

stage_folder::~stage_folder()
{
    // The folder is emptied while the lock is still held, so no other run takes it for abandoned
    // halfway.
    if (m_folder.isValid())
        m_folder.remove();
    if (m_lock >= 0)
        ::close(m_lock);
}

kz_bool stage_folder::open()
{
    const auto failed = [this](const QString &reason) {
        return kz_bool(false, 0, QStringLiteral("Cannot write in the export directory '") + m_exportDir
                                     + QStringLiteral("' : ") + reason);
    };
    if (!m_folder.isValid())
        return failed(m_folder.errorString());
    // O_APPEND puts each note after the mark and the earlier notes.
    m_lock = ::open(QFile::encodeName(stageLockPath(m_folder.path())).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX | LOCK_NB) != 0)
        return failed(QString::fromLocal8Bit(std::strerror(errno)));
    // Without its mark (a full disk) the folder is never taken for one that
    // a killed run left: the run goes on, and its own writes report the disk.
    m_marked = stageWriteAll(m_lock, stageMarker);
    return kz_bool(true);
}

QString stage_folder::filePath(const QString &name) const
{
    return m_folder.filePath(name);
}

bool stage_folder::noteKept(const QString &name, const QString &target)
{
    if (!m_marked)
        return true;
    // For "kept_3" and "/out/a.h" the line is "kept_3", a tab, then "%2Fout%2Fa.h". Encoding also
    // turns a line break in a path into %0A, which keeps one note on one line.
    return stageWriteAll(m_lock, name.toUtf8() + '\t' + QFile::encodeName(target).toPercentEncoding() + '\n');
}

void stage_folder::removeAbandoned(const QString &exportDir)
{
    const QDir dir(exportDir);
    // The six question marks match the six characters that replace the X in the constructor's
    // template; change both together.
    for (const QString &name : dir.entryList({QStringLiteral(".tvl_export_??????")},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        removeIfAbandoned(exportDir, dir.filePath(name));
}

} // namespace plugin
