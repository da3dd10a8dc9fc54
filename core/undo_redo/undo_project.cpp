#include "core/undo_redo/undo_project.h"

#include "core/context/ctx_global.h"
#include "core/context/ctx_project.h"
#include "core/model/project/project.h"
#include "core/tools/private_temp_dir.h"
#include "core/tools/prompter.h"
#include "core/tools/scoped_in_event.h"
#include "core/tools/wait_cursor.h"
#include "core/undo_redo/copy_buffers.h"
#include "core/undo_redo/latest_after_copy.h"
#include "core/undo_redo/locked_background_copy.h"
#include "core/undo_redo/project_file_mark.h"
#include "core/undo_redo/shared_read.h"
#include "core/undo_redo/undo_host.h"
#include "core/undo_redo/undo_lock.h"
#include "kzeron/database/kz_sql_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <QtDebug>

namespace undo_redo {

namespace {

// A project file larger than this is never copied; a compressed copy larger
// than the second limit is not kept and marks the project as too big.
constexpr qint64 maxProjectFileSizeForUndo = 50000000;
constexpr qint64 maxCompressedCopySizeForUndo = 5000000;
// A project file up to this size is read for a copy on the window's thread.
constexpr qint64 largestCopyReadAtOnce = 4000000;
const char *const projectTooBigProperty = "TVL_UNDO_PROJECT_IS_TOO_BIG";

kz_bool undoProjectFailure(const QString &message)
{
    return kz_bool(false, 0, message);
}

QString undoTimeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
}

// Puts the previous project file back after a failed restore.
void putBackPreviousProjectFile(const QString &projectPath, const QString &oldPath)
{
    QFile::remove(projectPath);
    QFile::rename(oldPath, projectPath);
}

// Writes the compressed bytes into the copy's file; the failure message,
// empty on success. A copy that was not written whole is removed.
[[nodiscard]] QString writeCopyFile(const QByteArray &compressed, const QString &copyPath, QIODevice::OpenMode mode)
{
    QFile copy(copyPath);
    if (!copy.open(mode))
        return QStringLiteral("Cannot open temporary compressed file in write mode : ") + copyPath;
    if (copy.write(compressed) != compressed.size() || !copy.flush()) {
        copy.close();
        QFile::remove(copyPath);
        return QStringLiteral("Unable to write in temporary compressed file : ") + copyPath;
    }
    return QString();
}

const char *const tooBigCopyMessage = "Compressed project file is too big";

QString tooBigCopyFailure(qsizetype compressedSize, const QString &projectPath)
{
    return QStringLiteral("%1 (%2) : %3").arg(QLatin1String(tooBigCopyMessage)).arg(compressedSize).arg(projectPath);
}

// Writes the project file's compressed bytes, once they are made, into the
// copy's file, which exists and is empty. A copy over the limit is not
// written. The file is appended to, not truncated: a truncated file's data
// is sent to the disk when it is closed (ext4 does so for files rewritten in
// place), and the project file's next commit would wait for those writes.
[[nodiscard]] QString writeCompressedCopy(const std::shared_future<QByteArray> &compressing, const QString &copyPath,
                                          const QString &projectPath)
{
    const QByteArray &compressed = compressing.get();
    if (compressed.isEmpty())
        return QStringLiteral("Cannot compress project file : ") + projectPath;
    if (compressed.size() > maxCompressedCopySizeForUndo)
        return tooBigCopyFailure(compressed.size(), projectPath);
    return writeCopyFile(compressed, copyPath, QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
}

// A project file over the limit is never copied.
kz_bool fileSizeAllowed(const QString &projectPath)
{
    const qint64 projectSize = QFileInfo(projectPath).size();
    if (projectSize > maxProjectFileSizeForUndo)
        return undoProjectFailure(QStringLiteral("Project file is too big (%1) : %2").arg(projectSize).arg(projectPath));
    return kz_bool(true, 0, QString());
}

std::shared_future<project_file_mark> readyMark(const project_file_mark &mark)
{
    std::promise<project_file_mark> ready;
    ready.set_value(mark);
    return ready.get_future().share();
}

// Marks the project as too big for undo copies on the window's stack.
void markProjectTooBig(QUndoStack *stack)
{
    if (stack)
        stack->setProperty(projectTooBigProperty, QStringLiteral("1"));
}

// Waits for a copy being written. One that failed is reported in the debug
// log, removed, and its path emptied; one over the limit marks the project
// too big for the later copies.
void settleCopy(std::future<QString> &writing, QString &path)
{
    if (!writing.valid())
        return;
    const QString failure = writing.get();
    if (failure.isEmpty())
        return;
    if (failure.startsWith(QLatin1String(tooBigCopyMessage)))
        if (undo_host *host = undo_host::instance())
            markProjectTooBig(host->getUndoStack());
    qDebug("[Tavrelo] undo_redo::undo_project : %s", qPrintable(failure));
    if (!path.isEmpty())
        QFile::remove(path);
    path.clear();
}

// Keeps the project file complete and unchanged while it is read. On the
// mapping layer's open connection to that file a read transaction holds
// SQLite's shared lock, which keeps every writer out, and the connection
// keeps its prepared statements. A connection that is inside a transaction
// of its own, or on another file, is closed instead.
class project_file_reading
{
public:
    explicit project_file_reading(const QString &projectPath)
    {
        if (kz::KzSqlDatabase::getSingleton()->getDatabaseName() == projectPath) {
            QSqlError error;
            m_database = kz::KzSqlDatabase::getDatabase(error);
            m_bLocked = !error.isValid() && beginSharedRead(m_database);
        }
        if (!m_bLocked)
            kz::KzSqlDatabase::clearAllDatabases();
    }

    ~project_file_reading()
    {
        if (m_bLocked)
            m_database.commit();
    }

    project_file_reading(const project_file_reading &) = delete;
    project_file_reading &operator=(const project_file_reading &) = delete;

private:
    QSqlDatabase m_database;
    bool m_bLocked = false;
};

// Drops the steps of the stack when the project file no longer is what this
// process left: another program changed it, and any of the steps would
// overwrite that change. Asks whether to read the project again; the reload
// waits for the running command to end. A replaced file is reached through a
// new connection, so that the command writes into it. Answers the file's
// mark as the command finds it.
project_file_mark dropStepsBeforeOutsideChange(const model::project_ptr &project, const project_file_mark &current)
{
    undo_host *host = undo_host::instance();
    QUndoStack *stack = host ? host->getUndoStack() : nullptr;
    const project_file_mark expected = project_file_mark::lastOwn(project->getKey());
    if (!stack || !current.isValid() || !expected.isValid() || expected == current)
        return current;
    bool stepBefore = false;
    for (int i = stack->index() - 1; i >= 0 && !stepBefore; --i)
        stepBefore = dynamic_cast<const undo_project *>(stack->command(i)) != nullptr;
    if (!stepBefore)
        return current;
    project_file_mark now = current;
    if (!expected.sameFile(current)) {
        kz::KzSqlDatabase::clearAllDatabases();
        context::ctx_project::setProject(project);
        now = project_file_mark::of(project->getKey());
    }
    stack->clear();
    QWidget *window = dynamic_cast<QWidget *>(host);
    const QMessageBox::StandardButton answer = tools::prompter::current().question(
        window, context::ctx_global::getAppName(),
        QStringLiteral("'%1' was changed by another program. The steps that could undo what was done before "
                       "are dropped, so that none overwrites that change.\nRead the project again from the file?")
            .arg(project->getKey()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && window)
        QTimer::singleShot(0, window, [host]() {
            if (host == undo_host::instance())
                host->doReloadProjectFromUndoRedo(undo_host::reloaded_file::as_found);
        });
    return now;
}

} // namespace

undo_project::undo_project() = default;

undo_project::~undo_project()
{
    settleCopies();
    if (!m_sUndoFilePath.isEmpty())
        QFile::remove(m_sUndoFilePath);
    if (!m_sRedoFilePath.isEmpty())
        QFile::remove(m_sRedoFilePath);
}

void undo_project::undo()
{
    settleCopies();
    replay(m_sUndoFilePath, true);
}

void undo_project::redo()
{
    if (skipFirstRedo())
        return;
    settleCopies();
    replay(m_sRedoFilePath, false);
}

void undo_project::replay(const QString &path, bool undoing)
{
    if (m_bUndoRedoInEvent)
        return;
    const tools::scoped_in_event inEvent(m_bUndoRedoInEvent, true, -1);
    undo_host *host = undo_host::instance();
    const model::project_ptr project = context::ctx_project::getProject();
    if (!host || !project || host->isLoadingProject() || host->isExecutingPlugin())
        return;

    const tools::wait_cursor wait;
    const undo_lock lock(*host);
    if (!isUnchangedOutside(project, undoing)) {
        // This step leaves the stack; the others would overwrite the change
        // too, and go once the stack is done with this one.
        setObsolete(true);
        if (QUndoStack *stack = host->getUndoStack())
            QTimer::singleShot(0, stack, &QUndoStack::clear);
        context::ctx_project::setProject(project);
        host->doReloadProjectFromUndoRedo(undo_host::reloaded_file::as_found);
        return;
    }
    const kz_bool restored = restoreProject(project, path);
    if (!restored) {
        const char *const where = undoing ? "undo" : "redo";
        qDebug("[Tavrelo] undo_redo::undo_project::%s() : %s", where,
               qPrintable(restored.getDescription()));
        tools::prompter::current().warning(
            dynamic_cast<QWidget *>(host), context::ctx_global::getAppName(),
            QStringLiteral("Cannot %1 '%2', the project file is left as it was :\n%3")
                .arg(QString::fromLatin1(where), text(), restored.getDescription()));
        // Nothing was undone or redone: the stack drops the step rather than
        // moving past it.
        setObsolete(true);
    } else {
        // The restore wrote a new file in place of the old one.
        project_file_mark::noteOwn(project->getKey(), project_file_mark::of(project->getKey()));
    }
    context::ctx_project::setProject(project);
    host->doReloadProjectFromUndoRedo(restored ? undo_host::reloaded_file::restored_copy
                                               : undo_host::reloaded_file::as_found);
}

bool undo_project::isUnchangedOutside(const model::project_ptr &project, bool undoing) const
{
    const project_file_mark expected = project_file_mark::lastOwn(project->getKey());
    if (!expected.isValid())
        return true;
    const project_file_mark current = project_file_mark::of(project->getKey());
    if (!current.isValid() || current == expected)
        return true;
    const char *const what = undoing ? "undone" : "redone";
    tools::prompter::current().warning(
        dynamic_cast<QWidget *>(undo_host::instance()), context::ctx_global::getAppName(),
        QStringLiteral("'%1' was changed by another program: '%2' is not %3, so that this change stays.\n"
                       "The project is read again from the file.")
            .arg(project->getKey(), text(), QString::fromLatin1(what)));
    return false;
}

bool undo_project::canBePushedToUndoStack() const
{
    if (m_bUndoRedoInEvent || m_sUndoFilePath.isEmpty() || m_sRedoFilePath.isEmpty()
        || isUndoRedoDisabled())
        return false;
    const QFileInfo undoFile(m_sUndoFilePath);
    const QFileInfo redoFile(m_sRedoFilePath);
    return undoFile.exists() && undoFile.isReadable() && redoFile.exists() && redoFile.isReadable();
}

kz_bool undo_project::backupUndoProject(model::project_ptr project)
{
    const kz_bool result =
        backupOnce(project, m_sUndoFilePath, m_undoWriting, copy_side::before, QStringLiteral("backupUndoProject"));
    if (result) {
        project_file_mark::followOwnWrites();
        const QString path = project->getKey();
        project_file_mark::noteOwn(path, dropStepsBeforeOutsideChange(project, project_file_mark::of(path)));
    }
    return result;
}

kz_bool undo_project::backupRedoProject(model::project_ptr project)
{
    const kz_bool result =
        backupOnce(project, m_sRedoFilePath, m_redoWriting, copy_side::after, QStringLiteral("backupRedoProject"));
    if (result)
        project_file_mark::noteOwn(project->getKey(), project_file_mark::of(project->getKey()));
    return result;
}

QString undo_project::getUndoFilePath() const
{
    settleCopies();
    return m_sUndoFilePath;
}

QString undo_project::getRedoFilePath() const
{
    settleCopies();
    return m_sRedoFilePath;
}

void undo_project::settleCopies() const
{
    settleCopy(m_undoWriting, m_sUndoFilePath);
    settleCopy(m_redoWriting, m_sRedoFilePath);
}

kz_bool undo_project::backupOnce(const model::project_ptr &project, QString &path,
                                 std::future<QString> &writing, copy_side side, const QString &caller)
{
    if (!project)
        return undoProjectFailure(QStringLiteral("undo_project::%1() : project is invalid").arg(caller));
    if (!path.isEmpty())
        return undoProjectFailure(QStringLiteral("undo_project::%1() has already been called").arg(caller));
    const kz_bool result = takeCopy(project, path, &writing, side);
    if (!result)
        path.clear();
    // Taking the copy may have closed the connections: make the project's
    // file the current database again.
    context::ctx_project::setProject(project);
    return result;
}

kz_bool undo_project::checkCopyAllowed(QUndoStack *&stack) const
{
    stack = nullptr;
    const undo_host *host = undo_host::instance();
    if (host) {
        stack = host->getUndoStack();
        if (host->isNoGui())
            return undoProjectFailure(QStringLiteral("no undo/redo action in no GUI mode"));
        if (host->isViewerMode())
            return undoProjectFailure(QStringLiteral("no undo/redo action in viewer mode"));
    }
    if (isUndoRedoDisabled())
        return undoProjectFailure(QStringLiteral("undo/redo feature is disabled"));
    if (stack && stack->property(projectTooBigProperty).toString() == QLatin1String("1"))
        return undoProjectFailure(
            QStringLiteral("undo_project::backupProject() : current project is too big (property "
                           "'TVL_UNDO_PROJECT_IS_TOO_BIG' has been enabled)"));
    return kz_bool(true, 0, QString());
}

bool undo_project::hasCopyDirectory()
{
    if (!m_pCopyDir)
        m_pCopyDir = std::make_unique<QTemporaryDir>(tools::private_temp_dir::folderTemplate(QStringLiteral("tvl_undo_redo")));
    return m_pCopyDir->isValid();
}

QString undo_project::newCopyPath(const QString &baseName) const
{
    QString candidate;
    for (int counter = 1; counter < 999; ++counter) {
        candidate = m_pCopyDir->filePath(QStringLiteral("tvl_undo_redo_%1_%2_%3.tvl")
                                             .arg(baseName, undoTimeStamp())
                                             .arg(counter));
        if (!QFileInfo::exists(candidate))
            break;
    }
    return candidate;
}

kz_bool undo_project::backupProject(model::project_ptr project, QString &path)
{
    return takeCopy(project, path, nullptr, copy_side::alone);
}

kz_bool undo_project::takeCopy(const model::project_ptr &project, QString &path, std::future<QString> *writing,
                               copy_side side)
{
    path.clear();
    if (!project)
        return undoProjectFailure(QStringLiteral("undo_project::backupProject() : project is invalid"));
    if (m_bCreateUndoRedoInEvent)
        return undoProjectFailure(QStringLiteral(
            "undo_project::backupProject() : another undo/redo action is already creating"));
    QUndoStack *stack = nullptr;
    const kz_bool allowed = checkCopyAllowed(stack);
    if (!allowed)
        return allowed;

    const tools::wait_cursor wait;
    QString baseName = project->getName();
    if (baseName.endsWith(QLatin1String(".tvl")))
        baseName.chop(4);
    // The name only labels the copy: it must not lead out of the directory.
    baseName.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (!hasCopyDirectory())
        return undoProjectFailure(QStringLiteral("Cannot get temp directory to copy undo/redo project file"));

    const QString projectPath = project->getKey();
    if (writing && side == copy_side::before)
        if (const std::shared_future<QByteArray> same = latest_after_copy::sameAs(projectPath); same.valid())
            return startCopyWrite(same, baseName, projectPath, path, *writing);
    // A step's copy of a large file is read on a thread of its own while the
    // window goes on (the change itself waits for the read to end before it
    // writes), unless the file cannot be locked from there. A small file is
    // read at once on the window's connection: starting a thread and opening
    // a connection for it would take longer than the read.
    if (writing && QFileInfo(projectPath).size() > largestCopyReadAtOnce) {
        if (const kz_bool allowedSize = fileSizeAllowed(projectPath); !allowedSize)
            return allowedSize;
        const locked_background_copy copy = locked_background_copy::start(projectPath);
        if (copy.compressed.valid()) {
            if (side == copy_side::after)
                latest_after_copy::note(projectPath, copy.mark, copy.compressed);
            return startCopyWrite(copy.compressed, baseName, projectPath, path, *writing);
        }
    }
    QByteArray content;
    project_file_mark mark;
    {
        const project_file_reading reading(projectPath);
        if (const kz_bool allowedSize = fileSizeAllowed(projectPath); !allowedSize)
            return allowedSize;
        QFile projectFile(projectPath);
        if (!projectFile.open(QIODevice::ReadOnly))
            return undoProjectFailure(QStringLiteral("Cannot open project file in read mode : ") + projectPath);
        content = copy_buffers::take(static_cast<qsizetype>(projectFile.size()));
        if (projectFile.read(content.data(), content.size()) != content.size())
            return undoProjectFailure(QStringLiteral("Cannot read project file : ") + projectPath);
        mark = project_file_mark::of(projectPath);
    }
    if (writing && !content.isEmpty()) {
        const std::shared_future<QByteArray> compressing =
            std::async(std::launch::async, [bytes = std::move(content)]() mutable {
                const QByteArray compressed = qCompress(bytes, -1);
                copy_buffers::giveBack(std::move(bytes));
                return compressed;
            }).share();
        if (side == copy_side::after)
            latest_after_copy::note(projectPath, readyMark(mark), compressing);
        return startCopyWrite(compressing, baseName, projectPath, path, *writing);
    }
    const QByteArray compressed = qCompress(content, -1);
    if (compressed.isEmpty())
        return undoProjectFailure(QStringLiteral("Cannot compress project file : ") + projectPath);
    if (compressed.size() > maxCompressedCopySizeForUndo) {
        markProjectTooBig(stack);
        return undoProjectFailure(tooBigCopyFailure(compressed.size(), projectPath));
    }

    // A new file only: an existing one is never overwritten.
    const QString copyPath = newCopyPath(baseName);
    const QString failure = writeCopyFile(compressed, copyPath, QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!failure.isEmpty())
        return undoProjectFailure(failure);
    if (!QFileInfo::exists(copyPath))
        return undoProjectFailure(QStringLiteral("Cannot compress project file to temp directory : ") + copyPath);
    path = QFileInfo(copyPath).absoluteFilePath();
    return kz_bool(true, 0, QString());
}

// The copy of a step is compressed and written in the background, into its
// file made here; a copy that turns out over the limit is dropped when it is
// waited for.
kz_bool undo_project::startCopyWrite(const std::shared_future<QByteArray> &compressing, const QString &baseName,
                                     const QString &projectPath, QString &path, std::future<QString> &writing)
{
    const QString copyPath = newCopyPath(baseName);
    const QString failure = writeCopyFile(QByteArray(), copyPath, QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!failure.isEmpty())
        return undoProjectFailure(failure);
    path = QFileInfo(copyPath).absoluteFilePath();
    writing = std::async(std::launch::async, writeCompressedCopy, compressing, copyPath, projectPath);
    return kz_bool(true, 0, QString());
}

kz_bool undo_project::restoreProject(model::project_ptr project, const QString &path)
{
    if (!project)
        return undoProjectFailure(QStringLiteral("Project is empty"));
    if (path.isEmpty())
        return undoProjectFailure(QStringLiteral("Input file is empty"));
    if (!QFileInfo::exists(path))
        return undoProjectFailure(QStringLiteral("Input file doesn't exist : ") + path);

    const tools::wait_cursor wait;
    const QString projectPath = project->getKey();
    kz::KzSqlDatabase::clearAllDatabases();
    if (!QFileInfo(projectPath).isWritable())
        return undoProjectFailure(QStringLiteral("Project file is not writable : ") + projectPath);

    QFile copy(path);
    if (!copy.open(QIODevice::ReadOnly))
        return undoProjectFailure(QStringLiteral("Cannot open compressed file in read mode") + path);
    const QByteArray content = qUncompress(copy.readAll());
    copy.close();
    if (content.isEmpty())
        return undoProjectFailure(QStringLiteral("Cannot uncompress stream, result is empty"));

    // The file is written here other than through SQLite: its mark no longer
    // tells its bytes.
    latest_after_copy::forget();
    const QString oldPath = projectPath + QLatin1Char('.') + undoTimeStamp() + QStringLiteral(".old");
    if (!QFile::rename(projectPath, oldPath))
        return undoProjectFailure(QStringLiteral("Cannot rename project file from %1 to %2").arg(projectPath, oldPath));
    QFile projectFile(projectPath);
    if (!projectFile.open(QIODevice::WriteOnly)) {
        putBackPreviousProjectFile(projectPath, oldPath);
        return undoProjectFailure(QStringLiteral("Cannot open project file in write mode : ") + projectPath);
    }
    if (projectFile.write(content) != content.size() || !projectFile.flush()) {
        projectFile.close();
        putBackPreviousProjectFile(projectPath, oldPath);
        return undoProjectFailure(QStringLiteral("Unable to write project file : ") + projectPath);
    }
    projectFile.close();
    QFile::remove(oldPath);
    return kz_bool(true, 0, QString());
}

} // namespace undo_redo
