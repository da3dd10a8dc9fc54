/*
 * Runs the program on project copies and takes the folder and file contents that the tests compare
 * before and after a run. A test calls install once, then copyProject, and hands the returned path
 * to open and run, which start the same program with different arguments. A small_disk gives a
 * test a mounted file system of limited size for as long as the object lives. Failures come back
 * as false, an empty string or null bytes, so the caller has to check each step.
 */
#include "export_safety_fixture.h"

#include "context_fixtures.h"

#include "core/plugin/accepted_guids.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStorageInfo>

namespace safety_test {

bool export_program::install()
{
    // The plug-in names come as one literal with '|' between them: "A|B" gives two names.
    const QStringList plugins = QStringLiteral(TVL_EXPORT_PLUGINS).split(QLatin1Char('|'));
    if (!m_program.install(QStringLiteral(TVL_PROGRAM_FILE), QStringLiteral(TVL_LIBRARY_DIR), plugins))
        return false;
    // A new installation finds the SDK beside the program's folder.
    const QString sdk = QDir(m_program.folder(QStringLiteral("data"))).filePath(QStringLiteral("../kzeron_sdk"));
    // An SDK already in place is kept. For a data folder /x/data the cleaned link path is
    // /x/kzeron_sdk.
    return QFileInfo::exists(sdk) || QFile::link(QStringLiteral(TVL_SDK_DIR), QDir::cleanPath(sdk));
}

QString export_program::copyProject(const QStringList &settings)
{
    const QString file = m_program.copyProject(QStringLiteral(TVL_SAMPLE_FILE));
    // Without settings the plain copy is the result; an empty name passes the failure on.
    if (file.isEmpty() || settings.isEmpty())
        return file;
    const context_test::file_probe probe(file);
    // The first entry only supplies the GUID for the rows after it. Everything behind the first
    // '=' is the value, so "KEY=/a=b" gives the key KEY and the value /a=b.
    const QString guid = settings.first().section(QLatin1Char('='), 1);
    for (const QString &row : settings.mid(1)) {
        if (!probe.exec(QStringLiteral("INSERT INTO t_plugin_params (plugin_guid, param_key, param_value) "
                                       "VALUES (?, ?, ?)"),
                        {guid, row.section(QLatin1Char('='), 0, 0), row.section(QLatin1Char('='), 1)}))
            return QString();
    }
    return file;
}

bool export_program::open(const QString &project) const
{
    const tvltest::program_run done =
        m_program.run({QStringLiteral("--no_gui"), QStringLiteral("--project=") + project},
                      QFileInfo(project).absolutePath());
    return done.finished && done.status == 0;
}

tvltest::program_run export_program::run(const QString &project, const QString &plugin, const QStringList &options,
                                         const QString &out) const
{
    QStringList arguments = {QStringLiteral("--no_gui"), QStringLiteral("--project=") + project,
                             QStringLiteral("--plugin=") + plugin};
    // Works on a copy of each option, as replace changes the string in place and the caller's list
    // is const.
    for (const QString &option : options)
        arguments << QString(option).replace(QStringLiteral("<out>"), out);
    return m_program.run(arguments, QFileInfo(project).absolutePath());
}

small_disk::small_disk(qint64 megabytes)
{
    // m_mounted stays false on this way out, so the destructor won't unmount anything.
    if (!m_dir.isValid())
        return;
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=%1m").arg(megabytes), QStringLiteral("tmpfs"),
                                          m_dir.path()});
    // waitForFinished is also false when the command can't be started or takes over a minute. The
    // exit code means something only after a normal exit, so that is tested first.
    m_mounted = mount.waitForFinished(60000) && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
}

small_disk::~small_disk()
{
    if (!m_mounted)
        return;
    QProcess unmount;
    // Runs before m_dir is destroyed and removes its folder, which can't be removed while it is a
    // mount point. The option -l detaches the file system even when something still uses it.
    unmount.start(QStringLiteral("umount"), {QStringLiteral("-l"), m_dir.path()});
    unmount.waitForFinished(60000);
}

qint64 small_disk::freeBytes() const
{
    return QStorageInfo(m_dir.path()).bytesAvailable();
}

bool small_disk::fillUntil(qint64 left)
{
    // The file lies on the disk itself, so a listing of the disk includes it. Append lets a later
    // call add to what an earlier one wrote.
    QFile filler(QDir(m_dir.path()).filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray block(4096, 'f');
    // With pages of 4096 bytes, 20480 free and `left` 10240, two full blocks leave 12288; the last
    // chunk of 2048 still takes a page, and 8192 stay free. Without the flush, bytes held in
    // QFile's buffer would not yet count as used and the loop would write too much.
    while (freeBytes() > left) {
        const qint64 chunk = qMin<qint64>(block.size(), freeBytes() - left);
        if (filler.write(block.constData(), chunk) != chunk || !filler.flush())
            return false;
    }
    return true;
}

QMap<QString, QByteArray> listing(const QString &dir)
{
    QMap<QString, QByteArray> entries;
    const QDir root(dir);
    // Without FollowSymlinks the walk never enters a linked folder.
    QDirIterator walk(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString relative = root.relativeFilePath(entry.filePath());
        // Has to come before the other two tests, because isDir and reading the file follow a link
        // and would record its target instead.
        if (entry.isSymLink())
            entries.insert(relative, "-> " + entry.symLinkTarget().toUtf8());
        else if (entry.isDir())
            entries.insert(relative, "<dir>");
        else
            entries.insert(relative, bytesOf(entry.filePath()));
    }
    return entries;
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList printerSettings(const QString &out)
{
    // The GUID entry must stay first, as copyProject reads it from there and stores only the
    // entries behind it.
    return {QStringLiteral("guid=") + QString::fromLatin1(plugin::guid::printer), QStringLiteral("PRINTER_PNG=1"),
            QStringLiteral("PRINTER_PDF=1"), QStringLiteral("PRINTER_PNG_FILE_PATH=") + out,
            QStringLiteral("PRINTER_PDF_FILE_PATH=") + out};
}

} // namespace safety_test
